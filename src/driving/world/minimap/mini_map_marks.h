#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {
class UiImage;
}

/// A square of the map's picture, laid where its object stands when it is enabled.
class MiniMapKuai : public engine::Component {
public:
    float size = 130; // metres
    engine::Ref<engine::UiImage> inMiniMapUI;
    engine::Color uiColor = engine::colors::white;
    engine::Asset<engine::Texture> mapSprite;

private:
    void OnEnable() override;
    // The map may not have been there yet when this was enabled.
    void OnFirstFrame() override { OnEnable(); }
    void OnDisable() override;

    DESCRIBE(MiniMapKuai, Component, size, inMiniMapUI, uiColor, mapSprite)
};

/// A marker that follows its object over the map.
class MiniMapPoint : public engine::Component {
public:
    enum class MiniPointType { Player, Other };
    BOOST_DESCRIBE_NESTED_ENUM(MiniPointType, Player, Other)

    MiniPointType type = MiniPointType::Other;
    engine::Asset<engine::Texture> pointSptite;
    engine::Ref<engine::UiImage> inMiniMapUI;
    engine::Color uiColor = engine::colors::white;
    /// It waits at the map's edge while its object is beyond.
    bool alwaysShow = true;
    float width = 32;
    float height = 32;

private:
    void OnEnable() override;
    void OnFirstFrame() override { OnEnable(); }
    void OnDisable() override;

    DESCRIBE(MiniMapPoint, Component, type, pointSptite, inMiniMapUI, uiColor, alwaysShow, width, height)
};
