#pragma once

#include "support/engine_test.h"

// What a player does, for tests. Each goes through the real input and lets a frame pass for every step.

/// False, and nothing happens, when the control is hidden, locked or covered.
bool Click(EngineTest& test, engine::SceneObject& control);
void Tap(EngineTest& test, engine::Vec2 point);
/// Presses, moves in equal steps and releases.
void Drag(EngineTest& test, engine::Vec2 from, engine::Vec2 to, int steps = 10);
void TapKey(EngineTest& test, std::string_view key);
