#pragma once

#include "engine/scene/scene.h"

#include <boost/core/type_name.hpp>

/// An edit-time tool: collects every component of one class under a list of root objects, for the conditions beside it
/// to narrow down. The game never runs it.
class SceneObjectSelector : public engine::Component {
public:
    /// The kinds of thing an asset search can ask for.
    enum class AssetType {
        All,
        Scene,
        Model,
        Prefab,
        Script,
        AudioMixer,
        AudioClip,
        Mesh,
        Material,
        Shader,
        Texture,
        Sprite,
        Font,
        GUISkin,
        AnimationClip,
        RuntimeAnimatorController,
        PhysicMaterial
    };
    BOOST_DESCRIBE_NESTED_ENUM(AssetType, All, Scene, Model, Prefab, Script, AudioMixer, AudioClip, Mesh, Material,
                               Shader, Texture, Sprite, Font, GUISkin, AnimationClip, RuntimeAnimatorController,
                               PhysicMaterial)

    std::string targetTypeName = "Transform";
    std::vector<engine::Ref<engine::Component>> results;
    bool includeInactive = true;
    std::vector<engine::Ref<engine::Transform>> roots;

    void Reset();
    /// Fills `results` with the components of `targetTypeName` under each root in turn, depth first.
    void SearchType();

    // For the editor's scripts.

    /// "t:object" for All, else "t:" and the member's name.
    static std::string GetFilterStr(AssetType type);
    /// For a type's full name, such as "engine::Material".
    static std::string GetFilterStr(std::string_view typeName);
    template <class T>
    static std::string GetFilterStr() {
        return GetFilterStr(boost::core::type_name<T>());
    }
    static bool IsSubAssetType(AssetType type);
    /// False, with the failure logged, for a name that is no member.
    static bool IsSubAssetType(std::string_view typeName);
    template <class T>
    static bool IsSubAssetType() {
        return IsSubAssetType(boost::core::type_name<T>());
    }

    static engine::Vec3 CheckMinPosiiton(engine::Vec3 a, engine::Vec3 b);
    static engine::Vec3 CheckMaxPosiiton(engine::Vec3 a, engine::Vec3 b);
    /// The root or its nearest ancestor that holds the child; the root for no child; none past the top.
    static engine::Transform* GetRootParent(engine::Transform* root, const engine::Transform* child);
    /// True when the transform or one of its ancestors is in the list.
    static bool IsParentContain(const std::vector<engine::Ref<engine::Transform>>& list,
                                const engine::Transform* transform);
    /// "Road:3" with five children becomes "Road:5", and "a:b" with none "a:b:0".
    static void RenameWithChildCount(engine::SceneObject& object);
    /// The place of the ":" before a whole number that ends the text, or -1.
    static int indexOfCountId(std::string_view text);
    /// The last child for an odd number, the first for an even one; none without children.
    static engine::Transform* FirstOrLastChildren(const engine::Transform& transform, int number);
    /// Keeps the world pose.
    static void SetParent(engine::Transform& transform, engine::Transform* newParent);

private:
    void OnReset() override { Reset(); }

    DESCRIBE(SceneObjectSelector, Component, targetTypeName, results, includeInactive, roots, Reset, SearchType)
};
