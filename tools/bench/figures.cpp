// Measures what the game is held to: frame times in the busiest street and on the house's screens, start-up,
// loading, memory and the build.
// docs/speed.md gives the targets and how to read the table.

#include "bench/probes.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fmt/ranges.h>
#include <fstream>
#include <iostream>
#include <sched.h>
#include <thread>

using namespace bench;

namespace {

/// Each figure's values, one from each run.
using Results = std::map<std::string, std::vector<double>>;

// The build's figures, in a clone of the committed tree, so that nothing here is touched.

double SecondsToRun(const std::string& command) {
    // The clock covers the shell as well as the command. Any result but 0 throws, so a failed
    // command never leaves a time in the table.
    const auto start = Stopwatch::now();
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("this failed, and its log says why: " + command);
    return MillisecondsSince(start) / 1000;
}

/// ./check from a clean checkout, then a build after one component has been edited. What they print goes to a log in
/// the clone, which is left behind when one fails.
Results MeasureBuilds() {
    constexpr std::string_view component = "src/driving/world/traffic/npc_car.cpp";

    // mkdtemp replaces the six X's in place, so from then on the string is the path of the new
    // folder.
    std::string clone = std::filesystem::temp_directory_path() / "kerbside-figures-XXXXXX";
    if (!mkdtemp(clone.data()))
        throw std::runtime_error("cannot make " + clone);
    Results results;
    // Cloning takes only what is committed, so edits not yet committed do not count in these
    // figures. Its own time is dropped.
    SecondsToRun(fmt::format("git clone --quiet '{}' '{}'", SOURCE_DIR, clone));
    results["build.check"].push_back(SecondsToRun(fmt::format("'{0}/check' > '{0}/figures.log' 2>&1", clone)));
    // The stream is a temporary that closes at the end of this statement, so the edit is on disk
    // before the build starts. The changed file then makes the build compile that component again.
    std::ofstream(std::filesystem::path(clone) / component, std::ios::app) << "// An edit.\n";
    results["build.edit"].push_back(
        SecondsToRun(fmt::format("cmake --build '{0}/build' >> '{0}/figures.log' 2>&1", clone)));
    std::filesystem::remove_all(clone);
    return results;
}

// The process that starts the probes and prints the table.

/// What one probe printed. A name that begins with "at." becomes the seconds from starting the process to that line.
Results RunProbe(const std::string& probe, const std::vector<std::string>& options = {}) {
    // Runs this same program again. The path holds this process's number because /proc/self would
    // mean the shell, and `exec` puts the probe in the shell's place. Options are pasted into a
    // shell command, so the caller must quote those that may hold spaces.
    const std::string command =
        fmt::format("exec /proc/{}/exe --probe {} {} 2>/dev/null", getpid(), probe, fmt::join(options, " "));
    const auto start = Stopwatch::now();
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        throw std::runtime_error("cannot start " + command);
    Results once;
    char name[64];
    double value = 0;
    // Reads pairs of a name and a number until the output ends or a line does not fit; 63 letters
    // and the closing zero fill `name`. For an "at." name the printed number is ignored and the
    // moment of reading counts: "at.shown" read 350 ms after the start is stored as 0.35.
    while (std::fscanf(output, "%63s %lf", name, &value) == 2)
        once[name].push_back(std::string_view(name).starts_with("at.") ? MillisecondsSince(start) / 1000 : value);
    // pclose waits for the probe and gives its exit status. A probe that fails after printing some
    // figures loses them all, since the throw comes before the return.
    if (pclose(output) != 0)
        throw std::runtime_error("the probe " + probe + " failed; run it alone to see why: " + command);
    return once;
}

/// Adds a probe's figures to the results, under their own names or, for those given, under others.
void Add(Results& results, const Results& once, const std::map<std::string, std::string>& renamed = {}) {
    // Values are appended, never replaced, so a name gathers one value for each time that a probe
    // prints it, and MedianOf takes the middle later. With {"at.shown", "start.game"}, the value
    // goes under "start.game" and "at.shown" does not appear.
    for (const auto& [name, values] : once) {
        const auto other = renamed.find(name);
        std::ranges::copy(values, std::back_inserter(results[other == renamed.end() ? name : other->second]));
    }
}

/// Keeps this process and those that it starts to the first cores, and the software renderer to as many threads.
void UseCores(int cores) {
    // Eight means cores 0 to 7. Processes started later inherit both the mask and the variable,
    // which is how the setting reaches the probes. The variable is overwritten, because main calls
    // this again for each column.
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
    // The final 0 in these calls keeps a value that the caller's environment already has, so
    // either setting can be overridden from outside.
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("vblank_mode", "0", 0);
}

// One line of the table. `value` turns a column's results into the text of its cell, and that text
// must contain "nan" when a figure is missing, for PrintTable looks for it. No unit or wording may
// contain those letters otherwise.
struct Row {
    std::string figure;
    std::string target;
    std::function<std::string(const Results&)> value;
};

// A figure that was not measured becomes NaN rather than an error. It carries through differences
// and quotients, so a row that compares two figures shows "nan" when either is missing.
double MedianOf(const Results& results, const std::string& name) {
    return results.contains(name) ? Median(results.at(name)) : std::nan("");
}

// The helpers below return functions that run long after the helpers have ended, so they capture
// by copy. The string_views they copy stay valid because they point at literals; a temporary
// string passed here would dangle.
std::vector<Row> Rows() {
    const auto number = [](std::string_view name, std::string_view unit, int decimals) {
        return [=](const Results& all) {
            return fmt::format("{:.{}f} {}", MedianOf(all, std::string(name)), decimals, unit);
        };
    };
    // Expects two figures for each view, under its name with ".median" and ".p99" added. Each is
    // then the median over the runs.
    const auto frames = [](std::string_view name) {
        return [=](const Results& all) {
            return fmt::format("{:.2f} ms, 99% {:.1f} ms", MedianOf(all, fmt::format("{}.median", name)),
                               MedianOf(all, fmt::format("{}.p99", name)));
        };
    };
    // The last part is the first figure less the second, always with its sign: 0.42 and 0.40 with
    // two decimals give "0.42 s against 0.40 s, +0.02 s".
    const auto against = [](std::string_view with, std::string_view without, std::string_view unit, int decimals) {
        return [=](const Results& all) {
            const double a = MedianOf(all, std::string(with));
            const double b = MedianOf(all, std::string(without));
            return fmt::format("{0:.{3}f} {2} against {1:.{3}f} {2}, {4:+.{3}f} {2}", a, b, unit, decimals, a - b);
        };
    };
    // The suffix picks the set of loads: "" reads "memory.loads.early" and ".promotion" reads
    // "memory.loads.early.promotion". With 200 MB early and 206 MB late, the growth is 100 * (206
    // / 200 - 1), printed as "+3.0%".
    const auto loads = [](std::string_view suffix) {
        return [=](const Results& all) {
            const double early = MedianOf(all, fmt::format("memory.loads.early{}", suffix));
            const double late = MedianOf(all, fmt::format("memory.loads.late{}", suffix));
            return fmt::format("{:.0f} MB against {:.0f} MB, {:+.1f}%", late, early, 100 * (late / early - 1));
        };
    };
    const auto load = [](std::string_view name) {
        return [=](const Results& all) {
            return fmt::format("{:.0f} ms, of it loading {:.0f} ms; longest frame {:.0f} ms",
                               MedianOf(all, fmt::format("{}.time", name)), MedianOf(all, fmt::format("{}.work", name)),
                               MedianOf(all, fmt::format("{}.longest", name)));
        };
    };
    // The targets are only text for the reader; nothing here compares a figure with them or fails
    // when one is missed.
    return {
        {"./check from a clean checkout", "600 s", number("build.check", "s", 0)},
        {"build after editing one component", "10 s", number("build.edit", "s", 1)},
        {"frame in the busiest street, outside", "16.7 ms; 99% 33 ms", frames("frame.outside")},
        {"frame in the busiest street, cab", "16.7 ms; 99% 33 ms", frames("frame.cab")},
        {"the same without drawing", "0.33 ms", frames("undrawn")},
        {"the same with four times the cars and people", "4x",
         [](const Results& all) {
             // Divides one median by the other instead of taking the median of each run's ratio:
             // 1.05 ms against 0.30 ms gives 3.5x.
             return fmt::format("{:.2f} ms, {:.1f}x ({} cars against {})", MedianOf(all, "undrawn.crowded.median"),
                                MedianOf(all, "undrawn.crowded.median") / MedianOf(all, "undrawn.median"),
                                MedianOf(all, "undrawn.crowded.cars"), MedianOf(all, "undrawn.cars"));
         }},
        {"start to first frame on screen", "0.35 s", number("start.game", "s", 2)},
        {"start to a title that takes clicks", "", number("start.title", "s", 2)},
        {"opening an empty window", "0.28 s", number("start.window", "s", 2)},
        {"loading \"ingame\" from the title", "0.5 s; no frame over 100 ms", load("load.first")},
        {"loading it again", "0.5 s; no frame over 100 ms", load("load.again")},
        {"the title under a house interstitial, its video playing", "16.7 ms; video 2 ms",
         frames("interstitial.video")},
        {"the same with the game's picture alone", "16.7 ms", frames("interstitial.still")},
        {"the same two without drawing, on average", "video 2 ms",
         [](const Results& all) {
             // Each process gives one value, and the row subtracts the medians of those: 1.90 ms
             // with the video and 0.40 ms without give "+1.50 ms".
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
        {"the stop map with the house banner", "16.7 ms", frames("stop.map.banner")},
        {"the house's games full screen", "16.7 ms", frames("more.games.list")},
        {"the same two without drawing, on average", "",
         [](const Results& all) {
             return fmt::format("{:.2f} ms and {:.2f} ms", MedianOf(all, "stop.map.banner.undrawn.mean"),
                                MedianOf(all, "more.games.list.undrawn.mean"));
         }},
        {"start to first frame, serving the demo catalogue against not", "no slower",
         against("start.game.promotion", "start.game", "s", 2)},
        {"start to a title that takes clicks, the same", "no slower",
         against("start.title.promotion", "start.title", "s", 2)},
        {"peak memory in a level", "235 MB", number("memory.level", "MB", 0)},
        {"the same with promotion on", "250 MB",
         [](const Results& all) {
             return fmt::format("{:.0f} MB, with {:.0f} media fetched", MedianOf(all, "memory.level.promotion"),
                                MedianOf(all, "level.promotion.cached"));
         }},
        {"peak memory of an empty window", "111 MB", number("memory.window", "MB", 0)},
        {"memory after 50 level loads against after 5", "within 5%", loads("")},
        {"the same with promotion on and the media cached", "within 5%",
         [=](const Results& all) {
             // Builds on the text of the `loads` helper, so the row counts as missing only in the
             // same way as the others, by a "nan" in either part.
             return fmt::format("{}; {:.0f} media downloaded", loads(".promotion")(all),
                                MedianOf(all, "loads.promotion.downloads"));
         }},
    };
}

/// The probes that a run takes, in order; the loads come once, after the runs.
const std::vector<std::string> perRun = {"first-frame", "empty-window",       "drawn-frames",      "undrawn-frames",
                                         "screens",     "interstitial-video", "interstitial-still"};
// Both lists are also what --only accepts. Each name must be one that MeasureOnce handles: its
// last branch passes an unknown name straight on as a --probe, while "screens" is no probe itself
// but stands for two.
const std::vector<std::string> afterRuns = {"loads"};

/// The loads with promotion on, in a data folder of their own whose media cache a first run fills.
Results MeasureLoadsWithPromotion() {
    std::string data = std::filesystem::temp_directory_path() / "kerbside-figures-XXXXXX";
    if (!mkdtemp(data.data()))
        throw std::runtime_error("cannot make " + data);
    const std::string dataOption = fmt::format("--data '{}'", data);
    // Both processes get the same folder, and the order matters: the loads must find the cache
    // that the first one fills. Any figures that the first prints are kept too.
    Results results = RunProbe("fill-media-cache", {dataOption});
    Add(results, RunProbe("loads", {dataOption, "--promotion"}));
    std::filesystem::remove_all(data);
    return results;
}

/// Takes a run of one probe, which may stand for several.
void MeasureOnce(const std::string& probe, const std::vector<std::string>& options, bool firstRun,
                 const std::filesystem::path& pictures, Results& results) {
    // Pictures are asked for in the first run alone, since later runs would draw the same views
    // again. Of the branches below, only the one for "drawn-frames" passes these options on.
    std::vector<std::string> pictureOptions = options;
    if (firstRun && !pictures.empty())
        pictureOptions.push_back(fmt::format("--pictures '{}'", pictures.string()));
    if (probe == "first-frame") {
        // Both processes print the same names, so the renaming is what keeps the start with
        // promotion apart from the one without. The number of frames is not passed, as this probe
        // does not take it.
        Add(results, RunProbe(probe), {{"at.shown", "start.game"}, {"at.title", "start.title"}});
        Add(results, RunProbe(probe, {"--promotion"}),
            {{"at.shown", "start.game.promotion"}, {"at.title", "start.title.promotion"}});
    } else if (probe == "empty-window") {
        Add(results, RunProbe(probe), {{"at.shown", "start.window"}});
    } else if (probe == "drawn-frames") {
        // Only the process without promotion saves pictures. Nothing is renamed here, so figures
        // that the two processes print under one name would be pooled into one median.
        Add(results, RunProbe(probe, pictureOptions));
        std::vector<std::string> promotionOptions = options;
        promotionOptions.emplace_back("--promotion");
        Add(results, RunProbe(probe, promotionOptions));
    } else if (probe == "screens") {
        Add(results, RunProbe("stop-map-banner", options));
        Add(results, RunProbe("more-games-list", options));
    } else if (probe == "loads") {
        Add(results, RunProbe(probe));
        Add(results, MeasureLoadsWithPromotion());
    } else {
        Add(results, RunProbe(probe, options));
    }
}

/// Only the probes named, when there are any.
Results Measure(int runs, int frames, const std::filesystem::path& pictures, const std::vector<std::string>& only) {
    const auto chosen = [&](const std::string& probe) { return only.empty() || std::ranges::count(only, probe) > 0; };
    Results results;
    // The option and its number share one string, which works because RunProbe joins the options
    // with spaces and the shell splits them again.
    const std::vector<std::string> framesOption{fmt::format("--frames {}", frames)};
    // Each run takes every chosen probe once before the next run begins. A spell of load on the
    // machine is thus spread over the figures instead of falling on all the runs of one.
    for (int run = 0; run < runs; ++run)
        for (const std::string& probe : perRun)
            if (chosen(probe))
                MeasureOnce(probe, framesOption, run == 0, pictures, results);
    // These run once for each column whatever --runs says, so a median here rests on a single
    // value for each name.
    for (const std::string& probe : afterRuns)
        if (chosen(probe))
            MeasureOnce(probe, {}, true, pictures, results);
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
        // A row is dropped only when no column has it; if one column does, the others show their
        // "nan". This is how --builds prints just its two rows, and --only those of the chosen
        // probes.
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
    std::filesystem::path data;
    bool builds = false;
    bool cold = false;
    bool promotion = false;
    int runs = 5;
    int frames = 600;
    // Without --cores the table has two columns, one for all the machine's threads and one for
    // eight. Giving the option replaces both.
    std::vector<int> coreCounts{static_cast<int>(std::thread::hardware_concurrency()), 8};
    std::vector<std::string> only;
    std::vector<std::string> probes = perRun;
    probes.insert(probes.end(), afterRuns.begin(), afterRuns.end());
    CLI::App app("Measures the frame times, start-up, loading and memory of the game, and prints them as a table.");
    app.add_option("--runs", runs, "Processes to take the median of")->capture_default_str();
    app.add_option("--frames", frames, "Frames timed in each view")->capture_default_str();
    app.add_option("--cores", coreCounts, "Cores, and software renderer threads, for each column");
    app.add_option("--only", only, "Takes only these probes' figures")->check(CLI::IsMember(probes));
    app.add_flag("--builds", builds, "Measure the build instead, in a clone of the committed tree");
    app.add_flag("--cold", cold, "With --builds: without the compiler cache, as on a machine that has never built it");
    // These are the names of single processes, which differ from those of --only: "screens" is not
    // among them, and "stop-map-banner" is not among the others.
    app.add_option("--probe", probe, "Measures one thing in this process, for the table")
        ->check(CLI::IsMember({"drawn-frames", "undrawn-frames", "interstitial-video", "interstitial-still",
                               "stop-map-banner", "more-games-list", "loads", "fill-media-cache", "first-frame",
                               "empty-window"}));
    app.add_flag("--promotion", promotion, "With --probe: the local promotion server serves the demo catalogue");
    app.add_option("--data", data, "With --probe: the player's folder, which lasts beyond the probe");
    app.add_option("--pictures", pictures, "A folder for a picture of each view, to compare before and after")
        ->check(CLI::ExistingDirectory);
    // Returns from main at once for --help or a bad option, before anything is measured.
    CLI11_PARSE(app, count, arguments);
    // Set before any probe starts, so that it holds for a probe in this process and for those
    // started from it.
    if (!builds)
        ShowFramesAtOnce();

    try {
        // A named probe is measured here and now, and this process starts no others. Without one,
        // this is the parent: it runs itself again through RunProbe, once for each measurement, so
        // that start-up and peak memory are those of a fresh process.
        if (probe == "drawn-frames")
            ProbeDrawnFrames(frames, pictures, promotion);
        else if (probe == "undrawn-frames")
            ProbeUndrawnFrames(frames);
        else if (probe == "interstitial-video" || probe == "interstitial-still" || probe == "stop-map-banner" ||
                 probe == "more-games-list") {
            // The scripts are named with underscores: "stop-map-banner" becomes "stop_map_banner".
            std::string script = probe;
            std::ranges::replace(script, '-', '_');
            ProbeScreen(script, frames);
        } else if (probe == "loads")
            ProbeLoads(data, promotion);
        else if (probe == "fill-media-cache")
            ProbeFillMediaCache(data);
        else if (probe == "first-frame")
            ProbeFirstFrame(promotion);
        else if (probe == "empty-window")
            ProbeEmptyWindow();
        else if (builds) {
            // The build is measured for one core count only, the last one given, which is eight by
            // default.
            UseCores(coreCounts.back());
            if (cold)
                setenv("CCACHE_DISABLE", "1", 1);
            PrintTable({{fmt::format("{} cores", coreCounts.back()), MeasureBuilds()}});
        } else {
            std::vector<std::pair<std::string, Results>> columns;
            for (const int cores : coreCounts) {
                // Must come before Measure, as the probes take over the cores and threads in force
                // when they start. A column is complete before the next count is set.
                UseCores(cores);
                columns.emplace_back(fmt::format("{} cores", cores), Measure(runs, frames, pictures, only));
            }
            PrintTable(columns);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // A probe started by RunProbe has this message discarded; there, only the exit status
        // reaches the parent, which throws in its turn.
        std::cerr << "figures: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
