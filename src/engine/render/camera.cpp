/*
 * Picks the camera that draws the screen from the running ones, and builds the matrix that takes
 * world positions to its clip space.
 */
#include "engine/render/camera.h"

#include "engine/render/viewing/running_list.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : RunningList<Camera>::All())
        if (!camera->target && (!main || camera->order > main->order))
            main = camera;
    return main;
}

Mat4 Camera::WorldToClip(Pixels screenSize) const {
    // At least one pixel each way, so that a window without height does not divide by zero.
    const Vec2 size = glm::max(target ? target->Size() : screenSize, 1);
    const float aspect = size.x / size.y;
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;

    const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    // Undoes the camera's place first and its rotation second; the conjugate of a unit quaternion
    // is its inverse. The object's scale plays no part.
    return lens * glm::translate(glm::mat4_cast(glm::conjugate(Pose().Rotation())), -Pose().Position());
}

void Camera::OnEnable() {
    RunningList<Camera>::Join(this);
}

void Camera::OnDisable() {
    RunningList<Camera>::Leave(this);
}

} // namespace engine
