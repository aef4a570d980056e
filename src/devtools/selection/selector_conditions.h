#pragma once

#include "devtools/selection/selector_condition.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"
#include "engine/ui/text/typeface.h"

// The conditions that narrow a selection, each by one kind of test. A multi-material model stands in this engine as
// one MeshRenderer for each material, on one object: so the materials of a result are those of every MeshRenderer on
// its object, in order, and a mesh holder's parts are those renderers.

/// Keeps the objects that have, or lack, a component of a class.
class SelectorComponentCondition : public SelectorCondition {
public:
    std::string targetComponentName = "Collider";
    bool expectComponent = false;

    void Reset() override;
    void CullResult() override;

    DESCRIBE(SelectorComponentCondition, SelectorCondition, targetComponentName, expectComponent, CullResult)
};

/// Marks a selection; it tests nothing.
class SelectorEditorFlagCondition : public SelectorCondition {
    DESCRIBE(SelectorEditorFlagCondition, SelectorCondition)
};

/// Tests the sprite of UI images.
class SelectorImageCondition : public SelectorCondition {
public:
    std::vector<engine::Asset<engine::Texture>> exceptSprites;
    std::vector<engine::Asset<engine::Texture>> expectSprites;

    void Reset() override;
    void CullResult() override;

    DESCRIBE(SelectorImageCondition, SelectorCondition, exceptSprites, expectSprites, CullResult)
};

/// Tests the mesh that a mesh renderer draws, and how many parts its object has.
class SelectorMeshFilterCondition : public SelectorCondition {
public:
    std::vector<engine::Asset<engine::Mesh>> exceptMeshs;
    std::vector<engine::Asset<engine::Mesh>> expectMeshs;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;
    bool requireSingleSubMesh = false;
    bool requireMultiSubMesh = false;

    void Reset() override;
    void CullResult() override;

    DESCRIBE(SelectorMeshFilterCondition, SelectorCondition, exceptMeshs, expectMeshs, selfExceptWords, selfExpectWords,
             requireSingleSubMesh, requireMultiSubMesh, CullResult)
};

/// Tests the names of the objects and of their parents, whatever the letter case.
class SelectorNameCondition : public SelectorCondition {
public:
    std::vector<std::string> parentKeyWords;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;

    void CullResult() override;

    DESCRIBE(SelectorNameCondition, SelectorCondition, parentKeyWords, selfExceptWords, selfExpectWords, CullResult)
};

/// Tests the materials of renderers, and the textures and shaders of those materials.
class SelectorRendererCondition : public SelectorCondition {
public:
    std::vector<engine::Asset<engine::Material>> exceptMaterials;
    std::vector<engine::Asset<engine::Material>> expectMaterials;
    std::vector<engine::Asset<engine::Texture>> exceptTextures;
    std::vector<engine::Asset<engine::Texture>> expectTextures;
    std::vector<engine::Asset<engine::Shader>> exceptShaders;
    std::vector<engine::Asset<engine::Shader>> expectShaders;
    bool requireSingleMatetrial = false;
    bool requireMultiMatetrial = false;
    std::string texturePropertyName = "_MainTex";

    void Reset() override;
    void CullResult() override;

    /// The materials of a renderer result, in the order of the renderers on its object.
    static std::vector<engine::Asset<engine::Material>> MaterialsOf(const engine::Component& result);

    DESCRIBE(SelectorRendererCondition, SelectorCondition, exceptMaterials, expectMaterials, exceptTextures,
             expectTextures, exceptShaders, expectShaders, requireSingleMatetrial, requireMultiMatetrial,
             texturePropertyName, CullResult)
};

/// Tests the tags and layers of the objects.
class SelectorTagAndLayerCondition : public SelectorCondition {
public:
    std::vector<std::string> exceptTags;
    std::vector<std::string> expectTags;
    engine::LayerMask exceptLayers;
    engine::LayerMask expectLayers;

    void CullResult() override;

    DESCRIBE(SelectorTagAndLayerCondition, SelectorCondition, exceptTags, expectTags, exceptLayers, expectLayers,
             CullResult)
};

/// How a text's letters are drawn, as its typeface gives it.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
BOOST_DESCRIBE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

FontStyle StyleOf(engine::Typeface font);

/// Tests the typeface and style of labels.
class SelectorTextCondition : public SelectorCondition {
public:
    std::vector<engine::Typeface> exceptFonts;
    std::vector<engine::Typeface> expectFonts;
    std::vector<FontStyle> exceptFontsStyle;
    std::vector<FontStyle> expectFontsStyle;

    void Reset() override;
    void CullResult() override;

    DESCRIBE(SelectorTextCondition, SelectorCondition, exceptFonts, expectFonts, exceptFontsStyle, expectFontsStyle,
             CullResult)
};

/// Compares one value of each result's transform with a target. `flag` -1 keeps those below it, 1 those above, 0
/// those equal, and any other value none.
class SelectorTransformCondition : public SelectorCondition {
public:
    float targetValue = 0;
    int flag = 0;

    void CullTranformLocalPositionX() {
        CullBy([](const engine::Transform& each) { return each.LocalPosition().x; });
    }
    void CullTranformLocalPositionY() {
        CullBy([](const engine::Transform& each) { return each.LocalPosition().y; });
    }
    void CullTranformLocalPositionZ() {
        CullBy([](const engine::Transform& each) { return each.LocalPosition().z; });
    }
    // These compare the world angles, each in 0 to 360.
    void CullTranformLocalRotationX() {
        CullBy([](const engine::Transform& each) { return each.Angles().x; });
    }
    void CullTranformLocalRotationY() {
        CullBy([](const engine::Transform& each) { return each.Angles().y; });
    }
    void CullTranformLocalRotationZ() {
        CullBy([](const engine::Transform& each) { return each.Angles().z; });
    }
    void CullTranformLocalScaleX() {
        CullBy([](const engine::Transform& each) { return each.LocalScale().x; });
    }
    void CullTranformLocalScaleY() {
        CullBy([](const engine::Transform& each) { return each.LocalScale().y; });
    }
    void CullTranformLocalScaleZ() {
        CullBy([](const engine::Transform& each) { return each.LocalScale().z; });
    }

    static bool CompareFloat(float a, float b, int flag);

private:
    void CullBy(float (*valueOf)(const engine::Transform&));

    DESCRIBE(SelectorTransformCondition, SelectorCondition, targetValue, flag, CullTranformLocalPositionX,
             CullTranformLocalPositionY, CullTranformLocalPositionZ, CullTranformLocalRotationX,
             CullTranformLocalRotationY, CullTranformLocalRotationZ, CullTranformLocalScaleX, CullTranformLocalScaleY,
             CullTranformLocalScaleZ)
};
