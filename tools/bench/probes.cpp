// The probes of build/figures: each measures something in a process of its own, and prints it for the table.

#include "bench/probes.h"

#include "driving/world/traffic/easy_traffic_system.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "foundation/sceneflow/change_scene.h"
#include "platform/os/folders.h"
#include "platform/window/window.h"
#include "playtest/playthrough.h"
#include "playtest/script.h"
#include "playtest/values.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <sstream>
#include <thread>

using namespace engine;

namespace bench {

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

double Median(const std::vector<double>& values) {
    return Percentile(values, 0.5);
}

namespace {

constexpr int busyCars = 10;   // as the town's traffic has it
constexpr int busyPeople = 8;  // a few stops' worth, on the pavement beside the bus
constexpr int crowdFactor = 4; // of the crowded street
constexpr int levelLoads = 50; // in a row, for memory that is never given back
constexpr int earlyLoads = 5;  // after which the memory is taken as settled
constexpr double settle = 3;   // seconds for new cars to drive in and people to land

/// The house's other games, as the build bakes them, served by the local promotion server.
constexpr std::string_view demoCatalogue = "server promotion/demo\n";

/// Of a process, in megabytes: "VmHWM" is its peak, "VmRSS" its present size.
double MemoryMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// What a probe prints, one "name value" a line, for the process that started it.
void Report(std::string_view name, double value) {
    fmt::print("{} {}\n", name, value);
    std::fflush(stdout);
}

void ReportFrames(std::string_view name, const std::vector<double>& times) {
    Report(fmt::format("{}.median", name), Median(times));
    Report(fmt::format("{}.p99", name), Percentile(times, 0.99));
}

/// A figure's name, which ends in ".promotion" when it is taken with the demo catalogue served.
std::string Named(std::string_view name, bool promotion) {
    return promotion ? fmt::format("{}.promotion", name) : std::string(name);
}

void RunLines(playtest::Playthrough& play, std::string_view lines) {
    std::istringstream script{std::string(lines)};
    playtest::RunScript(play, script, BENCH_DIR "/figures");
}

/// A number that a script could read, such as "cache.count".
double ReadNumber(playtest::Playthrough& play, std::string_view value) {
    playtest::Arguments words(value);
    return std::stod(playtest::TakeValue(play, words)());
}

/// Milliseconds of each frame, run as fast as it goes. Finished, each is timed until it has really been drawn: a
/// screen of the user interface alone is otherwise left in the software renderer's queue, and a later frame pays.
std::vector<double> TimeFrames(playtest::Playthrough& play, int frames, bool finished = false) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Stopwatch::now();
        play.Current().Frame(play.FrameTime());
        if (finished)
            play.Current().FinishDrawing();
        times.push_back(MillisecondsSince(start));
    }
    return times;
}

void RunUntimed(playtest::Playthrough& play, double seconds) {
    TimeFrames(play, static_cast<int>(seconds / play.FrameTime()));
}

/// People of every kind standing along the pavements on both sides of the bus.
void AddPeople(int count) {
    constexpr float spacing = 2.5f; // metres along the street
    constexpr float pavement = 9;   // metres from the middle of the street
    const std::vector<std::string> kinds = Resources::List({"templates/Persons", ".yaml"});
    const Vec3 bus = FindTagged("Player")->Pose().Position();
    for (int index = 0; index < count; ++index) {
        const float side = index % 2 == 0 ? -pavement : pavement;
        const Vec3 at = bus + Vec3(spacing * static_cast<float>(index / 2) - 10, 1, side);
        Instantiate("Persons/" + kinds[index % kinds.size()], {.position = at});
    }
}

/// Fills the spawn points nearest to the bus, as its passing would, until there are so many cars.
void AddCars(int count) {
    auto& traffic = *FindFirst<EasyTrafficSystem>();
    traffic.maxNpc = count;
    const Vec3 bus = FindTagged("Player")->Pose().Position();
    std::vector<CreatCarTrigger*> points = FindAll<CreatCarTrigger>();
    std::ranges::sort(points, {},
                      [&](const CreatCarTrigger* point) { return glm::distance(point->Pose().Position(), bus); });
    for (CreatCarTrigger* point : points)
        if (std::ssize(traffic.npcList) < count && point->occupyCars.empty())
            traffic.CreatCar(*point);
}

/// Brings the game to the busiest street, with as many cars and people as the factor says.
void MakeBusy(playtest::Playthrough& play, int factor) {
    playtest::RunScript(play, BENCH_DIR "/busiest_street.play");
    AddCars(busyCars * factor);
    AddPeople(busyPeople * factor);
    RunUntimed(play, settle);
}

/// A drawn game's frames do not wait for the screen's refresh here, so that a frame's time is its own work.
playtest::Options Drawn(bool drawn) {
    return {.window = drawn, .paced = false};
}

} // namespace

/// With a folder, a picture of each view goes there, to compare before and after a change.
void ProbeDrawnFrames(int frames, const std::filesystem::path& pictures, bool promotion) {
    const auto photograph = [&](playtest::Playthrough& play, std::string_view view) {
        if (!pictures.empty())
            RunLines(play, fmt::format("screenshot \"{}\"\n", (pictures / view).replace_extension(".png").string()));
    };

    playtest::Playthrough play(Drawn(true));
    play.Open();
    if (promotion)
        RunLines(play, demoCatalogue);
    MakeBusy(play, 1);
    ReportFrames(Named("frame.outside", promotion), TimeFrames(play, frames));
    photograph(play, "outside");
    RunLines(play, "press CarParkGameRule.CameraNextChange\nwait 1\nexpect SmoothFollow.nowFollowData.name == "
                   "FristCamera\n");
    ReportFrames(Named("frame.cab", promotion), TimeFrames(play, frames));
    photograph(play, "cab");
    Report(Named("memory.level", promotion), MemoryMegabytes("VmHWM"));
    // The level's own start of promotion has fetched the catalogue's media meanwhile.
    if (promotion)
        Report("level.promotion.cached", ReadNumber(play, "cache.count"));
    play.Finish();
}

void ProbeScreen(std::string_view script, int frames) {
    std::string name(script);
    std::ranges::replace(name, '_', '.');
    // Undrawn, the frames show the main thread's own work, a video's decoding among it.
    for (const bool drawn : {true, false}) {
        playtest::Playthrough play(Drawn(drawn));
        play.Open();
        playtest::RunScript(play, fmt::format("{}/{}.play", BENCH_DIR, script));
        const std::vector<double> times = TimeFrames(play, frames, true);
        ReportFrames(drawn ? name : name + ".undrawn", times);
        if (!drawn)
            Report(name + ".undrawn.mean", std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()));
        if (drawn)
            Report("memory." + name, MemoryMegabytes("VmRSS"));
        play.Finish();
    }
}

void ProbeUndrawnFrames(int frames) {
    for (const int factor : {1, crowdFactor}) {
        playtest::Playthrough play(Drawn(false));
        play.Open();
        MakeBusy(play, factor);
        ReportFrames(factor == 1 ? "undrawn" : "undrawn.crowded", TimeFrames(play, frames));
        Report(factor == 1 ? "undrawn.cars" : "undrawn.crowded.cars",
               static_cast<double>(FindFirst<EasyTrafficSystem>()->npcList.size()));
        play.Finish();
    }
}

/// The frames from asking for the level until it has been drawn twice, as the loading screen has them.
std::vector<double> TimeLoad(playtest::Playthrough& play) {
    constexpr int framesAfterLoad = 2; // the first draw meets the level's textures and meshes

    const std::shared_ptr<SceneLoad> status = Scenes::LoadAsync("ingame");
    std::vector<double> times;
    for (int after = 0; after < framesAfterLoad; after += status->isDone ? 1 : 0) {
        if (status->hasFailed)
            throw std::runtime_error("the level cannot be loaded; the log says why");
        times.push_back(TimeFrames(play, 1).front());
    }
    return times;
}

/// Besides the frames' whole time, the part that is the load's own work: what they took beyond showing the screen that
/// was there.
void ReportLoad(std::string_view name, const std::vector<double>& times, double showing) {
    const double whole = std::reduce(times.begin(), times.end());
    Report(fmt::format("{}.time", name), whole);
    Report(fmt::format("{}.work", name), whole - showing * static_cast<double>(times.size()));
    Report(fmt::format("{}.longest", name), std::ranges::max(times));
}

void TimeAndReportLoad(playtest::Playthrough& play, std::string_view name) {
    constexpr int framesShowing = 30;

    const double showing = Median(TimeFrames(play, framesShowing));
    ReportLoad(name, TimeLoad(play), showing);
}

/// The first load of the level from the title, and then the same level again and again. With promotion, nothing is
/// downloaded, since the media are in the cache.
void ProbeLoads(const std::filesystem::path& data, bool promotion) {
    playtest::Playthrough play({.data = data, .window = true, .paced = false});
    play.Open();
    // Promotion starts with the splash, and the title waits until the promoted games have come.
    if (promotion)
        RunLines(play, fmt::format("{}include _free_ride.play\nstart\nwait-scene Cover 60\nwait-until "
                                   "PromotSystemManagers.hasLoadPromotGameList == True\nwait 1\n",
                                   demoCatalogue));
    else
        RunLines(play, "include _free_ride.play\nstart Cover\nwait 1\n");
    TimeAndReportLoad(play, Named("load.first", promotion));
    for (int load = 1; load <= levelLoads; ++load) {
        TimeAndReportLoad(play, Named("load.again", promotion));
        RunUntimed(play, 1);
        if (load == earlyLoads)
            Report(Named("memory.loads.early", promotion), MemoryMegabytes("VmRSS"));
    }
    Report(Named("memory.loads.late", promotion), MemoryMegabytes("VmRSS"));
    if (promotion)
        Report("loads.promotion.downloads", ReadNumber(play, "server.count /media/"));
    play.Finish();
}

void ProbeFillMediaCache(const std::filesystem::path& data) {
    playtest::Playthrough play({.data = data});
    play.Open();
    playtest::RunScript(play, BENCH_DIR "/fill_media_cache.play");
    Report("cached", ReadNumber(play, "cache.count"));
    play.Finish();
}

/// The title's menu can be clicked, with no fader, loading screen, splash or house screen in front of it.
bool TitleTakesClicks(playtest::Playthrough& play) {
    playtest::Arguments words("controls has Cover.OnProMode");
    return Scenes::ActiveName() == "Cover" && !FindFirst<ChangeScene>() && playtest::Condition(play, words).Holds();
}

/// The game as a player starts it the first time, up to its first frame on the screen and then to its title. As in
/// its own main loop, each frame passes the real time since the one before, at most at the screen's pace, and the
/// promotion server's answers come when they come, rather than each frame waiting for them as a script's does.
[[noreturn]] void ProbeFirstFrame(bool promotion) {
    constexpr double patience = 60; // seconds
    const auto refresh = std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<double>(1.0 / 60));

    playtest::Playthrough play(Drawn(true));
    if (promotion)
        RunLines(play, demoCatalogue);
    play.Open();
    play.Current().Start();
    const auto start = Stopwatch::now();
    for (auto lastFrame = start; !TitleTakesClicks(play);) {
        if (MillisecondsSince(start) > 1000 * patience)
            throw std::runtime_error("the title does not take clicks; the log says why");
        std::this_thread::sleep_until(lastFrame + refresh);
        const auto now = Stopwatch::now();
        const bool first = lastFrame == start;
        play.Current().Frame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        if (first)
            Report("at.shown", 1);
    }
    Report("at.title", 1);
    std::_Exit(EXIT_SUCCESS);
}

/// A window of the same size with nothing in it, drawn and shown once.
[[noreturn]] void ProbeEmptyWindow() {
    const Engine engine({.contentFolders = platform::FindContentFolders()});
    platform::Window window({.title = "Empty"});
    Painter painter;
    painter.DrawFrame(window.PixelSize(), UiDrawing());
    window.Present();
    Report("at.shown", 1);
    Report("memory.window", MemoryMegabytes("VmHWM"));
    std::_Exit(EXIT_SUCCESS);
}

} // namespace bench
