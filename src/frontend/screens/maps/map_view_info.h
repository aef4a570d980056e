/*
 * Holds the parts of the large map view, which the chosen SceneButton finds in the scene and
 * fills.
 */
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {
class Graphic;
class Label;
class UiImage;
} // namespace engine

/// The large picture of the chosen map.
class MapViewInfo : public engine::Component {
public:
    engine::Ref<engine::Label> name;
    engine::Ref<engine::UiImage> view;
    engine::Ref<engine::Graphic> lockImage;

    // Sets all the parts together, so nothing is left over from the map shown before.
    void Show(engine::Asset<engine::Texture> picture, std::string_view map, bool lockmap);

    DESCRIBE(MapViewInfo, Component, name, view, lockImage)
};
