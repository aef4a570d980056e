#pragma once

#include "engine/scene/scene.h"

/// A trailer that waits, rooted to the spot, to be hitched.
class Trailer : public engine::Component {
public:
    /// Its local position is the centre of mass.
    engine::Ref<engine::Transform> center;
    /// The local pose in which it waits.
    engine::Vec3 pos{0};
    engine::Vec3 angle{0};

    /// Leaves the bay that brought it, which will be hidden, for the top level of the scene.
    void Init();
    void Connect() {}
    void SaveData();

private:
    void OnFirstFrame() override;

    DESCRIBE(Trailer, Component, center, pos, angle, Init, Connect, SaveData)
};
