#pragma once

#include "engine/scene/scene.h"

/// A stand-in that gives its place to a template.
class Replace : public engine::Component {
public:
    engine::Asset<engine::Template> replaceObj;

private:
    void OnCreate() override;

    DESCRIBE(Replace, Component, replaceObj)
};

/// Moves its object out of the tree in which it was authored, to the top level.
class SetParent : public engine::Component {
    void OnFirstFrame() override { Object().SetParent(nullptr, engine::Keep::World); }

    DESCRIBE(SetParent, Component)
};

/// Keeps its object across changes of scene.
class Dontde : public engine::Component {
public:
    /// Fells every object named "Tree".
    void sas();

private:
    void OnFirstFrame() override { Object().KeepAcrossScenes(); }

    DESCRIBE(Dontde, Component, sas)
};

/// A pose in the world, kept for later.
struct TransformInfo {
    engine::Vec3 position{0};
    engine::Vec3 rotation{0}; // degrees

    void SaveInfo(const engine::Transform& pose);
    void LoadInfo(engine::Transform& pose) const;

    DESCRIBE_RECORD(TransformInfo, position, rotation)
};
