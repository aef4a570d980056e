/*
 * Builds, changes and measures loose faces. Each face owns its corners, so a point shared by three
 * faces is stored three times and an edit has to visit every copy. The edits work in place and
 * return the mesh, so that calls can be chained. Turn and Scale go through Transform, which keeps
 * normals and corner order in step with the positions.
 */
#include "bake/models/mesh/mesh.h"

#include <algorithm>

namespace bake {

using namespace engine;

Vertex Blend(const Vertex& from, const Vertex& to, float share) {
    return {mix(from.position, to.position, share), mix(from.normal, to.normal, share), mix(from.uv, to.uv, share),
            engine::Blend(from.color, to.color, share)};
}

// Sums a fan of triangles around the first corner. Each cross product is twice a triangle's area,
// hence the half: a unit square gives (1 + 1) / 2 = 1. Fewer than three corners give zero.
Vec3 Face::AreaNormal() const {
    Vec3 sum{0};
    for (size_t i = 2; i < corners.size(); ++i)
        sum += cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum / 2.0f;
}

// The bounds start inside out, so the first point sets both ends.
void Bounds::Include(Vec3 point) {
    low = min(low, point);
    high = max(high, point);
}

bool Bounds::Reaches(Vec3 point, float margin) const {
    return all(greaterThanEqual(point, low - margin)) && all(lessThanEqual(point, high + margin));
}

Mesh& Mesh::AddFace(const std::vector<Vec3>& points) {
    constexpr float samePoint = 1e-5f;    // metres
    constexpr float smallestArea = 1e-9f; // square metres

    Face face;
    // Of a run of equal points the last one stays. The index wraps, so a final point that repeats
    // the first is dropped as well.
    for (size_t i = 0; i < points.size(); ++i)
        if (distance(points[i], points[(i + 1) % points.size()]) > samePoint)
            face.corners.push_back({points[i]});

    const Vec3 areaNormal = face.AreaNormal();
    if (length(areaNormal) < smallestArea)
        return *this;
    for (Vertex& corner : face.corners)
        corner.normal = normalize(areaNormal);
    faces.push_back(std::move(face));
    return *this;
}

Mesh& Mesh::Add(Mesh other) {
    std::ranges::move(other.faces, std::back_inserter(faces));
    return *this;
}

Mesh& Mesh::Transform(const Mat4& matrix) {
    // Plain multiplication would tilt normals under uneven scaling. Doubling x turns the normal
    // (1, 1, 0) into the direction of (0.5, 1, 0), which is still square to the stretched surface.
    // The matrix must have an inverse, so no scale factor may be 0.
    const glm::mat3 forNormals = transpose(inverse(glm::mat3(matrix)));
    ForEachVertex([&](Vertex& vertex) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Direction(forNormals * vertex.normal);
    });
    // A mirroring matrix reverses the way corners run round a face; reversing them again makes
    // AreaNormal agree with the stored normals.
    if (determinant(matrix) < 0)
        for (Face& face : faces)
            std::ranges::reverse(face.corners);
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    ForEachVertex([&](Vertex& vertex) { vertex.position += offset; });
    return *this;
}

Mesh& Mesh::Turn(Vec3 degrees) {
    return Transform(mat4_cast(FromAngles(degrees)));
}

Mesh& Mesh::Scale(Vec3 factors) {
    return Transform(Placement(Vec3{0}, noRotation, factors));
}

Mesh& Mesh::TurnInsideOut() {
    for (Face& face : faces)
        std::ranges::reverse(face.corners);
    ForEachVertex([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    return *this;
}

Mesh& Mesh::Paint(Color color) {
    ForEachVertex([&](Vertex& vertex) { vertex.color = color; });
    return *this;
}

Mesh& Mesh::SetMaterial(const std::string& material) {
    for (Face& face : faces)
        face.material = material;
    return *this;
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const Face& face : faces)
        for (const Vertex& corner : face.corners)
            bounds.Include(corner.position);
    return bounds;
}

// Matches what the writer makes of a face: a pentagon counts as 3. It relies on each face having
// at least three corners.
int Mesh::TriangleCount() const {
    int count = 0;
    for (const Face& face : faces)
        count += int(face.corners.size()) - 2;
    return count;
}

// Scaling the columns of the rotation applies the scale first, along the unturned axes.
Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat4 turn = mat4_cast(rotation);
    return {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z, Vec4(position, 1)};
}

} // namespace bake
