/*
 * Holds back a local server's answer until the test lets it go, then checks in which frame the
 * waiting task hears of it. The component in the scene sends its request when it is enabled and
 * counts frames, and the test reads its counters through a static reference. The address must
 * therefore be set before the scene starts.
 */
#include "engine/scene/scene.h"
#include "platform/net/http_client.h"
#include "playtest/playthrough.h"
#include "support/folders.h"
#include "support/web_server.h"

#include <atomic>
#include <gmock/gmock.h>

using namespace engine;
using platform::HttpClient;
using platform::HttpTransfer;

namespace {

/// Asks the test server for an answer as soon as it is enabled, and notes the frame in which its task hears of it.
class Asker : public Component {
public:
    static inline std::string address;
    static inline Ref<Asker> latest;

    int frames = 0;
    // Stays -1 until the task has resumed after the answer.
    int answeredInFrame = -1;

private:
    void OnEnable() override {
        latest = this;
        StartTask(Ask());
    }
    void OnFrame() override { ++frames; }

    Task Ask() {
        HttpTransfer transfer = HttpClient::Get().Send({.address = address});
        co_await Until([&] { return transfer.IsDone(); });
        answeredInFrame = frames;
    }

    DESCRIBE(Asker, Component)
};

TEST(GameFrame, HandsAnAnswerToItsTaskInTheFirstFrameAfterItCame) {
    std::atomic<bool> mayAnswer = false;
    TestWebServer server;
    server.Routes().Get("/later", [&](const httplib::Request&, httplib::Response& response) {
        while (!mayAnswer)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        response.set_content("now", "text/plain");
    });
    server.Start();
    // However the test ends, the server's thread is let go before the server.
    const struct Release {
        std::atomic<bool>& flag;
        ~Release() { flag = true; }
    } release{mayAnswer};
    Asker::address = server.Address("/later");

    TemporaryFolder folder;
    folder.Write("scenes/Asking.yaml", "- {name: Asker, components: {Asker: {}}}");
    playtest::Playthrough play({.extraContent = {folder.path}});
    play.Open();
    play.Start("Asking");
    play.Pass(0.5);
    ASSERT_TRUE(Asker::latest);
    EXPECT_EQ(Asker::latest->answeredInFrame, -1);

    mayAnswer = true;
    // Takes in the answer without running a frame, for ten seconds at most, so the request is over
    // while the task still waits.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         HttpClient::Get().InFlight() > 0 && std::chrono::steady_clock::now() < deadline;)
        HttpClient::Get().AwaitActivity(10);
    ASSERT_EQ(HttpClient::Get().InFlight(), 0);
    const int framesBefore = Asker::latest->frames;
    EXPECT_EQ(Asker::latest->answeredInFrame, -1) << "an answer reaches tasks only through the game's frame";

    play.Frame();
    // OnFrame counts the new frame before the task resumes; a task that resumed first would have
    // noted `framesBefore`.
    EXPECT_EQ(Asker::latest->answeredInFrame, framesBefore + 1);
    play.Finish();
}

} // namespace
