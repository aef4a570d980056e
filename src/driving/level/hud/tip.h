#pragma once

#include "engine/scene/scene.h"

/// A picture that freezes the game until it is tapped, and then goes.
class Tip : public engine::Component {
public:
    /// It has been shown for long enough that a tap counts.
    bool readOver = false;

    /// Freezes the game, and sets the owner's flag once the player has had a moment to read.
    static void PauseForReading(const engine::Component& owner, bool& readOver);

private:
    void OnFirstFrame() override { PauseForReading(*this, readOver); }
    void OnFrame() override;

    DESCRIBE(Tip, Component, readOver)
};
