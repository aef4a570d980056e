/*
 * Reports squares and point markers to the map when they are enabled. On disable a point is
 * withdrawn through the map, while a square destroys its own image and needs no map.
 */
#include "driving/world/minimap/mini_map_marks.h"

#include "driving/world/minimap/mini_map.h"
#include "engine/ui/graphics/ui_image.h"

void MiniMapKuai::OnEnable() {
    if (MiniMap::single)
        MiniMap::single->AddMapKuai(*this);
}

void MiniMapKuai::OnDisable() {
    if (const auto image = std::exchange(inMiniMapUI, nullptr))
        image->Object().Destroy();
}

void MiniMapPoint::OnEnable() {
    if (MiniMap::single)
        MiniMap::single->AddPoint(*this);
}

void MiniMapPoint::OnDisable() {
    if (MiniMap::single)
        MiniMap::single->RemovePoint(*this);
}
