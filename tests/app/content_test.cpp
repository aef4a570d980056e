#include "engine/render/material.h"
#include "support/engine_test.h"

using namespace engine;

// Bad content logs an error with its file and line, which fails these tests.
using Content = EngineTest;

TEST_F(Content, EveryTemplateLoads) {
    const std::vector<std::string> paths = Resources::List(Template::kind);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // These refer to objects of the templates that use them, and are loaded with those.
        if (Contains(path, "/parts/"))
            continue;
        EXPECT_NE(Specimen(Resources::Load<Template>(path)), nullptr) << path;
    }
}

TEST_F(Content, EveryMaterialLoads) {
    const std::vector<std::string> paths = Resources::List(Material::kind);
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
        EXPECT_NE(Resources::Load<Material>(path), nullptr) << path;
}

TEST_F(Content, EverySceneLoadsAndRuns) {
    for (int index = 0; index < Scenes::Count(); ++index) {
        Restart();
        Scenes::Load(Scenes::NameAt(index));
        Pass(0.5);
        EXPECT_EQ(Scenes::ActiveName(), Scenes::NameAt(index));
    }
}
