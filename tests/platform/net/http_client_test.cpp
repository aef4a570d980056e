/*
 * Runs the HTTP client against local test servers and checks the body, status and error that a
 * finished transfer reports. Sending a request gives back a transfer, and a pump of the client is
 * what marks it as done, so the helpers wait and pump in turn before they read the result. Routes
 * run on the server's threads and pass what they saw back through a record written under a lock
 * and through atomic flags. Later tests repeat this over HTTPS with test certificates, and the
 * last one turns paths into file addresses.
 */
#include "engine/core/log.h"
#include "platform/net/http_client.h"
#include "promotion/server/test_certificates.h"
#include "support/folders.h"
#include "support/web_server.h"

#include <atomic>
#include <chrono>
#include <gmock/gmock.h>

using namespace platform;
using testing::HasSubstr;
using namespace std::string_literals;

namespace {

using Clock = std::chrono::steady_clock;
using Method = HttpRequest::Method;
using Schemes = HttpRequest::Schemes;

// The loops that use this end as soon as their condition holds, so the long limit costs time only
// when something hangs.
constexpr auto patience = std::chrono::seconds(10);

/// Pumps as the game does until the transfer is done, or gives up after a while.
HttpResult Finish(HttpClient& client, HttpTransfer& transfer) {
    const auto deadline = Clock::now() + patience;
    while (!transfer.IsDone() && Clock::now() < deadline) {
        // Waiting first keeps the loop from spinning. The pump cannot be left out: without it a
        // transfer whose answer has been read still does not count as done.
        client.AwaitActivity(10);
        client.Pump();
    }
    // An ASSERT needs a function that returns void, so a late transfer is marked as a failure here
    // and its result is returned all the same.
    EXPECT_TRUE(transfer.IsDone()) << "the transfer did not end in time";
    return transfer.Result();
}

// The transfer lives only as long as this call, while the result is returned by value and outlives
// it.
HttpResult Fetch(HttpClient& client, HttpRequest request) {
    HttpTransfer transfer = client.Send(std::move(request));
    return Finish(client, transfer);
}

/// Records the latest request that a route saw, across the server's threads.
struct Seen {
    std::mutex guard;
    std::string method, body, contentType;
    bool expect = false;

    // The routes call this before they fill in their answer, so a test that has received the
    // answer finds its own request here.
    void Note(const httplib::Request& request) {
        std::lock_guard lock(guard);
        method = request.method;
        body = request.body;
        contentType = request.get_header_value("Content-Type");
        expect = request.has_header("Expect");
    }
};

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.Routes().Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            seen.Note(request);
            // The length is needed because the literal begins with a zero byte: 1 + 1 + 7 = 9
            // bytes. A client that handled the body as a C string would lose all of it.
            response.set_content(std::string("\0\xff answer", 9), "application/octet-stream");
        });
        server.Routes().Get("/media", [this](const httplib::Request& request, httplib::Response& response) {
            seen.Note(request);
            response.set_content(std::string("\x89PNG\0\x01", 6), "image/png");
        });
        server.Routes().Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("<Error><Expires>then</Expires></Error>", "text/xml");
        });
        server.Routes().Get(R"(/hop/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            // The number in the path is how many redirects are still to come: /hop/2 leads to
            // /hop/1, then to /hop/0, which answers.
            const int left = std::stoi(request.matches[1]);
            if (left == 0)
                response.set_content("arrived", "text/plain");
            else
                response.set_redirect(server.Address(fmt::format("/hop/{}", left - 1)));
        });
        server.Routes().Get("/to-file", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(FileAddress(folder.path / "secret.txt"));
        });
        server.Routes().Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
            asked = true;
            // Writes a kilobyte at a time without end. A failed write is the sign that the client
            // has closed the connection, so the closing shows only at the next write.
            response.set_chunked_content_provider("video/mp4", [this](size_t, httplib::DataSink& sink) {
                const std::string chunk(1024, 'v');
                if (!sink.write(chunk.data(), chunk.size())) {
                    closed = true;
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return true;
            });
        });
        server.Routes().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            // The answer promises more bytes than it gives before its connection drops.
            response.set_content_provider(1000, "image/png", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("\x89PNG", 4);
                return false;
            });
        });
        // Started last, when every route is in place.
        server.Start();
    }

    // Declared before the server, so the folder is removed only after the server whose route
    // points into it is gone.
    const TemporaryFolder folder;
    TestWebServer server;
    Seen seen;
    /// Whether the endless answer has begun, and whether its connection has closed since.
    std::atomic<bool> asked = false, closed = false;
    // Declared last and so destroyed first, while the server it talks to still exists.
    HttpClient client;
};

TEST_F(HttpClientTest, PostsTheRawBodyAsJsonAndKeepsTheAnswersBytes) {
    // Past a kilobyte, a client would otherwise ask the server for a go-ahead first.
    std::string body = R"({"name":"Straße 🚌","pad":")" + std::string(3000, 'x') + "\"}";
    const HttpResult result = Fetch(client, {.method = Method::Post, .address = server.Address("/echo"), .body = body});

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, BytesOf(std::string_view("\0\xff answer", 9)));
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, body);
    // The request names no content type; JSON is what a post gets by default.
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_FALSE(seen.expect);
}

TEST_F(HttpClientTest, GetsMediaWithoutABody) {
    const HttpResult result = Fetch(client, {.address = server.Address("/media")});

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.body, BytesOf(std::string_view("\x89PNG\0\x01", 6)));
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.body, "");
    // A missing header reads as an empty text, so this means that a get sends no content type.
    EXPECT_EQ(seen.contentType, "");
}

TEST_F(HttpClientTest, AnErrorStatusFailsWithItsNumberAndKeepsTheBody) {
    for (const int status : {400, 403, 404, 500}) {
        const HttpResult result = Fetch(client, {.address = server.Address(fmt::format("/status/{}", status))});
        EXPECT_EQ(result.error, fmt::format("HTTP {}", status));
        EXPECT_EQ(result.status, status);
        EXPECT_THAT(result.BodyText(), HasSubstr("<Expires>"));
    }
    // Success is not limited to 200: a 204 leaves the error empty too.
    EXPECT_EQ(Fetch(client, {.address = server.Address("/status/204")}).error, "");
}

TEST_F(HttpClientTest, AnAnswerCutShortIsAnError) {
    const HttpResult result = Fetch(client, {.address = server.Address("/broken")});
    // Only 4 of the 1000 promised bytes arrive. The status alone would look like a success, so the
    // error has to come from the missing bytes.
    EXPECT_NE(result.error, "");
}

TEST_F(HttpClientTest, FollowsOnlyTheRedirectsThatTheRequestAllows) {
    struct Case {
        int allowed, hops;
        bool arrives;
    };
    // With 0 allowed, an address that does not redirect still arrives. The last case shows an
    // upper limit: 50 are allowed, yet 6 hops fail just as they do with 5 allowed.
    for (const auto [allowed, hops, arrives] :
         {Case{0, 0, true}, Case{0, 1, false}, Case{5, 5, true}, Case{5, 6, false}, Case{50, 6, false}}) {
        const HttpResult result =
            Fetch(client, {.address = server.Address(fmt::format("/hop/{}", hops)), .maxRedirects = allowed});
        EXPECT_EQ(result.error.empty(), arrives) << allowed << " allowed, " << hops << " hops: " << result.error;
        EXPECT_EQ(result.BodyText() == "arrived", arrives) << allowed << " allowed, " << hops << " hops";
    }
}

TEST_F(HttpClientTest, ReadsAFileOnlyWhenTheRequestAllowsFiles) {
    // The space and the # only work when the address encodes them; a bare # would begin a fragment
    // and cut the path off after "My Games ".
    const std::filesystem::path file = folder.Write("My Games #1/0_7.png", "cached bytes");

    const HttpResult read = Fetch(client, {.address = FileAddress(file), .schemes = Schemes::WebAndFiles});
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.BodyText(), "cached bytes");
    EXPECT_NE(Fetch(client, {.address = FileAddress(folder.path / "gone.png"), .schemes = Schemes::WebAndFiles}).error,
              "");

    // Without a choice of schemes the request is limited to the web, so even the file that was
    // just read is refused.
    for (const std::string& address : {FileAddress(file), "ftp://127.0.0.1:1/x"s, "gopher://127.0.0.1:1/"s}) {
        const HttpResult refused = Fetch(client, {.address = address});
        EXPECT_NE(refused.error, "") << address;
        EXPECT_TRUE(refused.body.empty()) << address;
    }
}

TEST_F(HttpClientTest, NeverFollowsARedirectToAFile) {
    folder.Write("secret.txt", "private");
    // Files and redirects are both allowed here, so only the rule that a redirect may not lead to
    // a file can stop this request. If it were followed, the body would hold the text written
    // above.
    const HttpResult result =
        Fetch(client, {.address = server.Address("/to-file"), .schemes = Schemes::WebAndFiles, .maxRedirects = 5});
    EXPECT_NE(result.error, "");
    EXPECT_THAT(result.BodyText(), testing::Not(HasSubstr("private")));
}

TEST_F(HttpClientTest, ReportsAnAnswerOnlyAtAPump) {
    HttpTransfer transfer = client.Send({.address = server.Address("/media")});
    EXPECT_FALSE(transfer.IsDone());
    EXPECT_EQ(client.InFlight(), 1);

    const auto deadline = Clock::now() + patience;
    // Waits without pumping on purpose. The count of transfers in flight falls once the answer has
    // been read, while the transfer itself stays undone until the pump below.
    while (client.InFlight() > 0 && Clock::now() < deadline)
        client.AwaitActivity(10);
    EXPECT_EQ(client.InFlight(), 0);
    EXPECT_FALSE(transfer.IsDone()) << "the answer is read but not yet reported";

    client.Pump();
    EXPECT_TRUE(transfer.IsDone());
    EXPECT_EQ(transfer.Result().error, "");
    EXPECT_EQ(client.Sent(), 1);
}

TEST_F(HttpClientTest, AHeldRequestNeitherBlocksAPumpNorHoldsUpOthers) {
    // Held in an optional so that the test can drop it, since the endless answer would not finish
    // by itself.
    std::optional<HttpTransfer> held = client.Send({.address = server.Address("/endless")});
    HttpTransfer quick = client.Send({.address = server.Address("/media")});

    const auto started = Clock::now();
    EXPECT_EQ(Finish(client, quick).error, "");
    // The limit is shorter than the patience of Finish, so a client that dealt with one request at
    // a time would fail here.
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(client.InFlight(), 1);

    const auto beforePump = Clock::now();
    // Only the endless transfer is left at this point, and the pump must come back without waiting
    // for it.
    client.Pump();
    EXPECT_LT(Clock::now() - beforePump, std::chrono::milliseconds(500));
    held.reset();
    // The count of sent requests includes the one that was dropped.
    EXPECT_EQ(client.Sent(), 2);
}

TEST_F(HttpClientTest, AFailedConnectionIsAnErrorWithoutStatus) {
    // This server is started only to obtain an address with a real port and is then stopped, so
    // that nothing answers there.
    TestWebServer closed;
    closed.Start();
    const std::string address = closed.Address("/");
    closed.Routes().stop();

    const HttpResult result = Fetch(client, {.address = address});
    EXPECT_NE(result.error, "");
    EXPECT_EQ(result.status, 0);
}

TEST_F(HttpClientTest, DroppingATransferClosesItsConnection) {
    std::optional<HttpTransfer> transfer = client.Send({.address = server.Address("/endless")});
    const auto deadline = Clock::now() + patience;
    // The transfer may be dropped only after the route has begun to answer; earlier there might be
    // no connection whose closing the server could notice.
    while (!asked && Clock::now() < deadline) {
        client.AwaitActivity(10);
        client.Pump();
    }
    ASSERT_TRUE(asked);

    transfer.reset();
    // The client forgets the transfer at once, but the server learns of it at a later write, hence
    // the second wait.
    EXPECT_EQ(client.InFlight(), 0);
    while (!closed && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(closed);
    // A pump after the drop has to cope with the transfer being gone.
    client.Pump();
}

/// An HTTPS server showing the certificate of a mode, and how often its one route was reached.
class SecureServer {
public:
    explicit SecureServer(promotion_server::TlsMode mode)
        : certificates(mode), server(certificates.ServerFile(), certificates.KeyFile()) {
        server.Routes().Get("/icon", [this](const httplib::Request&, httplib::Response& response) {
            ++reached;
            response.set_content("icon bytes", "image/png");
        });
        server.Start();
    }

    // Declared before the server because members are built in this order, and the server is given
    // the files of these certificates.
    promotion_server::TestCertificates certificates;
    TestWebServer server;
    std::atomic<int> reached = 0;
};

TEST(HttpsClient, TrustsTheExtraRootsForAGoodCertificateOnly) {
    using enum promotion_server::TlsMode;
    // In the three bad modes the extra authority is given as well, so each refusal comes from the
    // certificate and not from a missing root.
    for (const auto& [mode, trusted] :
         {std::pair{Good, true}, {Untrusted, false}, {WrongName, false}, {Expired, false}}) {
        SecureServer secure(mode);
        HttpClient client;
        client.SetExtraRoots(secure.certificates.AuthorityFile());

        const HttpResult result = Fetch(client, {.address = secure.server.Address("/icon")});
        EXPECT_EQ(result.error.empty(), trusted) << result.error;
        EXPECT_EQ(result.BodyText() == "icon bytes", trusted);
        EXPECT_EQ(secure.reached, trusted ? 1 : 0)
            << "a refused certificate must not fall back to an unverified request";
    }
}

TEST(HttpsClient, RefusesTheTestAuthorityUnlessItIsGiven) {
    SecureServer secure(promotion_server::TlsMode::Good);
    HttpClient client;
    const HttpResult result = Fetch(client, {.address = secure.server.Address("/icon")});

    // The certificate is the good one, but without the extra roots its authority is unknown to the
    // client.
    EXPECT_NE(result.error, "");
    EXPECT_EQ(secure.reached, 0);
}

TEST(HttpsClient, SaysSoWhenTheExtraRootsCannotBeRead) {
    SecureServer secure(promotion_server::TlsMode::Good);
    const TemporaryFolder folder;
    std::vector<std::string> errors;
    // The sink gathers errors in a local list, so the previous one is put back before the list
    // goes out of scope.
    const engine::LogSink previous = engine::ReplaceLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    });

    HttpClient client;
    // The first file has a certificate's opening line but no valid content, and the second does
    // not exist. Each must give one error line.
    for (const std::filesystem::path& file :
         {folder.Write("junk.pem", "-----BEGIN CERTIFICATE-----\nnot one\n"), folder.path / "missing.pem"})
        client.SetExtraRoots(file);
    const HttpResult result = Fetch(client, {.address = secure.server.Address("/icon")});
    engine::ReplaceLogSink(previous);

    EXPECT_THAT(errors, testing::Each(HasSubstr("could not be read")));
    EXPECT_EQ(errors.size(), 2u);
    // Roots that could not be read add nothing, so the server's certificate is still refused.
    EXPECT_NE(result.error, "");
}

TEST(FileAddress, PercentEncodesAllButUnreservedBytesAndSlashes) {
    // Encoding works on bytes, not characters: é is two bytes in UTF-8 and becomes %C3%A9. The
    // percent sign is encoded too, or decoding would change the name.
    for (auto [path, address] :
         std::vector<std::pair<std::string, std::string>>{{"/home/a b/c#d.png", "file:///home/a%20b/c%23d.png"},
                                                          {"/tmp/é?%", "file:///tmp/%C3%A9%3F%25"},
                                                          {"/x/A-z_0.9~", "file:///x/A-z_0.9~"}})
        EXPECT_EQ(FileAddress(path), address);
}

} // namespace
