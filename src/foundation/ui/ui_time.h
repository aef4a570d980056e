#pragma once

#include "engine/scene/task.h"

/// The frame time of counters and flip-books: scaled, but unscaled while the game is paused.
float UiFrameTime();

/// Ends in the first frame in which so much real time has passed since its first step.
engine::Task RealSeconds(float seconds);
