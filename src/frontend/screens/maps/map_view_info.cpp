/*
 * Shows a map's name and picture, darkened to half brightness under a lock while the map is
 * locked.
 */
#include "frontend/screens/maps/map_view_info.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"

using namespace engine;

void MapViewInfo::Show(Asset<Texture> picture, std::string_view map, bool lockmap) {
    const Color lockedTint{0.5f, 0.5f, 0.5f, 1};

    name->text = map;
    view->sprite = std::move(picture);
    // White takes the tint off again when an open map follows a locked one.
    view->color = lockmap ? lockedTint : colors::white;
    lockImage->SetEnabled(lockmap);
}
