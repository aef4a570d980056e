#include "engine/ui/layout/layout_groups.h"

#include "engine/ui/graphics/label.h"

#include <numeric>

namespace engine {
namespace {

float Extent(const std::vector<float>& cells, float spacing) {
    return std::accumulate(cells.begin(), cells.end(), 0.0f) + spacing * std::max<float>(0, cells.size() - 1.0f);
}

} // namespace

void LayoutGroup::Arrange() {
    const std::vector<UiRect*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = std::clamp(Columns(count), 1, std::max(count, 1));

    std::vector<float> widths(columns);
    std::vector<float> heights((count + columns - 1) / columns);
    for (int index = 0; index < count; ++index) {
        const Vec2 size = SizeOf(*members[index]);
        members[index]->SetSize(size);
        widths[index % columns] = std::max(widths[index % columns], size.x);
        heights[index / columns] = std::max(heights[index / columns], size.y);
    }

    const Vec2 extent{Extent(widths, spacing.x), Extent(heights, spacing.y)};
    UiRect& rectangle = Object().GetOrAdd<UiRect>();
    if (fitWidth)
        rectangle.SetWidth(extent.x + padding.Total().x);
    if (fitHeight)
        rectangle.SetHeight(extent.y + padding.Total().y);

    const Rect room = padding.Inside(rectangle.Area());
    const Vec2 topLeft = room.min + (room.Size() - extent) * align.share + Vec2(0, extent.y);
    Vec2 cursor = topLeft;
    for (int index = 0; index < count; ++index) {
        UiRect& member = *members[index];
        const Vec2 cell{widths[index % columns], heights[index / columns]};
        const Vec2 lowerLeft = cursor - Vec2(0, cell.y) + (cell - member.Size()) * align.share;
        const Vec3 local{lowerLeft - member.Area().min, member.Pose().LocalPosition().z};
        if (local != member.Pose().LocalPosition())
            member.Pose().SetLocalPosition(local);

        const bool endsRow = (index + 1) % columns == 0;
        cursor = endsRow ? Vec2(topLeft.x, cursor.y - cell.y - spacing.y) : cursor + Vec2(cell.x + spacing.x, 0);
    }
}

Vec2 LayoutGroup::SizeOf(const UiRect& child) const {
    const LayoutItem* item = child.Get<LayoutItem>();
    if (!item)
        return child.Size();
    const Label* label = item->fitText ? child.Get<Label>() : nullptr;
    return glm::max(item->minSize, {label ? label->TextSize().x : child.Size().x, child.Size().y});
}

void LayoutGroup::OnEnable() {
    Arrange();
}

void LayoutGroup::OnAfterFrame() {
    Arrange();
}

std::vector<UiRect*> LayoutGroup::Members() const {
    std::vector<UiRect*> members;
    for (SceneObject* child : Object().Children()) {
        UiRect* rectangle = child->IsSwitchedOn() ? child->Get<UiRect>() : nullptr;
        const LayoutItem* item = rectangle ? child->Get<LayoutItem>() : nullptr;
        if (rectangle && !(item && item->ignored))
            members.push_back(rectangle);
    }
    return members;
}

int GridLayout::Columns(int count) const {
    if (columns > 0)
        return columns;
    if (rows > 0)
        return (count + rows - 1) / rows;
    const float room = Object().GetOrAdd<UiRect>().Size().x - padding.Total().x;
    return Truncate((room + spacing.x) / (cellSize.x + spacing.x));
}

} // namespace engine
