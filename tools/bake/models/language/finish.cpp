/*
 * Works out an entry's colour, sunlight and material and puts them on a mesh, then carries out its
 * texture mapping, fade and corner darkening. ChangedBy keeps what the entry leaves out, Coat
 * writes the result into a mesh, and Decorate changes the mesh in place.
 */
#include "bake/models/language/finish.h"

#include "bake/models/mesh/surface.h"

namespace bake {

using namespace engine;

namespace {

// Reads the mapping once and returns a function to run on the faces. The function captures by
// value, since it outlives the locals here. `seenFrom` decides between two forms, each with its
// own keys.
std::function<void(Face&)> ReadMapping(const Value& uv, const Bounds& bounds) {
    if (const Node* side = uv.Source().Find("seenFrom")) {
        uv.Source().AllowKeys({"seenFrom", "area"});
        const std::vector<float> edges = uv.Find("area") ? uv["area"].Numbers(4, 4) : std::vector<float>{0, 0, 1, 1};
        const Vec4 area{edges[0], edges[1], edges[2], edges[3]};
        return [=, seenFrom = side->As<Side>()](Face& face) { MapToArea(face, bounds, seenFrom, area); };
    }

    uv.Source().AllowKeys({"sheet", "right", "left", "top", "bottom", "front", "back"});
    Sheet sheet{uv["sheet"].Pair()};
    for (size_t side = 0; side < sheet.origins.size(); ++side)
        if (const auto origin = uv.Find(ToText(Side(side))))
            sheet.origins[side] = origin->Pair();
    return [=](Face& face) { MapToSheet(face, sheet); };
}

} // namespace

Finish Finish::ChangedBy(const Value& entry) const {
    return {entry.Find("color") ? entry["color"].Colour() : color, entry.Number("sunlight", sunlight),
            entry.Find("material") ? entry["material"].Text() : material};
}

Mesh Finish::Coat(Mesh mesh) const {
    // Sunlight travels in the alpha channel, so an alpha of the colour's own is lost.
    mesh.Paint(color.WithAlpha(sunlight)).SetMaterial(material);
    return mesh;
}

void Decorate(Mesh& mesh, const Value& entry, const std::string& material) {
    if (const auto uv = entry.Find("uv")) {
        // The bounds are those of the whole mesh, even though faces of other materials are then
        // passed over and keep their coordinates.
        const auto map = ReadMapping(*uv, mesh.Measure());
        for (Face& face : mesh.faces)
            if (face.material == material)
                map(face);
    }
    if (const auto fade = entry.Find("fade")) {
        fade->Source().AllowKeys({"color", "from", "to"});
        Fade(mesh, (*fade)["color"].Colour(), (*fade)["from"].Number(), (*fade)["to"].Number());
    }
    if (const auto darken = entry.Find("darken")) {
        darken->Source().AllowKeys({"reach", "strength"});
        DarkenCorners(mesh, (*darken)["reach"].Number(), darken->Number("strength", 0.5f));
    }
}

} // namespace bake
