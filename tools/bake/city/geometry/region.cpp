/*
 * Keeps parts of the map as GEOS geometries and combines them through its C interface. What an
 * operation returns goes to the private constructor, which takes it over and boils it down to a
 * multipolygon, so the next operation can count on that form. A shape does not change once it is
 * made, which lets copies of a region share it. Triangles and Outlines lead back to plain points
 * by way of ToPath.
 */
#include "bake/city/geometry/region.h"

#include <geos_c.h>
#include <stdexcept>

namespace city {
namespace {

constexpr int piecesPerQuarterCircle = 5;

// GEOS must be set up before it is used; the local static does this once, even with several
// threads. Without message handlers a failure shows only in what a call returns.
void StartLibrary() {
    [[maybe_unused]] static const bool started = (initGEOS(nullptr, nullptr), true);
}

GEOSCoordSequence* ToSequence(const std::vector<Vec2>& points) {
    StartLibrary();
    GEOSCoordSequence* sequence = GEOSCoordSeq_create(points.size(), 2);
    for (size_t index = 0; index < points.size(); ++index)
        GEOSCoordSeq_setXY(sequence, index, points[index].x, points[index].y);
    return sequence;
}

// The copy is closed by repeating its first corner, as a GEOS ring demands: 4 corners become 5
// points. There must be at least one corner. The ring takes over the sequence and the polygon the
// ring, so only the polygon is left to free.
GEOSGeometry* ToPolygon(std::vector<Vec2> corners) {
    corners.push_back(corners.front());
    return GEOSGeom_createPolygon(GEOSGeom_createLinearRing(ToSequence(corners)), nullptr, 0);
}

GEOSGeometry* Gather(std::vector<GEOSGeometry*> pieces, GEOSGeomTypes type) {
    StartLibrary();
    return GEOSGeom_createCollection(type, pieces.data(), pieces.size());
}

// The pointers are borrowed and last only as long as the shape. Lines and points, which regions
// that merely touch have in common, are skipped.
std::vector<const GEOSGeometry*> PolygonsOf(const GEOSGeometry* shape) {
    std::vector<const GEOSGeometry*> polygons;
    for (int index = 0; index < GEOSGetNumGeometries(shape); ++index) {
        const GEOSGeometry* piece = GEOSGetGeometryN(shape, index);
        if (GEOSGeomTypeId(piece) == GEOS_POLYGON && !GEOSisEmpty(piece))
            polygons.push_back(piece);
    }
    return polygons;
}

Path ToPath(const GEOSGeometry* ring, bool clockwise) {
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq(ring);
    unsigned count = 0;
    GEOSCoordSeq_getSize(sequence, &count);
    std::vector<Vec2> points;
    for (unsigned index = 0; index < count; ++index) {
        glm::dvec2 point(0);
        GEOSCoordSeq_getXY(sequence, index, &point.x, &point.y);
        points.emplace_back(point);
    }

    char anticlockwise = 0;
    GEOSCoordSeq_isCCW(sequence, &anticlockwise);
    const Path path(std::move(points));
    // An anticlockwise ring is reversed when clockwise is wanted, and the other way round. The
    // path stays closed, its last point being its first.
    return bool(anticlockwise) == clockwise ? path.Reversed() : path;
}

} // namespace

Region::Region() : Region(Gather({}, GEOS_MULTIPOLYGON)) {}

Region::Region(const std::vector<Vec2>& corners) : Region(ToPolygon(corners)) {}

Region::Region(GEOSGeometry* made) {
    if (!made)
        throw std::runtime_error("an outline on the map crosses itself");
    std::vector<GEOSGeometry*> polygons;
    // The pieces belong to the geometry that is destroyed below, so the new collection needs
    // clones of its own.
    for (const GEOSGeometry* polygon : PolygonsOf(made))
        polygons.push_back(GEOSGeom_clone(polygon));
    GEOSGeom_destroy(made);
    shape.reset(Gather(std::move(polygons), GEOS_MULTIPOLYGON), GEOSGeom_destroy);
}

Region Region::Along(const Path& path, float width) {
    const std::shared_ptr<GEOSGeometry> line(GEOSGeom_createLineString(ToSequence(path.Points())), GEOSGeom_destroy);
    // The buffer reaches half the width to each side and beyond both ends: a straight path of 100
    // m with width 8 gives 108 m by 8 m.
    return Region(GEOSBufferWithStyle(line.get(), width / 2, 1, GEOSBUF_CAP_SQUARE, GEOSBUF_JOIN_MITRE, 2));
}

Region Region::UnionOf(const std::vector<Region>& regions) {
    std::vector<GEOSGeometry*> shapes;
    for (const Region& region : regions)
        shapes.push_back(GEOSGeom_clone(region.shape.get()));
    // Each shape is itself a multipolygon, which cannot lie within another one, hence the general
    // collection.
    const std::shared_ptr<GEOSGeometry> all(Gather(std::move(shapes), GEOS_GEOMETRYCOLLECTION), GEOSGeom_destroy);
    return Region(GEOSUnaryUnion(all.get()));
}

Region Region::operator|(const Region& other) const {
    return Region(GEOSUnion(shape.get(), other.shape.get()));
}

Region Region::operator&(const Region& other) const {
    return Region(GEOSIntersection(shape.get(), other.shape.get()));
}

Region Region::operator-(const Region& other) const {
    return Region(GEOSDifference(shape.get(), other.shape.get()));
}

Region Region::Grown(float margin) const {
    return Region(GEOSBuffer(shape.get(), margin, piecesPerQuarterCircle));
}

Region Region::Simplified(float tolerance) const {
    return Region(GEOSSimplify(shape.get(), tolerance));
}

bool Region::IsEmpty() const {
    return GEOSisEmpty(shape.get());
}

Area Region::Bounds() const {
    glm::dvec2 low(0), high(0);
    // An empty region has no extent, and the zeros stay.
    GEOSGeom_getExtent(shape.get(), &low.x, &low.y, &high.x, &high.y);
    return {low, high};
}

std::vector<std::array<Vec2, 3>> Region::Triangles() const {
    std::vector<std::array<Vec2, 3>> triangles;
    // Outlines turns the triangles clockwise. Each has a fourth point that repeats the first and
    // is left out.
    for (const Path& outline : Region(GEOSConstrainedDelaunayTriangulation(shape.get())).Outlines())
        triangles.push_back({outline.Points()[0], outline.Points()[1], outline.Points()[2]});
    return triangles;
}

std::vector<Path> Region::Outlines() const {
    std::vector<Path> outlines;
    for (const GEOSGeometry* polygon : PolygonsOf(shape.get())) {
        outlines.push_back(ToPath(GEOSGetExteriorRing(polygon), true));
        for (int hole = 0; hole < GEOSGetNumInteriorRings(polygon); ++hole)
            outlines.push_back(ToPath(GEOSGetInteriorRingN(polygon, hole), false));
    }
    return outlines;
}

} // namespace city
