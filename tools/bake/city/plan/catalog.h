#pragma once

#include "bake/city/plan/atlas.h"
#include "bake/models/mesh/mesh.h"

namespace city {

/// How far away the camera is.
enum class Range { near, middle, far };
BOOST_DESCRIBE_ENUM(Range, near, middle, far)

enum class Grain { grit, slabs, grass, water };
BOOST_DESCRIBE_ENUM(Grain, grit, slabs, grass, water)

struct Surface {
    Color color;
    Grain grain = Grain::grit;
    Color onMap;
    float joints = 0; // metres between the seams of poured concrete; 0 for none
};

/// The strokes of a letter on the road, in a box of 4 by 6.
using Letter = std::vector<std::vector<Vec2>>;

enum class Roof { flat, ridge, gable, hip, mansard, sawtooth };
BOOST_DESCRIBE_ENUM(Roof, flat, ridge, gable, hip, mansard, sawtooth)

/// A manner of building. Each building draws one entry from every list.
struct Style {
    Vec2 width{0}; // least and most, in metres
    float depth = 0;
    float gap = 0; // to its neighbours
    Vec2 storeys{0};
    std::vector<Color> colors;
    std::vector<const Motif*> fronts; // the ground floor towards the street
    std::vector<const Motif*> walls;
    const Motif* gableEnd = nullptr;
    std::vector<Roof> roofs;
    std::vector<Color> roofColors;
    const Motif* roofing = nullptr;
    float spill = 0; // metres that the light of its ground floor reaches after dark
    float pitch = 0; // rise in a metre
    // The shares of its buildings that have them:
    float awnings = 0;
    float balconies = 0;
    float chimneys = 0;
    float dormers = 0;
    float porches = 0;
};

/// A model in one of its colours, with its texture coordinates in the atlas.
struct PropModel {
    bake::Mesh body;
    std::map<Range, bake::Mesh> extras; // added to the body at that range
    bake::Mesh solid;
    std::vector<Vec3> lamps;
};

struct PropKind {
    std::vector<PropModel> variants;
    Range seenTo = Range::near;
    bool grows = false; // no two are of one size or face one way
};

struct FenceKind {
    float height = 0;
    float thickness = 0; // none: one sees through it where its motif is clear
    Color color;
    const Motif* motif = nullptr;
};

/// What gives a district its look.
struct DistrictKind {
    const Surface* ground = nullptr;
    const Surface* paving = nullptr;
    const Surface* edgeLine = nullptr;
    float pavement = 0; // metres wide
    float garden = 0;   // metres between the pavement and the houses

    bool crossings = false;
    bool bunting = false;
    float treeSpacing = 0; // metres, on open ground
    std::vector<const Style*> styles;
    std::vector<const FenceKind*> gardenFences;
    std::vector<const PropKind*> gardenProps;
    std::vector<const PropKind*> lamps;
    std::vector<const PropKind*> streetTrees;
    std::vector<const PropKind*> furniture;
    std::vector<const PropKind*> roadSigns;
    std::vector<const PropKind*> cars; // without any, its streets have no parking strips
    std::vector<const PropKind*> trees;
};

/// The sorts of things that the town is made of, from content/city/catalog.
struct Catalog {
    Catalog(const std::filesystem::path& contentFolder, const Atlas& atlas);

    const Shelf<Motif>& motifs;
    Shelf<Surface> surfaces{"surface"};
    Shelf<Letter> letters{"letter"};
    Shelf<FenceKind> fences{"fence"};
    Shelf<Style> styles{"style"};
    Shelf<PropKind> props{"prop"};
    Shelf<DistrictKind> districts{"district"};
};

/// In the order of their names.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

} // namespace city
