#pragma once

#include "bake/city/scenery/ground/paver.h"

namespace city {

constexpr float lineWidth = 0.2f; // metres

/// Paints on roads and yards.
class RoadPaint : public Paver {
public:
    /// Of two coats on one spot, the later one shows.
    enum class Coat { Under = 1, Top = 2 };

    RoadPaint(Works& works, const Surface& paint, Coat coat = Coat::Top);
    RoadPaint(Works& works, const char* paint, Coat coat = Coat::Top);

    void Dashes(const Path& path, float length, float spacing) const;
    void Arrow(Pose pose) const;
    /// One line of tall letters about the pose.
    void Write(const engine::Node& text, Pose pose) const;

private:
    const Shelf<Letter>& letters;
};

} // namespace city
