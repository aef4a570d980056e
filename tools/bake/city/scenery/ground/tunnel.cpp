/*
 * Builds a tunnel from sections of bore, a stone portal at either end and a ridge of terrain over
 * the whole. Bore and ridge are half profiles that Mirrored makes whole. Bore and portals go
 * through a Mason, which measures from a pose, while the ridge's points are already in town
 * coordinates and go to CoverTerrain.
 */
#include "bake/city/scenery/ground/terrain.h"
#include "bake/city/scenery/mason.h"

namespace city {
namespace {

// The right half of the bore, from the floor to the crown, in metres.
const std::vector<Vec2> bore{{tunnelWidth / 2, 0}, {tunnelWidth / 2, 4.6f}, {7.2f, 6.9f}, {4.2f, 8.3f}, {0, 8.7f}};
// The right half of the ridge over a portal: a share of its half width, and metres.
const std::vector<Vec2> ridge{{1, 0}, {0.985f, 2.2f}, {0.72f, 5}, {0.45f, 10}, {0.2f, 13}, {0, 13.5f}};
// How many times higher the ridge is, at even steps from portal to portal.
const std::vector<float> swell{1, 1.7f, 2.3f, 2.5f, 2.2f, 1.6f, 1};

constexpr Color stoneColor{0.8f, 0.74f, 0.64f, 1};
constexpr float ringLength = 10; // metres of bore to each pair of lamps
constexpr float lampReach = 11;
constexpr int ridgeTrees = 45;

/// Both halves of a profile, from its left end to its right.
std::vector<Vec2> Mirrored(const std::vector<Vec2>& half, float widthFactor = 1) {
    std::vector<Vec2> whole;
    for (const Vec2 point : half)
        whole.emplace_back(-point.x * widthFactor, point.y);
    // Starts one point past the middle, which lies on the axis and must not come twice: the bore's
    // 5 points become 9.
    for (auto point = half.rbegin() + 1; point != half.rend(); ++point)
        whole.emplace_back(point->x * widthFactor, point->y);
    return whole;
}

// The 9 profile points make 8 panels: the outermost two are wall, the next two carry lamps and the
// four in the middle are roof. The profile is open at the bottom, so no floor is made here.
void LineBore(Works& works, Pose middle, float length) {
    const Mason mason(works, middle, works.plan.HeightAt(middle.position));
    const std::vector<Vec2> profile = Mirrored(bore);
    bake::Mesh solid;
    for (size_t end = 1; end < profile.size(); ++end) {
        const bool isWall = end == 1 || end + 1 == profile.size();
        const bool hasLamp = end == 2 || end + 2 == profile.size();
        const Motif& motif = works.catalog.motifs.Named(isWall ? "TunnelWall" : hasLamp ? "TunnelLamp" : "TunnelRoof");
        // Both walls are seen upright.
        const bool isLeft = end <= profile.size() / 2;
        const Vec2 low = profile[isLeft ? end - 1 : end], high = profile[isLeft ? end : end - 1];
        // On the right, low and high swap and z changes its sign, so that the corners still run
        // clockwise from the lower left for someone inside the bore, as Polygon expects.
        const float z = isLeft ? length / 2 : -length / 2;
        const std::vector<Vec3> corners{{low, -z}, {high, -z}, {high, z}, {low, z}};
        mason.For(Layer::Tunnel).Polygon(corners, {engine::colors::white, &motif});
        solid.AddFace(corners);
    }
    mason.AddSolid(Solid::Wall, solid);
    mason.AddLamp({0, bore.back().y, 0}, lampReach);
}

/// The stone face between the bore and the ridge; the pose looks out of the tunnel.
void BuildPortal(Works& works, const Tunnel& tunnel, Pose pose) {
    const Mason mason(works, pose, works.plan.HeightAt(pose.position));
    const Motif& masonry = works.catalog.motifs.Named("Masonry");
    const Region face = Region(Mirrored(ridge, tunnel.ridgeWidth / 2)) - Region(Mirrored(bore));
    const Vec2 course = masonry.size * Vec2(masonry.repeats);

    bake::Mesh mesh;
    // The atlas holds a limited number of repeats, so the face is cut into tiles of that size and
    // the texture starts afresh in each.
    for (float x = -tunnel.ridgeWidth / 2; x < tunnel.ridgeWidth / 2; x += course.x) {
        for (float y = 0; y < ridge.back().y; y += course.y) {
            for (const auto& [a, b, c] : (face & Region(Area{{x, y}, Vec2(x, y) + course})).Triangles()) {
                bake::Mesh piece;
                piece.AddFace({{c, 0}, {b, 0}, {a, 0}}).Paint(stoneColor).ForEachVertex([&](bake::Vertex& vertex) {
                    vertex.uv = masonry.Uv((Vec2(vertex.position) - Vec2(x, y)) / masonry.size);
                });
                mesh.Add(piece);
            }
        }
    }
    mason.Add(mesh);
    mason.AddSolid(Solid::Wall, mesh);

    const std::vector<Vec2> arch = Mirrored(bore);
    // The arch runs from left to right over the crown, so a negative shift goes outwards. The
    // stones stand 0.15 m forward to keep out of the wall's plane.
    const std::vector<Vec2> outer = Path(arch).Shifted(-1.1f).Points();
    for (size_t end = 1; end < arch.size(); ++end)
        mason.Polygon({{arch[end], 0.15f}, {outer[end], 0.15f}, {outer[end - 1], 0.15f}, {arch[end - 1], 0.15f}},
                      {Shaded(stoneColor, end % 2 ? 1.2f : 1.12f)});

    const Vec2 sign = tunnel.sign->size;
    const float foot = bore.back().y + 1.6f;
    // Someone facing the portal looks against the pose, so positive x is on their left. The sign's
    // foot is 8.7 + 1.6 = 10.3 m up.
    mason.Wall({sign.x / 2, 0.2f}, {-sign.x / 2, 0.2f}, {foot, foot + sign.y}, {engine::colors::white, tunnel.sign});
}

void RaiseRidge(Works& works, const Tunnel& tunnel, const Path& line) {
    TerrainRows rows;
    for (const Vec2 point : Mirrored(ridge, tunnel.ridgeWidth / 2)) {
        std::vector<Vec3>& row = rows.emplace_back();
        for (size_t step = 0; step < swell.size(); ++step) {
            const Vec2 spot = line.At(line.Length() * step / (swell.size() - 1)).Point(point.x, 0);
            // At the portals and in the low outer rows the height stays as drawn, so the ridge
            // ends in the portal's outline and keeps its 2.2 m edge. Halfway along, the 13.5 m
            // crown becomes 33.75 m, give or take 12 %.
            const bool keepsItsHeight = swell[step] == 1 || point.y <= ridge[1].y;
            const float height = point.y * (keepsItsHeight ? 1 : swell[step] * works.chance.Float(0.88f, 1.12f));
            row.push_back(AtHeight(spot, works.plan.HeightAt(spot) + height));
        }
    }
    CoverTerrain(works, rows, ridgeTrees);
}

} // namespace

void BuildTunnel(Works& works, const Tunnel& tunnel) {
    const Path line({tunnel.from, tunnel.to});
    const std::vector<Pose> rings = line.Spread(ringLength);
    // Dividing by the number of rings, not using ringLength itself, makes the sections add up to
    // the tunnel's length.
    for (const Pose ring : rings)
        LineBore(works, ring, line.Length() / rings.size());
    BuildPortal(works, tunnel, line.Start().TurnedRound());
    BuildPortal(works, tunnel, line.End());
    RaiseRidge(works, tunnel, line);
}

} // namespace city
