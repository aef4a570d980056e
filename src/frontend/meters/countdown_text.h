#pragma once

#include <string>

/// "mm:ss", however many minutes there are. Fractions are cut off, and a negative time reads as none.
std::string MinutesText(float seconds);

/// The same below an hour, and "hh:mm:ss" from there on, without whole days.
std::string CountdownText(float seconds);
