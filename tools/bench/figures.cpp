// Measures what the game is held to: frame times in the busiest street, start-up, loading, memory and the build.
// docs/speed.md gives the targets and how to read the table.

#include "bench/probes.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fmt/ranges.h>
#include <fstream>
#include <iostream>
#include <sched.h>
#include <thread>

using namespace bench;
using Stopwatch = std::chrono::steady_clock;

namespace {

/// Each figure's values, one from each run.
using Results = std::map<std::string, std::vector<double>>;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// The build's figures, in a clone of the committed tree, so that nothing here is touched.

double SecondsToRun(const std::string& command) {
    const auto start = Stopwatch::now();
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("this failed, and its log says why: " + command);
    return MillisecondsSince(start) / 1000;
}

/// ./check from a clean checkout, then a build after one component has been edited. What they print goes to a log in
/// the clone, which is left behind when one fails.
Results MeasureBuilds() {
    constexpr std::string_view component = "src/driving/world/traffic/npc_car.cpp";

    std::string clone = std::filesystem::temp_directory_path() / "kerbside-figures-XXXXXX";
    if (!mkdtemp(clone.data()))
        throw std::runtime_error("cannot make " + clone);
    Results results;
    SecondsToRun(fmt::format("git clone --quiet '{}' '{}'", SOURCE_DIR, clone));
    results["build.check"].push_back(SecondsToRun(fmt::format("'{0}/check' > '{0}/figures.log' 2>&1", clone)));
    std::ofstream(std::filesystem::path(clone) / component, std::ios::app) << "// An edit.\n";
    results["build.edit"].push_back(
        SecondsToRun(fmt::format("cmake --build '{0}/build' >> '{0}/figures.log' 2>&1", clone)));
    std::filesystem::remove_all(clone);
    return results;
}

// The process that starts the probes and prints the table.

/// Adds what the probe printed to the results. `shown` becomes the seconds from starting the process to that line.
void RunProbe(const std::string& probe, const std::vector<std::string>& options, Results& results) {
    const std::string command =
        fmt::format("exec /proc/{}/exe --probe {} {} 2>/dev/null", getpid(), probe, fmt::join(options, " "));
    const auto start = Stopwatch::now();
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        throw std::runtime_error("cannot start " + command);
    char name[64];
    double value = 0;
    while (std::fscanf(output, "%63s %lf", name, &value) == 2)
        results[name].push_back(std::string_view(name) == "shown" ? MillisecondsSince(start) / 1000 : value);
    if (pclose(output) != 0)
        throw std::runtime_error("the probe " + probe + " failed; run it alone to see why: " + command);
}

/// Keeps this process and those that it starts to the first cores, and the software renderer to as many threads.
void UseCores(int cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core = 0; core < cores; ++core)
        CPU_SET(core, &set);
    sched_setaffinity(0, sizeof set, &set);
    setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), 1);
}

/// For the probes: the frames are timed as fast as they go, not at the screen's pace, and without a
/// display the window is an unseen one.
void ShowFramesAtOnce() {
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("vblank_mode", "0", 0);
}

struct Row {
    std::string figure;
    std::string target;
    std::function<std::string(const Results&)> value;
};

double MedianOf(const Results& results, const std::string& name) {
    return results.contains(name) ? Median(results.at(name)) : std::nan("");
}

std::vector<Row> Rows() {
    const auto number = [](std::string_view name, std::string_view unit, int decimals) {
        return [=](const Results& all) {
            return fmt::format("{:.{}f} {}", MedianOf(all, std::string(name)), decimals, unit);
        };
    };
    const auto frames = [](std::string_view name) {
        return [=](const Results& all) {
            return fmt::format("{:.2f} ms, 99% {:.1f} ms", MedianOf(all, fmt::format("{}.median", name)),
                               MedianOf(all, fmt::format("{}.p99", name)));
        };
    };
    const auto load = [](std::string_view name) {
        return [=](const Results& all) {
            return fmt::format("{:.0f} ms, of it loading {:.0f} ms; longest frame {:.0f} ms",
                               MedianOf(all, fmt::format("{}.time", name)), MedianOf(all, fmt::format("{}.work", name)),
                               MedianOf(all, fmt::format("{}.longest", name)));
        };
    };
    return {
        {"./check from a clean checkout", "600 s", number("build.check", "s", 0)},
        {"build after editing one component", "10 s", number("build.edit", "s", 1)},
        {"frame in the busiest street, outside", "16.7 ms; 99% 33 ms", frames("frame.outside")},
        {"frame in the busiest street, cab", "16.7 ms; 99% 33 ms", frames("frame.cab")},
        {"the same without drawing", "0.33 ms", frames("undrawn")},
        {"the same with four times the cars and people", "4x",
         [](const Results& all) {
             return fmt::format("{:.2f} ms, {:.1f}x ({} cars against {})", MedianOf(all, "undrawn.crowded.median"),
                                MedianOf(all, "undrawn.crowded.median") / MedianOf(all, "undrawn.median"),
                                MedianOf(all, "undrawn.crowded.cars"), MedianOf(all, "undrawn.cars"));
         }},
        {"start to first frame on screen", "0.35 s", number("start.game", "s", 2)},
        {"opening an empty window", "0.28 s", number("start.window", "s", 2)},
        {"loading \"ingame\" from the title", "0.5 s; no frame over 100 ms", load("load.first")},
        {"loading it again", "0.5 s; no frame over 100 ms", load("load.again")},
        {"the title under a house interstitial, its video playing", "16.7 ms; video 2 ms",
         frames("interstitial.video")},
        {"the same with the game's picture alone", "16.7 ms", frames("interstitial.still")},
        {"the same two without drawing, on average", "video 2 ms",
         [](const Results& all) {
             const double video = MedianOf(all, "interstitial.video.undrawn.mean");
             const double still = MedianOf(all, "interstitial.still.undrawn.mean");
             return fmt::format("{:.2f} ms against {:.2f} ms, {:+.2f} ms", video, still, video - still);
         }},
        {"memory there with the video against without", "30 MB more",
         [](const Results& all) {
             const double video = MedianOf(all, "memory.interstitial.video");
             const double still = MedianOf(all, "memory.interstitial.still");
             return fmt::format("{:.0f} MB against {:.0f} MB, {:+.0f} MB", video, still, video - still);
         }},
        {"peak memory in a level", "235 MB", number("memory.level", "MB", 0)},
        {"peak memory of an empty window", "111 MB", number("memory.window", "MB", 0)},
        {"memory after 50 level loads against after 5", "within 5%",
         [](const Results& all) {
             const double early = MedianOf(all, "memory.loads.early");
             const double late = MedianOf(all, "memory.loads.late");
             return fmt::format("{:.0f} MB against {:.0f} MB, {:+.1f}%", late, early, 100 * (late / early - 1));
         }},
    };
}

Results Measure(int runs, int frames, const std::filesystem::path& pictures) {
    Results results;
    const std::vector<std::string> framesOption{fmt::format("--frames {}", frames)};
    std::vector<std::string> pictureOptions = framesOption;
    if (!pictures.empty())
        pictureOptions.push_back(fmt::format("--pictures '{}'", pictures.string()));
    for (int run = 0; run < runs; ++run) {
        Results once;
        RunProbe("first-frame", {}, once);
        results["start.game"].push_back(once["shown"].front());
        once.clear();
        RunProbe("empty-window", {}, once);
        results["start.window"].push_back(once["shown"].front());
        results["memory.window"].push_back(once["memory.window"].front());
        RunProbe("drawn-frames", run == 0 ? pictureOptions : framesOption, results);
        RunProbe("undrawn-frames", framesOption, results);
        RunProbe("interstitial-video", framesOption, results);
        RunProbe("interstitial-still", framesOption, results);
    }
    RunProbe("loads", {}, results);
    return results;
}

void PrintTable(const std::vector<std::pair<std::string, Results>>& columns) {
    fmt::print("| figure | target |");
    for (const auto& [heading, results] : columns)
        fmt::print(" {} |", heading);
    fmt::print("\n|---|---|");
    for (size_t column = 0; column < columns.size(); ++column)
        fmt::print("---|");
    fmt::print("\n");
    for (const Row& row : Rows()) {
        if (std::ranges::any_of(columns, [&](const auto& column) {
                return row.value(column.second).find("nan") == std::string::npos;
            })) {
            fmt::print("| {} | {} |", row.figure, row.target);
            for (const auto& [heading, results] : columns)
                fmt::print(" {} |", row.value(results));
            fmt::print("\n");
        }
    }
}

} // namespace

int main(int count, char** arguments) {
    std::string probe;
    std::filesystem::path pictures;
    bool builds = false;
    bool cold = false;
    int runs = 5;
    int frames = 600;
    std::vector<int> coreCounts{static_cast<int>(std::thread::hardware_concurrency()), 8};
    CLI::App app("Measures the frame times, start-up, loading and memory of the game, and prints them as a table.");
    app.add_option("--runs", runs, "Processes to take the median of")->capture_default_str();
    app.add_option("--frames", frames, "Frames timed in each view")->capture_default_str();
    app.add_option("--cores", coreCounts, "Cores, and software renderer threads, for each column");
    app.add_flag("--builds", builds, "Measure the build instead, in a clone of the committed tree");
    app.add_flag("--cold", cold, "With --builds: without the compiler cache, as on a machine that has never built it");
    app.add_option("--probe", probe, "Measures one thing in this process, for the table")
        ->check(CLI::IsMember({"drawn-frames", "undrawn-frames", "interstitial-video", "interstitial-still", "loads",
                               "first-frame", "empty-window"}));
    app.add_option("--pictures", pictures, "A folder for a picture of each view, to compare before and after")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, count, arguments);
    if (!builds)
        ShowFramesAtOnce();

    try {
        if (probe == "drawn-frames")
            ProbeDrawnFrames(frames, pictures);
        else if (probe == "undrawn-frames")
            ProbeUndrawnFrames(frames);
        else if (probe == "interstitial-video" || probe == "interstitial-still")
            ProbeInterstitial(frames, probe == "interstitial-video");
        else if (probe == "loads")
            ProbeLoads();
        else if (probe == "first-frame")
            ProbeFirstFrame();
        else if (probe == "empty-window")
            ProbeEmptyWindow();
        else if (builds) {
            UseCores(coreCounts.back());
            if (cold)
                setenv("CCACHE_DISABLE", "1", 1);
            PrintTable({{fmt::format("{} cores", coreCounts.back()), MeasureBuilds()}});
        } else {
            std::vector<std::pair<std::string, Results>> columns;
            for (const int cores : coreCounts) {
                UseCores(cores);
                columns.emplace_back(fmt::format("{} cores", cores), Measure(runs, frames, pictures));
            }
            PrintTable(columns);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "figures: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
