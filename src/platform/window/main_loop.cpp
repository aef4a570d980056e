/*
 * Each pass takes input, pumps the HTTP client, advances the engine by the real time since the
 * last frame and shows the result.
 */
#include "platform/window/main_loop.h"

#include "engine/engine.h"
#include "platform/net/http_client.h"
#include "platform/os/desktop_os.h"
#include "platform/window/display.h"

namespace platform {

void RunMainLoop(engine::Engine& engine, Display& display) {
    using Stopwatch = std::chrono::steady_clock;

    for (Stopwatch::time_point lastFrame = Stopwatch::now(); !DesktopOs::Get().quitRequested;) {
        display.TakeInput();
        // This does not spin: TakeInput has already waited a little for an event.
        if (display.IsMinimised())
            continue;

        const Stopwatch::time_point now = Stopwatch::now();
        HttpClient::Get().Pump();
        // The exchange yields the previous frame's time and stores this one's, so successive steps
        // join without a gap.
        engine.Frame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        display.ShowFrame();
    }
}

} // namespace platform
