/*
 * Builds models from YAML files. Build calls Use, which sets up a file's parameters and calls
 * BuildEntry; that calls BuildContents, which goes back to BuildEntry for nested shapes and to Use
 * for other models. The finish is handed down on the way. Files are kept once read, and inUse is
 * the stack of models being built, which stops a model from using itself.
 */
#include "bake/models/language/model_library.h"

#include "bake/models/language/openings.h"
#include "bake/models/language/solids.h"

namespace bake {

using namespace engine;

namespace {

// Lives as long as the program, because EntryOrNothing returns it by reference.
const Node nothing;

const Node& EntryOrNothing(const Node& map, std::string_view key) {
    return map.Find(key) ? map[key] : nothing;
}

void CheckKeys(const Node& entry) {
    entry.AllowKeys({// what it is
                     "box", "cylinder", "sphere", "lathe", "tube", "extrude", "loft", "hull", "panel", "face", "shapes",
                     "use", "with", "params", "part", "active", "visibleTo",
                     // its form
                     "bevel", "segments", "sides", "radius", "along", "taper", "smooth", "cuts", "lining", "insideOut",
                     // its surface
                     "color", "material", "sunlight", "uv", "fade", "darken",
                     // its place
                     "at", "angles", "scale", "repeat", "mirror"});
}

/// Carries out `repeat`, then `mirror`.
void Multiply(Part& built, const Value& entry) {
    const auto repeat = entry.Find("repeat"), mirror = entry.Find("mirror");
    if ((repeat || mirror) && !built.children.empty())
        entry.Source().Fail("parts cannot be repeated or mirrored, as each needs a name of its own");

    if (repeat) {
        repeat->Source().AllowKeys({"count", "step", "turn"});
        const Mesh first = std::exchange(built.mesh, {});
        const Vec3 step = repeat->Triple("step", Vec3{0}), turn = repeat->Triple("turn", Vec3{0});
        // Copies are made from the first mesh and turned before they are moved, so errors do not
        // add up: with a step of 2, three stand at 0, 2 and 4. A count of 0 leaves no mesh.
        for (int i = 0, count = (*repeat)["count"].Count(0); i < count; ++i)
            built.mesh.Add(Mesh(first).Turn(turn * float(i)).Move(step * float(i)));
    }
    // An axis mirrors what is there so far: 3 repeats mirrored on two axes make 12.
    if (mirror)
        for (const Node& axis : mirror->Source().OneOrMore()) {
            Vec3 factors{1};
            factors[int(axis.As<Axis>())] = -1;
            built.mesh.Add(Mesh(built.mesh).Scale(factors));
        }
}

/// Puts the contents where the entry says: on a pivot of their own if it names a part.
Part Place(Part contents, const Value& entry) {
    const Vec3 position = entry.Triple("at", Vec3{0}), scale = entry.Triple("scale", Vec3{1});
    const Quat rotation = FromAngles(entry.Triple("angles", Vec3{0}));
    const auto name = entry.Find("part");
    if (!name) {
        contents.PlaceContents(position, rotation, scale);
        return contents;
    }

    // A named part keeps its position and rotation as its pivot, and its contents take on the
    // scale alone. It is returned as the child of an empty part, which is how Multiply knows to
    // refuse it.
    contents.PlaceContents(Vec3{0}, noRotation, scale);
    contents.name = name->Text();
    contents.position = position;
    contents.rotation = rotation;
    contents.active = entry.Flag("active", true);
    contents.visibleTo = entry.Number("visibleTo", 0);
    return {.children = {std::move(contents)}};
}

} // namespace

ModelLibrary::ModelLibrary(std::filesystem::path modelFolder) : folder(std::move(modelFolder)) {
    palette.Define(File(Node::Scalar("kit/palette")), palette);
}

Part ModelLibrary::Build(const std::string& path, const Node& parameters) {
    // An exception during a build skips the pop_back in Use, so leftovers are cleared here.
    inUse.clear();
    Part model = Use(Node::Scalar(path), parameters, palette, {});
    model.name = std::filesystem::path(path).filename();
    return model;
}

std::vector<std::filesystem::path> ModelLibrary::FilesRead() const {
    std::vector<std::filesystem::path> paths;
    for (const auto& file : files)
        paths.push_back(file.first);
    return paths;
}

// References into this cache, and the addresses in inUse, are held while further files are added,
// so its container must not move its elements.
const Node& ModelLibrary::File(const Node& path) {
    const std::filesystem::path file = folder / (path.Text() + ".yaml");
    if (const auto found = files.find(file); found != files.end())
        return found->second;
    if (exists(file))
        return files[file] = Node::ReadFile(file);

    std::vector<std::string> known;
    for (const auto& other : std::filesystem::recursive_directory_iterator(folder))
        known.push_back(other.path().lexically_relative(folder).replace_extension());
    path.FailUnknown("model", path.Text(), known);
}

Part ModelLibrary::Use(const Node& path, const Node& arguments, const Scope& user, const Finish& finish) {
    const Node& model = File(path);
    if (std::ranges::count(inUse, &model))
        path.Fail(fmt::format("\"{}\" uses itself", path.Text()));

    Scope scope(&user);
    const Node& defaults = EntryOrNothing(model, "params");
    scope.Define(defaults, scope);
    for (const Node& argument : arguments.Entries())
        if (!defaults.Find(argument.Key())) {
            std::vector<std::string> known;
            std::ranges::transform(defaults.Entries(), back_inserter(known), &Node::Key);
            argument.FailUnknown("parameter", argument.Key(), known);
        }
    // Arguments come after the defaults so that they can replace them. They are read in the user's
    // scope, where their names have the meaning the user gave them.
    scope.Define(arguments, user);

    // Pushed before BuildEntry, which takes inUse.back() for the top of the file, the one place
    // for params. Popped afterwards, so that a model can be used twice side by side.
    inUse.push_back(&model);
    Part built = BuildEntry({model, scope}, finish);
    inUse.pop_back();
    return built;
}

// The order of steps matters: decorating before placing measures the mesh in the entry's own
// coordinates, and multiplying last gives the copies the finished surface.
Part ModelLibrary::BuildEntry(const Value& entry, const Finish& inherited) {
    CheckKeys(entry.Source());
    if (const Node* params = entry.Source().Find("params"); params && &entry.Source() != inUse.back())
        params->Fail("params belong at the top of a file");
    const Finish finish = inherited.ChangedBy(entry);

    Part contents = BuildContents(entry, finish);
    Hollow(contents.mesh, entry, finish);
    if (entry.Flag("insideOut", false))
        contents.mesh.TurnInsideOut();
    Decorate(contents.mesh, entry, finish.material);

    Part built = Place(std::move(contents), entry);
    Multiply(built, entry);
    return built;
}

Part ModelLibrary::BuildContents(const Value& entry, const Finish& finish) {
    Part contents;
    // The entry's own solid is coated here; nested shapes and used models coat theirs with the
    // finish handed down. One entry may have a solid, `use` and `shapes` together.
    if (std::optional<Mesh> solid = ReadSolid(entry))
        contents.mesh = finish.Coat(std::move(*solid));
    if (const auto path = entry.Find("use"))
        contents.Absorb(Use(path->Source(), EntryOrNothing(entry.Source(), "with"), entry.Names(), finish));
    if (const auto shapes = entry.Find("shapes"))
        for (const Value& shape : shapes->Items())
            contents.Absorb(BuildEntry(shape, finish));
    return contents;
}

} // namespace bake
