/*
 * Each condition here narrows the selector's results by its own properties, such as sprites,
 * meshes, names, materials, tags or fonts. A Reset first links the selector and then, where the
 * test needs one class, sets the class to search for. CullResult takes the live results and
 * applies its tests one after another, so a result must pass them all to stay. Within one except
 * list a single match is enough to drop a result, and within one expect list a single match is
 * enough to keep it. The transform condition has no CullResult and filters through CullBy instead.
 */
#include "devtools/selection/selector_conditions.h"

#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/objects/extensity_method.h"

using namespace engine;
using ExtensityMethodLibrary::ExtensityMethod;

namespace {

template <class T>
bool SameAsset(const Asset<T>& a, const Asset<T>& b) {
    // Two separate copies of an asset still match when they were loaded from the same path. Assets
    // without a path match only by the plain comparison, so that unnamed ones are not all taken
    // for one another.
    return a == b || (a && b && !a->path.empty() && a->path == b->path);
}

std::vector<MeshRenderer*> PartsOf(const Component& result) {
    return result.Object().GetAll<MeshRenderer>();
}

// Only the first renderer on the object counts, even when the result is a later one. An object
// without renderers gives null.
Asset<Mesh> SharedMesh(const Component& result) {
    const std::vector<MeshRenderer*> parts = PartsOf(result);
    return parts.empty() ? nullptr : parts.front()->mesh;
}

} // namespace

void SelectorComponentCondition::Reset() {
    // The base has to run first: it finds the selector that Select then writes to. The other
    // Resets here keep the same order.
    SelectorCondition::Reset();
    Select("Transform");
}

void SelectorComponentCondition::CullResult() {
    Results* results = LiveResults();
    if (!results)
        return;
    const ClassInfo* wanted = ClassInfo::Named(targetComponentName);
    Drop(*results, [&](Component& each) {
        // If no class is found for the name, `has` is false for every result: expecting the
        // component then empties the list, and not expecting it leaves the list as it was.
        const bool has = wanted && each.Object().Get(*wanted);
        return has != expectComponent;
    });
}

void SelectorImageCondition::Reset() {
    SelectorCondition::Reset();
    Select("UiImage");
}

void SelectorImageCondition::CullResult() {
    Results* results = LiveResults();
    if (!results)
        return;
    // A result that is not a UiImage matches no sprite, so it passes the except list but is
    // dropped by any expect list that is not empty.
    const auto hasSprite = [](Component& each, const Asset<Texture>& sprite) {
        const auto* image = dynamic_cast<const UiImage*>(&each);
        return image && SameAsset(image->sprite, sprite);
    };
    Except(*results, exceptSprites, hasSprite);
    Expect(*results, expectSprites, hasSprite);
}

void SelectorMeshFilterCondition::Reset() {
    SelectorCondition::Reset();
    Select("MeshRenderer");
}

void SelectorMeshFilterCondition::CullResult() {
    Results* results = LiveResults();
    if (!results)
        return;
    // The count belongs to the object, not to the single result. If an object has three renderers
    // and all three are results, each counts 3: requiring a single part drops them all, and
    // requiring several keeps them all.
    CountParts(*results, requireSingleSubMesh, requireMultiSubMesh,
               [](Component& each) { return static_cast<int>(PartsOf(each).size()); });

    const auto drawsMesh = [](Component& each, const Asset<Mesh>& mesh) { return SameAsset(SharedMesh(each), mesh); };
    Except(*results, exceptMeshs, drawsMesh);
    Expect(*results, expectMeshs, drawsMesh);

    // The words are looked for in the mesh's path, with letter case respected. A result without a
    // mesh gives an empty text, which only an empty word in the expect list can match.
    const auto meshName = [](Component& each) {
        const Asset<Mesh> mesh = SharedMesh(each);
        return mesh ? mesh->path : std::string();
    };
    ExceptWords(*results, selfExceptWords, meshName);
    ExpectWords(*results, selfExpectWords, meshName);
}

void SelectorNameCondition::CullResult() {
    Results* results = LiveResults();
    if (!results)
        return;
    if (!parentKeyWords.empty())
        Drop(*results, [&](Component& each) {
            const SceneObject* parent = each.Object().Parent();
            // An object at the top of the scene has no parent name to test, so it stays whatever
            // the key words are.
            if (!parent)
                return false;
            const std::string parentName = ToUpper(parent->name);
            return std::ranges::none_of(parentKeyWords, [&](const std::string& word) {
                return parentName.find(ToUpper(word)) != std::string::npos;
            });
        });

    // The words are raised to upper case in copies, so the lists shown in the editor keep the case
    // they were typed in.
    std::vector<std::string> exceptWords = selfExceptWords;
    std::vector<std::string> expectWords = selfExpectWords;
    std::ranges::for_each(exceptWords, [](std::string& word) { word = ToUpper(word); });
    std::ranges::for_each(expectWords, [](std::string& word) { word = ToUpper(word); });
    const auto name = [](Component& each) { return ToUpper(each.Object().name); };
    ExceptWords(*results, exceptWords, name);
    ExpectWords(*results, expectWords, name);
}

void SelectorRendererCondition::Reset() {
    SelectorCondition::Reset();
    Select("Renderer");
}

// Adds one entry for each renderer, null materials included, so the size equals the number of
// renderers and can serve as the part count in CullResult.
std::vector<Asset<Material>> SelectorRendererCondition::MaterialsOf(const Component& result) {
    std::vector<Asset<Material>> materials;
    for (const MeshRenderer* part : PartsOf(result))
        materials.push_back(part->material);
    return materials;
}

void SelectorRendererCondition::CullResult() {
    Results* results = LiveResults();
    if (!results)
        return;
    CountParts(*results, requireSingleMatetrial, requireMultiMatetrial,
               [](Component& each) { return static_cast<int>(MaterialsOf(each).size()); });

    // One fitting material is enough for the whole result. With materials A and B on an object, an
    // except list of B drops it, while an expect list of A and C keeps it.
    const auto anyMaterial = [](Component& each, auto test) { return std::ranges::any_of(MaterialsOf(each), test); };
    const auto usesMaterial = [&](Component& each, const Asset<Material>& wanted) {
        return anyMaterial(each, [&](const Asset<Material>& material) { return SameAsset(material, wanted); });
    };
    Except(*results, exceptMaterials, usesMaterial);
    Expect(*results, expectMaterials, usesMaterial);

    const auto usesTexture = [&](Component& each, const Asset<Texture>& wanted) {
        return anyMaterial(each, [&](const Asset<Material>& material) {
            // A renderer may have no material, so the pointer is tested before its texture is
            // asked for.
            return material && SameAsset(material->GetTexture(texturePropertyName), wanted);
        });
    };
    Except(*results, exceptTextures, usesTexture);
    Expect(*results, expectTextures, usesTexture);

    const auto usesShader = [&](Component& each, const Asset<Shader>& wanted) {
        return anyMaterial(each, [&](const Asset<Material>& material) {
            return material && SameAsset(material->GetShader(), wanted);
        });
    };
    Except(*results, exceptShaders, usesShader);
    Expect(*results, expectShaders, usesShader);
}

void SelectorTagAndLayerCondition::CullResult() {
    Results* results = LiveResults();
    if (!results)
        return;
    // Tags are compared as parts of words, with letter case respected: the entry "Player" also
    // matches the tag "PlayerSpawn".
    const auto tag = [](Component& each) { return each.Object().tag; };
    ExceptWords(*results, exceptTags, tag);
    ExpectWords(*results, expectTags, tag);

    const auto inMask = [](Component& each, LayerMask mask) {
        return ExtensityMethod::IsInLayerMask(each.Object(), mask);
    };
    // A mask with no bits set means that no layers were chosen, and turns its test off. Without
    // this check on the expect mask, a condition left at no layers would still test every object.
    if (exceptLayers.bits != 0)
        Drop(*results, [&](Component& each) { return inMask(each, exceptLayers); });
    if (expectLayers.bits != 0)
        Drop(*results, [&](Component& each) { return !inMask(each, expectLayers); });
}

// Gives only Normal or Bold, so an Italic or BoldAndItalic entry in the style lists matches no
// label.
FontStyle StyleOf(Typeface font) {
    return font == Typeface::Bold || font == Typeface::Heavy ? FontStyle::Bold : FontStyle::Normal;
}

void SelectorTextCondition::Reset() {
    SelectorCondition::Reset();
    Select("Label");
}

void SelectorTextCondition::CullResult() {
    Results* results = LiveResults();
    if (!results)
        return;
    const auto hasFont = [](Component& each, Typeface font) {
        const auto* label = dynamic_cast<const Label*>(&each);
        return label && label->font == font;
    };
    Except(*results, exceptFonts, hasFont);
    Expect(*results, expectFonts, hasFont);

    const auto hasStyle = [](Component& each, FontStyle style) {
        const auto* label = dynamic_cast<const Label*>(&each);
        return label && StyleOf(label->font) == style;
    };
    Except(*results, exceptFontsStyle, hasStyle);
    // Written out rather than left to Expect, because the outcome differs for a result that is not
    // a Label: here it stays, whereas Expect would drop it, as the font list above does.
    if (!expectFontsStyle.empty())
        Drop(*results, [&](Component& each) {
            const auto* label = dynamic_cast<const Label*>(&each);
            return label && std::ranges::count(expectFontsStyle, StyleOf(label->font)) == 0;
        });
}

// Equality is exact, with no tolerance, so flag 0 suits values that were set rather than computed.
// An unknown flag is false for every pair, which makes CullBy remove everything.
bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
    switch (flag) {
    case 0:
        return a == b;
    case 1:
        return a > b;
    case -1:
        return a < b;
    default:
        return false;
    }
}

// Erases what fails the comparison. With a target of 2 and flag 1, the values 1, 2 and 3 leave
// only the 3. The value comes from a plain function pointer, so the lambdas passed in cannot
// capture anything.
void SelectorTransformCondition::CullBy(float (*valueOf)(const Transform&)) {
    if (!targetSelector)
        return;
    // Missing entries are not removed first: they are passed over and stay, unless the flag keeps nothing.
    const bool keepsSome = flag >= -1 && flag <= 1;
    std::erase_if(targetSelector->results, [&](const Ref<Component>& each) {
        if (!each)
            return !keepsSome;
        return !CompareFloat(valueOf(each->Pose()), targetValue, flag);
    });
}
