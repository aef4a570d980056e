#pragma once

#include <filesystem>
#include <vector>

namespace bench {

/// Share 0.5 is the median.
double Percentile(std::vector<double> values, double share);
double Median(const std::vector<double>& values);

// Each prints what it measures as lines of a name and a value.

/// Frames outside and in the cab in the busiest street, and the peak memory. With a folder, a picture of each view
/// goes there, to compare before and after a change.
void ProbeDrawnFrames(int frames, const std::filesystem::path& pictures);
/// Frames in the same street without a window, also with four times the cars and people.
void ProbeUndrawnFrames(int frames);
/// The title under the full-screen house interstitial, with its game's short video playing or with its picture alone,
/// and the memory meanwhile.
void ProbeInterstitial(int frames, bool withVideo);
/// The first load of the level from the title, then the same level again and again, and the memory meanwhile.
void ProbeLoads();
/// Prints "shown" once the game's first frame is on the screen, and ends the process.
[[noreturn]] void ProbeFirstFrame();
/// The same for an empty window, with its peak memory.
[[noreturn]] void ProbeEmptyWindow();

} // namespace bench
