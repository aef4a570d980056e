/*
 * Reads the shape that an entry describes and builds its mesh. ReadSolid looks for the first key
 * of its table that the entry has, passes that key's value and the whole entry to the matching
 * reader, then applies `taper` and sets the normals. ReadPrism is the other way in, used for
 * extrusions and for cuts, and gets its outline from ReadOutline. Options such as `sides` and
 * `bevel` are optional and have their defaults here.
 */
#include "bake/models/language/solids.h"

#include "bake/models/mesh/shapes.h"
#include "bake/models/mesh/surface.h"

namespace bake {

using namespace engine;

namespace {

constexpr int usualSides = 12;
// Neighbouring sides of an eight-sided pole meet at 360 / 8 = 45 degrees, below this limit, while
// those of a six-sided one meet at 60 and keep their edges.
constexpr float usualCrease = 56; // degrees: chamfers and eight-sided poles look round

int Sides(const Value& entry, int fallback = usualSides) {
    return entry.Count("sides", 3, fallback);
}

std::vector<Vec3> Points(const Value& list, size_t least) {
    std::vector<Vec3> points;
    for (const Value& point : list.Items(least))
        points.push_back(point.Triple());
    return points;
}

/// Turns a shape that was made about y to lie along the entry's axis.
Mesh LaidAlong(const Value& entry, Mesh mesh) {
    // Axis is the index, so the order must match its x, y, z: -90 about z takes y to x, and 90
    // about x takes y to z.
    const std::array<Vec3, 3> turns{{{0, 0, -90}, {0, 0, 0}, {90, 0, 0}}};
    return mesh.Turn(turns[size_t(entry.Source().Get("along", Axis::y))]);
}

Mesh ReadBox(const Value& box, const Value& entry) {
    // Two items are opposite corners; otherwise the value is a size about the origin. `[2, 1, 4]`
    // reaches from -1 to 1 in x, and `[[0, 0, 0], [2, 1, 4]]` is the same box centred at (1, 0.5,
    // 2).
    const bool byCorners = box.Source().IsList() && box.Items().size() == 2;
    const Vec3 to = byCorners ? box.Items()[1].Triple() : box.Triple() / 2.0f;
    const Vec3 from = byCorners ? box.Items()[0].Triple() : -to;
    return Box(to - from, entry.Number("bevel", 0), entry.Count("segments", 1, 1)).Move((from + to) / 2.0f);
}

Mesh ReadCylinder(const Value& cylinder, const Value& entry) {
    const Vec2 size = cylinder.Pair();
    return LaidAlong(entry, Cylinder(size.x, size.y, Sides(entry), entry.Number("bevel", 0)));
}

Mesh ReadSphere(const Value& radii, const Value& entry) {
    return Sphere(1, Sides(entry)).Scale(radii.Triple());
}

Mesh ReadLathe(const Value& points, const Value& entry) {
    std::vector<Vec2> profile;
    for (const Value& point : points.Items(2))
        profile.push_back(point.Pair());
    return LaidAlong(entry, Lathe(profile, Sides(entry)));
}

Mesh ReadTube(const Value& path, const Value& entry) {
    return Tube(Points(path, 2), entry["radius"].Number(), Sides(entry, 8));
}

Mesh ReadExtrusion(const Value& prism, const Value& entry) {
    prism.Source().AllowKeys({"rect", "circle", "outline", "round", "segments", "sides", "along", "span"});
    // The bevel is read beside `extrude`, not inside it.
    return Extrude(ReadPrism(prism), entry.Number("bevel", 0));
}

Mesh ReadLoft(const Value& list, const Value&) {
    std::vector<Ring> rings;
    for (const Value& ring : list.Items(2)) {
        rings.push_back(Points(ring, 3));
        // Comparing each ring with the first is enough to make them all equal in size.
        if (rings.back().size() != rings.front().size())
            ring.Source().Fail("every ring of a loft needs the same number of points");
    }
    return Loft(std::move(rings));
}

Mesh ReadHull(const Value& list, const Value& entry) {
    std::vector<HullLevel> levels;
    for (const Value& level : list.Items(2)) {
        const std::vector<float> numbers = level.Numbers(5, 6);
        // Numbers fills in 0 for a sixth number that is left out.
        levels.push_back({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]});
    }
    return Hull(levels, entry.Count("segments", 1, 3));
}

Mesh ReadPanel(const Value& size, const Value&) {
    return Panel(size.Pair());
}

Mesh ReadFace(const Value& points, const Value&) {
    return Mesh().AddFace(Points(points, 3));
}

Outline ReadOutline(const Value& entry) {
    if (const auto circle = entry.Find("circle")) {
        const Vec3 centreAndRadius = circle->Triple();
        return Circle(Vec2{centreAndRadius}, centreAndRadius.z, Sides(entry));
    }

    const float round = entry.Number("round", 0);
    Outline corners;
    std::vector<float> radii;
    if (const auto rect = entry.Find("rect")) {
        const std::vector<float> edges = rect->Numbers(4, 4);
        corners = Rectangle({edges[0], edges[1]}, {edges[2], edges[3]});
        radii.assign(corners.size(), round);
    } else {
        for (const Value& point : entry["outline"].Items(3)) {
            const std::vector<float> numbers = point.Numbers(2, 3);
            corners.emplace_back(numbers[0], numbers[1]);
            // Numbers pads with 0, so the items are counted to tell a missing radius, which takes
            // `round`, from a written 0, which keeps the corner sharp.
            radii.push_back(point.Items().size() == 3 ? numbers[2] : round);
        }
    }
    return CounterClockwise(RoundCorners(corners, radii, entry.Count("segments", 1, 2)));
}

} // namespace

std::optional<Mesh> ReadSolid(const Value& entry) {
    static constexpr std::pair<std::string_view, Mesh (*)(const Value&, const Value&)> readers[] = {
        {"box", ReadBox},     {"cylinder", ReadCylinder}, {"sphere", ReadSphere}, {"lathe", ReadLathe},
        {"tube", ReadTube},   {"extrude", ReadExtrusion}, {"loft", ReadLoft},     {"hull", ReadHull},
        {"panel", ReadPanel}, {"face", ReadFace}};

    // The order of the table decides when an entry names several shapes: `box` wins over
    // `cylinder`.
    for (const auto& [key, read] : readers)
        if (const auto shape = entry.Find(key)) {
            Mesh mesh = read(*shape, entry);
            if (const auto taper = entry.Find("taper"))
                Taper(mesh, taper->Pair());
            // Normals come after the taper, which changes the slopes. Sunk later moves corners
            // along them.
            SmoothNormals(mesh, entry.Number("smooth", usualCrease));
            return mesh;
        }
    return std::nullopt;
}

Prism ReadPrism(const Value& entry) {
    const Vec2 span = entry["span"].Pair();
    return {ReadOutline(entry), entry["along"].Source().As<Axis>(), span.x, span.y};
}

} // namespace bake
