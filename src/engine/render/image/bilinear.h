#pragma once

#include "engine/render/image.h"

namespace engine {

/// The colour between the four nearest pixels, 0 to 1 a channel, at a point that runs from 0 to 1 across the picture
/// and from its top row down. Pixel i's centre lies at (i + 0.5) / size; beyond the centres of the edge pixels their
/// colour holds, so no side bleeds into the opposite one. A picture without pixels gives transparent black.
Vec4 SampleBilinear(const Image& image, Vec2 point);

} // namespace engine
