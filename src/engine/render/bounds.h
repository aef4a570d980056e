#pragma once

#include "engine/core/maths.h"

namespace engine {

/// A box along the axes.
struct Bounds {
    Vec3 center{0};
    Vec3 halfSize{0};

    static Bounds Between(Vec3 least, Vec3 most) { return {(least + most) / 2.0f, (most - least) / 2.0f}; }

    /// The box around this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const {
        const glm::mat3 reach{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))};
        return {Vec3(matrix * Vec4(center, 1)), reach * halfSize};
    }

    /// 0 inside.
    float DistanceTo(Vec3 point) const { return glm::length(glm::max(glm::abs(point - center) - halfSize, 0.0f)); }
};

} // namespace engine
