/*
 * Adds the small parts of a building: awning, porch, balconies, dormers, chimney and sign. The
 * methods share one frame, in which the front wall is at z = 0, the street lies towards positive z
 * and the house's depth runs to negative z. They read the building's outline, roof and plan
 * without changing them, and hand their shapes to the given Mason. Some draw from the shared
 * `works.chance`, so changing the order of calls changes what later draws give.
 */
#include "bake/city/scenery/buildings/building.h"

namespace city {
namespace {

constexpr std::array<Color, 5> canvasColors{{{0.85f, 0.25f, 0.22f, 1},
                                             {0.13f, 0.55f, 0.55f, 1},
                                             {0.96f, 0.68f, 0.18f, 1},
                                             {0.2f, 0.38f, 0.66f, 1},
                                             {0.3f, 0.58f, 0.32f, 1}}};
constexpr Color chimneyColor{0.7f, 0.38f, 0.29f, 1};

} // namespace

void Building::AddAwning(const Mason& builder) const {
    // The canvas slopes from 3.05 at the wall to 2.5 at the lip, 1.5 metres out, and a strip 0.25
    // metres high hangs from the lip to the hem.
    constexpr float reach = 1.5f, hinge = 3.05f, lip = 2.5f, hem = 2.25f; // metres
    const Paint canvas{works.chance.Pick(canvasColors), MotifNamed("Awning")};
    // Mirroring x to -x relies on an outline centred on x = 0.
    const float x = outline.high.x - 0.6f;
    builder.Polygon({{x, lip, reach}, {x, hinge, 0}, {-x, hinge, 0}, {-x, lip, reach}}, canvas);
    builder.Polygon({{x, hem, reach}, {x, lip, reach}, {-x, lip, reach}, {-x, hem, reach}}, canvas);
    builder.Polygon({{x, hem, 0}, {x, hinge, 0}, {x, lip, reach}, {x, hem, reach}}, {canvas.color});
    builder.Polygon({{-x, hem, reach}, {-x, lip, reach}, {-x, hinge, 0}, {-x, hem, 0}}, {canvas.color});
}

void Building::AddPorch(const Mason& builder) const {
    constexpr float half = 1.3f, reach = 1.1f, eave = 2.55f, ridge = 3.4f; // metres
    builder.Polygon({{half, eave, reach}, {0, ridge, reach}, {-half, eave, reach}}, {});
    builder.Polygon({{half, eave, 0}, {0, ridge, 0}, {0, ridge, reach}, {half, eave, reach}}, {roofing.color});
    builder.Polygon({{-half, eave, reach}, {0, ridge, reach}, {0, ridge, 0}, {-half, eave, 0}}, {roofing.color});
}

void Building::AddBalconies(const Mason& builder) const {
    constexpr float reach = 1.1f, railHeight = 1; // metres
    const Paint rail{works.chance.Pick(canvasColors), MotifNamed("Balcony")};
    const float half = outline.high.x * 0.62f;
    // The first landing is at `firstFloor`: with 4 storeys and 9 metres from there to `top`,
    // landings come at 0, 3 and 6 metres above it. With one storey the max keeps the divisor from
    // being 0, and the loop does not run.
    const float storeyHeight = (top - firstFloor) / std::max(1, planned.storeys - 1);
    for (int storey = 1; storey < planned.storeys; ++storey) {
        const Mason landing = builder.At({0, firstFloor + (storey - 1) * storeyHeight, 0});
        landing.Wall({half, reach}, {-half, reach}, {0, railHeight}, rail);
        landing.Wall({half, 0}, {half, reach}, {0, railHeight}, rail);
        landing.Wall({-half, reach}, {-half, 0}, {0, railHeight}, rail);
        landing.Underside({{-half, 0}, {half, reach}}, 0, {});
    }
}

void Building::AddDormers(const Mason& builder) const {
    constexpr float half = 0.8f, sill = 0.5f, eave = 2, ridge = 2.5f, spacing = 4.5f; // metres
    const float face = roof == Roof::mansard ? 0.2f : -0.3f;
    const float back = -3.2f;
    // Each dormer stands in the middle of an equal share of the width. A house 12 metres wide gets
    // int(2.67) = 2, centred 3 and 9 metres from its low end; one narrower than the spacing still
    // gets one.
    const int count = std::max(1, int(planned.size.x / spacing));
    for (int index = 0; index < count; ++index) {
        const Mason dormer = builder.At({outline.low.x + planned.size.x * (index + 0.5f) / count, top, 0});
        dormer.Polygon(
            {{half, sill, face}, {half, eave, face}, {0, ridge, face}, {-half, eave, face}, {-half, sill, face}},
            {engine::colors::white, MotifNamed("Dormer")});
        dormer.Polygon({{half, eave, back}, {half, eave, face}, {half, sill, face}}, {});
        dormer.Polygon({{-half, sill, face}, {-half, eave, face}, {-half, eave, back}}, {});
        dormer.Polygon({{half, eave, back}, {0, ridge, back}, {0, ridge, face}, {half, eave, face}}, {roofing.color});
        dormer.Polygon({{-half, eave, face}, {0, ridge, face}, {0, ridge, back}, {-half, eave, back}}, {roofing.color});
    }
}

void Building::AddChimney(const Mason& builder) const {
    const Vec2 half(0.4f, 0.65f);
    const float side = works.Happens(0.5f) ? 1 : -1;
    // On a ridge roof the chimney stands near the end wall, otherwise a third of the way out from
    // the middle.
    const Vec2 at(side * (roof == Roof::ridge ? outline.high.x - 0.6f : outline.high.x / 3), -planned.size.y * 0.42f);
    builder.Block({at - half, at + half}, {top, top + RoofRise() + 1}, {chimneyColor, MotifNamed("Chimney")});
}

/// Under the eaves, or on top of them if the building has only one floor.
void Building::AddSign(const Mason& builder) const {
    // Call this only for a building whose plan has a sign.
    const Vec2 size = planned.sign->size;
    const float foot = planned.storeys > 1 ? top - size.y - 0.6f : top;
    const Area board{{-size.x / 2, 0.3f}, {size.x / 2, 0.6f}};
    builder.Block(board, {foot, foot + size.y}, {});
    // The picture hangs 0.08 metres in front of the board, so that the two faces do not share a
    // plane.
    builder.Wall({board.high.x, 0.68f}, {board.low.x, 0.68f}, {foot, foot + size.y},
                 {engine::colors::white, planned.sign});
}

} // namespace city
