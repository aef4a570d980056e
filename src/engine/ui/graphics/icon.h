#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// The name of a Material icon, such as "directions_bus". Content may give only names that exist.
struct IconName {
    std::string name;
};

void ReadValue(const Node& node, IconName& icon);
Node WriteValue(const IconName& icon);

/// A symbol of the icon font, as large as fits its rectangle.
class Icon final : public Graphic {
public:
    IconName symbol;
    /// How much its lines are thickened, as a share of its size.
    float boldness = 0.015f;
    Color shadow = colors::clear;
    Vec2 shadowOffset{0, -2};

    void Draw(Brush& brush) const override;

    DESCRIBE(Icon, Graphic, symbol, boldness, shadow, shadowOffset)
};

} // namespace engine
