#include "engine/render/draw_list.h"

namespace engine {

void DrawList::AddPolygon(const Asset<Texture>& texture, std::span<const FlatVertex> corners) {
    for (size_t last = 2; last < corners.size(); ++last) {
        if (batches.empty() || batches.back().texture != texture)
            batches.push_back({texture});
        vertices.insert(vertices.end(), {corners[0], corners[last - 1], corners[last]});
        batches.back().vertexCount += 3;
    }
}

void DrawList::AddRectangle(const Asset<Texture>& texture, Vec2 lowerLeft, Vec2 upperRight, Color color) {
    const PackedColor packed = Pack(color);
    const FlatVertex corners[] = {{lowerLeft, {0, 1}, packed},
                                  {{lowerLeft.x, upperRight.y}, {0, 0}, packed},
                                  {upperRight, {1, 0}, packed},
                                  {{upperRight.x, lowerLeft.y}, {1, 1}, packed}};
    AddPolygon(texture, corners);
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
}

} // namespace engine
