#pragma once

#include <chrono>
#include <filesystem>
#include <vector>

namespace bench {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start);
/// Share 0.5 is the median.
double Percentile(std::vector<double> values, double share);
double Median(const std::vector<double>& values);

// Each prints what it measures as lines of a name and a value.

/// Frames outside and in the cab in the busiest street, and the peak memory. With a folder, a picture of each view
/// goes there, to compare before and after a change. With promotion, the local server serves the demo catalogue and
/// the figures' names end in ".promotion".
void ProbeDrawnFrames(int frames, const std::filesystem::path& pictures, bool promotion);
/// Frames in the same street without a window, also with four times the cars and people.
void ProbeUndrawnFrames(int frames);
/// A screen that a script in this folder brings up, drawn and undrawn, and the memory meanwhile: the title under the
/// full-screen house interstitial ("interstitial_video", "interstitial_still"), the stop map with the house banner
/// ("stop_map_banner"), the house's games full screen ("more_games_list").
void ProbeScreen(std::string_view script, int frames);
/// The first load of the level from the title, then the same level again and again, and the memory meanwhile. With
/// promotion, the demo catalogue is served, its media are expected in the data folder's cache already, and the
/// figures' names end in ".promotion".
void ProbeLoads(const std::filesystem::path& data, bool promotion);
/// A first run against the demo catalogue in the data folder, which fills its media cache.
void ProbeFillMediaCache(const std::filesystem::path& data);
/// Prints "at.shown" once the game's first frame is on the screen, then "at.title" once the title takes clicks, and
/// ends the process. With promotion, the local server serves the demo catalogue.
[[noreturn]] void ProbeFirstFrame(bool promotion);
/// The same for an empty window, with its peak memory.
[[noreturn]] void ProbeEmptyWindow();

} // namespace bench
