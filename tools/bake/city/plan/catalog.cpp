/*
 * Fills the catalog's shelves from YAML files, with a reader for each sort of entry. Entries refer
 * to one another by name, and the readers resolve those names to pointers at once, so a shelf has
 * to be full before another one looks into it. Props go a longer way: their model is built once
 * for each paint, split up by the names of its parts, and mapped onto the atlas.
 */
#include "bake/city/plan/catalog.h"

#include "bake/city/geometry/region.h"
#include "bake/models/language/model_library.h"
#include "engine/core/text.h"

#include <algorithm>

namespace city {
namespace {

using engine::Node;

Surface ReadSurface(const Node& entry) {
    entry.AllowKeys({"color", "grain", "onMap", "joints"});
    return {entry["color"].As<Color>(), entry["grain"].As<Grain>(), entry.Get("onMap", engine::colors::white),
            entry.Get("joints", 0.0f)};
}

FenceKind ReadFence(const Node& entry, const Shelf<Motif>& motifs) {
    entry.AllowKeys({"height", "thickness", "color", "motif"});
    return {entry["height"].As<float>(), entry.Get("thickness", 0.0f), entry.Get("color", engine::colors::white),
            &motifs[entry["motif"]]};
}

Style ReadStyle(const Node& entry, const Shelf<Motif>& motifs) {
    entry.AllowKeys({"width", "depth", "gap", "storeys", "colors", "fronts", "walls", "gableEnd", "roofs", "roofColors",
                     "roofing", "spill", "pitch", "awnings", "balconies", "chimneys", "dormers", "porches"});
    // Buildings choose from these lists, so an empty one would leave them nothing to choose.
    for (const char* list : {"colors", "fronts", "walls", "roofs", "roofColors"})
        if (entry[list].Items().empty())
            entry[list].Fail("the list needs an entry");

    // Designated fields have to follow the order in which Style declares them. One left out here
    // would silently keep its default, so a new key belongs both in AllowKeys and in this list.
    // The default width sets least and most alike, which fixes it at 10 metres.
    return {.width = entry.Get("width", Vec2(10)),
            .depth = entry.Get("depth", 10.0f),
            .gap = entry.Get("gap", 0.0f),
            .storeys = entry["storeys"].As<Vec2>(),
            .colors = entry["colors"].As<std::vector<Color>>(),
            .fronts = motifs.Several(entry, "fronts"),
            .walls = motifs.Several(entry, "walls"),
            .gableEnd = motifs.Optional(entry, "gableEnd"),
            .roofs = entry["roofs"].As<std::vector<Roof>>(),
            .roofColors = entry["roofColors"].As<std::vector<Color>>(),
            .roofing = motifs.Optional(entry, "roofing"),
            .spill = entry.Get("spill", 0.0f),
            .pitch = entry.Get("pitch", 0.7f),
            .awnings = entry.Get("awnings", 0.0f),
            .balconies = entry.Get("balconies", 0.0f),
            .chimneys = entry.Get("chimneys", 0.0f),
            .dormers = entry.Get("dormers", 0.0f),
            .porches = entry.Get("porches", 0.0f)};
}

/// Stretches a texture over the face, upright.
void FitTexture(bake::Face& face) {
    const Vec3 normal = face.Normal();
    // A level face has no upright, and its cross product with the up axis would shrink to almost
    // nothing, so it takes a fixed axis.
    const Vec3 right = std::abs(normal.y) > 0.99f ? engine::rightAxis : glm::cross(normal, engine::upAxis);
    const Vec3 down = glm::cross(normal, right);
    // On a slope the two directions are shorter than unit length, but dividing by the spread
    // cancels that. A wall 2 metres wide and 3 high gets coordinates from 0 to 1 both ways, with v
    // growing downwards.
    Area spread{Vec2(INFINITY), Vec2(-INFINITY)};
    for (bake::Vertex& corner : face.corners) {
        corner.uv = {glm::dot(corner.position, right), glm::dot(corner.position, down)};
        spread = {glm::min(spread.low, corner.uv), glm::max(spread.high, corner.uv)};
    }
    for (bake::Vertex& corner : face.corners)
        corner.uv = (corner.uv - spread.low) / spread.Size();
}

/// In the town's models a material is the name of a motif, which fills each face unless the model maps it itself.
bake::Mesh InAtlas(bake::Mesh mesh, const Shelf<Motif>& motifs) {
    // The underside that rests on the ground can't be seen. One corner is enough to test its
    // height, as a face that looks straight down is level.
    std::erase_if(mesh.faces, [](const bake::Face& face) {
        const bool liesOnTheGround = face.Normal().y < -0.99f && face.corners[0].position.y < 0.01f;
        return liesOnTheGround;
    });
    for (bake::Face& face : mesh.faces) {
        // Corners that all lie at 0 count as unmapped. Such a face in "Plain" keeps them, so the
        // whole of it takes its colour from the motif's top left corner.
        const bool isMapped =
            std::ranges::any_of(face.corners, [](const bake::Vertex& corner) { return corner.uv != Vec2(0); });
        if (!isMapped && face.material != "Plain")
            FitTexture(face);
        // Coordinates from 0 to 1 span all the repeats: with 4 by 3 of them, a corner at (1, 1)
        // becomes the spot (4, 3), the far end of the last repeat.
        const Motif& motif = motifs.Named(face.material);
        for (bake::Vertex& corner : face.corners)
            corner.uv = motif.Uv(corner.uv * Vec2(motif.repeats));
    }
    return mesh;
}

PropModel ToPropModel(const bake::Part& model, const Shelf<Motif>& motifs) {
    PropModel prop{InAtlas(model.mesh, motifs)};
    for (const bake::Part& part : model.children) {
        // Moved into the model's space first, so that InAtlas measures height from the model's
        // ground and not from the part's own origin.
        bake::Mesh mesh = InAtlas(part.Flattened().Transform(bake::Placement(part.position, part.rotation)), motifs);
        // "Near" has to be in lower case to match the enum. Parts for the same range are merged
        // into one mesh, while of a lamp just the position is kept.
        if (const std::optional<Range> range = engine::ParseEnum<Range>(engine::ToLower(part.name)))
            prop.extras[*range].Add(mesh);
        else if (part.name == "Solid")
            prop.solid.Add(mesh);
        else if (part.name.starts_with("Lamp"))
            prop.lamps.push_back(part.position);
        else
            throw engine::ContentError(model.name + ": a prop's parts are Near, Middle, Far, Solid and Lamp, not " +
                                       part.name);
    }
    return prop;
}

PropKind ReadProp(const Node& entry, bake::ModelLibrary& models, const Shelf<Motif>& motifs) {
    entry.AllowKeys({"model", "paints", "seenTo", "grows"});
    PropKind kind{.seenTo = entry.Get("seenTo", Range::near), .grows = entry.Get("grows", false)};
    const auto addVariant = [&](const Node& parameters) {
        kind.variants.push_back(ToPropModel(models.Build("town/kit/" + entry["model"].Text(), parameters), motifs));
    };

    // Without paints the model is built once, from empty parameters. With them, each paint gives
    // one variant, and there is no unpainted one besides.
    if (!entry.Find("paints")) {
        addVariant({});
        return kind;
    }
    for (const Node& paint : entry["paints"].OneOrMore()) {
        Node parameters = Node::Map();
        parameters.Set("paint", paint);
        addVariant(parameters);
    }
    return kind;
}

DistrictKind ReadDistrict(const Node& entry, const Catalog& catalog) {
    entry.AllowKeys({"ground", "paving", "pavement", "garden", "edgeLine", "crossings", "bunting", "roadSigns", "cars",
                     "treeSpacing", "styles", "gardenFences", "gardenProps", "lamps", "streetTrees", "furniture",
                     "trees"});
    return {.ground = &catalog.surfaces[entry["ground"]],
            .paving = &catalog.surfaces[entry["paving"]],
            .edgeLine = catalog.surfaces.Optional(entry, "edgeLine"),
            .pavement = entry["pavement"].As<float>(),
            .garden = entry.Get("garden", 0.0f),

            .crossings = entry.Get("crossings", false),
            .bunting = entry.Get("bunting", false),
            .treeSpacing = entry.Get("treeSpacing", 30.0f),
            .styles = catalog.styles.Several(entry, "styles"),
            .gardenFences = catalog.fences.Several(entry, "gardenFences"),
            .gardenProps = catalog.props.Several(entry, "gardenProps"),
            .lamps = catalog.props.Several(entry, "lamps"),
            .streetTrees = catalog.props.Several(entry, "streetTrees"),
            .furniture = catalog.props.Several(entry, "furniture"),
            .roadSigns = catalog.props.Several(entry, "roadSigns"),
            .cars = catalog.props.Several(entry, "cars"),
            .trees = catalog.props.Several(entry, "trees")};
}

} // namespace

// The catalog keeps a reference to the atlas's shelf, so the atlas has to outlive it.
Catalog::Catalog(const std::filesystem::path& contentFolder, const Atlas& atlas) : motifs(atlas.Motifs()) {
    const auto fill = [&](auto& shelf, const char* fileName, auto read) {
        const Node file = Node::ReadFile(contentFolder / "city/catalog" / fileName);
        for (const Node& entry : file.Entries())
            shelf.Add(entry.Key(), read(entry));
    };

    bake::ModelLibrary models(contentFolder / "models");
    fill(surfaces, "surfaces.yaml", ReadSurface);
    fill(letters, "letters.yaml", [](const Node& entry) { return entry.As<Letter>(); });
    fill(fences, "fences.yaml", [&](const Node& entry) { return ReadFence(entry, motifs); });
    fill(styles, "styles.yaml", [&](const Node& entry) { return ReadStyle(entry, motifs); });
    fill(props, "props.yaml", [&](const Node& entry) { return ReadProp(entry, models, motifs); });
    // Has to stay last, since a district looks up surfaces, fences, styles and props.
    fill(districts, "districts.yaml", [&](const Node& entry) { return ReadDistrict(entry, *this); });
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    // The iterator yields entries in no set order, so sorting them makes each run alike. It lists
    // subfolders without entering them, and throws if the folder can't be opened.
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    std::ranges::sort(files);
    return files;
}

} // namespace city
