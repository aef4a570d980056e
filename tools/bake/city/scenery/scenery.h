#pragma once

#include "bake/city/plan/town_plan.h"

namespace city {

constexpr float blockSize = 130;    // metres
constexpr float kerbHeight = 0.12f; // metres

/// What is drawn. Lattices are seen through; those after them are the same from every range.
enum class Layer { Ground, Standing, Lattice, Landscape, Tunnel, Water };
BOOST_DESCRIBE_ENUM(Layer, Ground, Standing, Lattice, Landscape, Tunnel, Water)

/// What is collided with, by the game's layer.
enum class Solid { Ground, Wall, Prop };
BOOST_DESCRIBE_ENUM(Solid, Ground, Wall, Prop)

/// The ranges from which something is seen.
struct Seen {
    Range from = Range::near;
    Range to = Range::far;

    bool Includes(Range range) const { return from <= range && range <= to; }
};

constexpr Seen always{Range::near, Range::far};
constexpr Seen nearOnly{Range::near, Range::near};

/// Everything that the town's builders have made so far, as loose faces in the town's coordinates.
struct Scenery {
    struct Piece {
        Layer layer = Layer::Standing;
        Seen seen;
        Vec2 anchor{0}; // the pieces of one thing share it, and so end up in one mesh
        bake::Face face;
    };

    struct Lamp {
        Vec3 position{0};
        float reach = 0; // metres on the ground
    };

    std::vector<Piece> pieces;
    std::map<Solid, bake::Mesh> solids;
    std::vector<Lamp> lamps;
    std::vector<std::vector<Vec2>> footprints; // of the buildings
};

} // namespace city
