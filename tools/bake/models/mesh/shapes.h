#pragma once

#include "bake/models/mesh/outline.h"

// Every shape comes white and flat-shaded, facing outwards; SmoothNormals rounds it.
namespace bake {

using Ring = std::vector<Vec3>;

/// A skin over rings that all have the same number of points, closed at both ends unless `open`.
Mesh Loft(std::vector<Ring> rings, bool open = false);

/// Centred on the origin. A bevel of one segment is a chamfer; more make it round.
Mesh Box(Vec3 size, float bevel = 0, int segments = 1);
/// The outline may be concave. The bevel runs around both ends.
Mesh Extrude(Prism prism, float bevel = 0);
/// A profile of (radius, height) points spun about y. Its outside is on the right of someone who follows the points.
Mesh Lathe(const std::vector<Vec2>& profile, int sides);
/// Upright, centred on the origin.
Mesh Cylinder(float radius, float height, int sides, float bevel = 0);
Mesh Sphere(float radius, int sides);
/// A pipe along the path; it is an endless one when the path ends where it began.
Mesh Tube(const std::vector<Vec3>& path, float radius, int sides);
/// One face in the xy plane, centred, seen from -z.
Mesh Panel(Vec2 size);

/// The plan of a body at one height: a rectangle with round corners, centred in x.
struct HullLevel {
    float height = 0;
    float width = 0;
    float back = 0; // z
    float front = 0;
    float cornerRadius = 0;
    float bow = 0; // how far the front's corners lie behind its middle
};

/// A body such as a vehicle's, through its plans from the lowest to the highest.
Mesh Hull(const std::vector<HullLevel>& levels, int cornerSegments);

/// Narrows the mesh towards its top, where x and z are multiplied by the two factors.
void Taper(Mesh& mesh, Vec2 atTop);

} // namespace bake
