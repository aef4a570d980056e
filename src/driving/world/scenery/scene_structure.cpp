/*
 * Swaps an object for a template, fells trees by name, and saves and restores poses.
 */
#include "driving/world/scenery/scene_structure.h"

using namespace engine;

void Replace::OnCreate() {
    LogInfo("xdcfds");
    Instantiate(replaceObj, {Object().Parent(), Pose().Position(), Pose().Rotation()});
    Object().Destroy();
}

void Dontde::sas() {
    // The loop ends because DestroyNow takes each tree away before the next search.
    while (SceneObject* tree = FindObject("Tree"))
        tree->DestroyNow();
}

void TransformInfo::SaveInfo(const Transform& pose) {
    position = pose.Position();
    rotation = pose.Angles();
}

void TransformInfo::LoadInfo(Transform& pose) const {
    pose.Place(position, FromAngles(rotation));
}
