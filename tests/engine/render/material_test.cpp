/*
 * Checks loading and sharing of materials and the messages for faulty ones. Each test writes small
 * content files, loads them through renderers or Resources, and collects the expected error with
 * TakeError.
 */
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

using namespace engine;

using Materials = EngineTest;

TEST_F(Materials, ARenderersOwnCopyLeavesTheSharedOneAlone) {
    WriteContent("materials/Sign.yaml", "{shader: unlit, _Color: red, _MainTex: {texture: none, offset: [0.5, 0]}}");
    auto& first = Make<MeshRenderer>("components: {MeshRenderer: {material: Sign}}");
    auto& second = Make<MeshRenderer>("components: {MeshRenderer: {material: Sign}}");
    ASSERT_EQ(first.material, second.material);

    // This also puts the copy in place of the shared material on that renderer, so a second call
    // returns the same copy and the other renderer stays red.
    const Asset<Material> own = first.OwnMaterial();
    own->SetColor("_Color", colors::blue);

    EXPECT_EQ(first.OwnMaterial(), own);
    EXPECT_EQ(first.material->GetColor("_Color"), colors::blue);
    EXPECT_EQ(first.material->GetTextureOffset("_MainTex"), Vec2(0.5f, 0));
    EXPECT_EQ(second.material->GetColor("_Color"), colors::red);
    // A cloned object must not write into the original's copy, so it gets one of its own.
    EXPECT_NE(Clone(first.Object()).Get<MeshRenderer>()->OwnMaterial(), own);
}

TEST_F(Materials, MistakesAreReportedWithTheNearestName) {
    // Each entry has one misspelt word, in a key, a shader name or a value, and the error has to
    // suggest the right one.
    for (auto [name, yaml, wanted] :
         {std::tuple{"A", "shader: paint\nglosss: 1", "\"gloss\""}, std::tuple{"B", "shader: pant", "paint"},
          std::tuple{"C", "shader: lit\nblend: alfa", "alpha"}}) {
        WriteContent(fmt::format("materials/{}.yaml", name), yaml);
        EXPECT_FALSE(Resources::Load<Material>(name));
        EXPECT_TRUE(TakeError(wanted));
    }
}

TEST_F(Materials, AShaderThatIncludesItselfIsAnErrorAndNoHang) {
    WriteContent("shaders/loop.glsl", "// First line.\n#include \"loop\"\n");
    EXPECT_FALSE(Resources::Load<Shader>("loop"));
    // The error must name the line of the include, which is why the file starts with a comment
    // line.
    EXPECT_TRUE(TakeError("loop.glsl:2"));
}
