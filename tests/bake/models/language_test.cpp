/*
 * Checks the YAML language that describes models: its expressions, the placing of its parts and
 * its error messages. The fixture writes a palette and a post into a temporary folder, and `Build`
 * adds the text under test beside them as "model", so that a test can use kit/post. Results are
 * read as a mesh, as a baked template or as an error.
 */
#include "bake/models/language/model_library.h"
#include "bake/models/language/model_template.h"
#include "support/folders.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using engine::Node;
using testing::HasSubstr;

class ModelLanguage : public testing::Test {
protected:
    ModelLanguage() {
        Write("kit/palette", "red: '#FF0000'");
        // Raising the box by half its height puts its foot at 0 for any height.
        Write("kit/post",
              "{params: {height: 1, paint: red}, box: [0.2, height, 0.2], at: [0, height/2, 0], color: paint}");
    }

    void Write(const std::string& path, std::string_view yaml) { folder.Write(path + ".yaml", yaml); }

    // Takes a new library each time, so nothing read for an earlier text can be reused.
    Part Build(std::string_view yaml) {
        Write("model", yaml);
        return ModelLibrary(folder.path).Build("model");
    }

    TemporaryFolder folder;
};

TEST_F(ModelLanguage, ArgumentsAreWorkedOutWhereTheyAreWritten) {
    // `height` within `with` is the model's own 3, not the post's default of 1, so the post
    // becomes -(1 - 3) * 2 + 1 = 5 high.
    const Part model = Build(R"(
        params: {height: 3}
        use: kit/post
        with: {height: -(1 - height) * 2 + 1, paint: red * 0.5}
        at: [1, 0, 0]
        repeat: {count: 3, step: [1, 0, 0]}
        mirror: x)");

    // Three copies, doubled by the mirror, with 12 triangles for each box.
    EXPECT_EQ(model.mesh.TriangleCount(), 6 * 12);
    // The copies stand at x = 1, 2 and 3 and their mirror images at -1 to -3. With half a post on
    // either side the width is 2 * 3.1 = 6.2.
    EXPECT_LT(distance(model.mesh.Measure().Size(), Vec3{6.2f, 5, 0.2f}), 1e-5f);
    EXPECT_EQ(model.mesh.faces[0].corners[0].color, (Color{0.5f, 0, 0, 1}));
}

TEST_F(ModelLanguage, PartsBecomeObjectsThatPivotWhereTheyArePlaced) {
    const Part model = Build(R"(
        angles: [0, 90, 0]
        shapes:
          - part: Arm
            at: [0, 0, 2]
            shapes: [{box: 1}, {box: 1, material: Glass}, {part: Tip, active: false}])");
    const ModelTemplate baked = ModelTemplate::From(model, "props/model");
    const Node& arm = baked.root["children"].Items()[0];

    // The quarter turn about y carries (0, 0, 2) to (2, 0, 0).
    EXPECT_LT(distance(arm["position"].As<Vec3>(), Vec3{2, 0, 0}), 1e-5f);
    EXPECT_NEAR(arm["angles"].As<Vec3>().y, 90, 1e-3f);
    // The two boxes differ in material, so each has a renderer and a mesh of its own; this is the
    // second.
    EXPECT_EQ(arm["components"]["MeshRenderer"].Items()[1].ToYaml(), "mesh: props/model#Arm.2\nmaterial: Glass\n");
    EXPECT_EQ(arm["children"].Items()[0].ToYaml(), "name: Tip\nactive: False\n");
    // The mesh stays centred on the arm's pivot, and only `Flattened` moves it to its place.
    EXPECT_EQ(baked.meshes.at(1).mesh.Measure().Centre(), Vec3{0});
    EXPECT_LT(distance(model.Flattened().Measure().Centre(), Vec3{2, 0, 0}), 1e-5f);
}

TEST_F(ModelLanguage, MistakesAreReportedWithTheirLine) {
    // The first four are misspelt names, and the hint is the right name that the message must
    // offer. "use: model" refers to itself because `Build` saves the text under that name.
    const std::pair<const char*, const char*> cases[] = {{"boxx: 1", "box"},
                                                         {"use: kit/pots", "kit/post"},
                                                         {"{use: kit/post, with: {hieght: 2}}", "height"},
                                                         {"{box: 1, color: rde}", "red"},
                                                         {"box: 2 * (1", "does not give a number"},
                                                         {"{params: {a: b + 1, b: a}, box: a}", "defined by itself"},
                                                         {"use: model", "uses itself"},
                                                         {"{part: Arm, mirror: x}", "name of its own"}};

    for (const auto& [yaml, hint] : cases)
        EXPECT_THAT([&] { Build(std::string("\n") + yaml); },
                    testing::ThrowsMessage<engine::ContentError>(AllOf(HasSubstr("model.yaml:2:"), HasSubstr(hint))));
}

} // namespace
} // namespace bake
