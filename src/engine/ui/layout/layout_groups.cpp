/*
 * Sets children out as a table whose column count the derived layouts choose. Arrange runs when
 * the group is enabled and after each frame: it gathers the members, sizes them and the table,
 * fits the group's own rectangle if asked, and places the members in what the padding leaves. The
 * order matters, as each step reads sizes that the one before has set.
 */
#include "engine/ui/layout/layout_groups.h"

#include "engine/ui/graphics/label.h"

#include <numeric>

namespace engine {
namespace {

// Gaps lie only between cells: three of 10 with spacing 5 take 40. The count is lowered as a
// float, since an unsigned zero would wrap round.
float Extent(const std::vector<float>& cells, float spacing) {
    return std::accumulate(cells.begin(), cells.end(), 0.0f) + spacing * std::max<float>(0, cells.size() - 1.0f);
}

} // namespace

void LayoutGroup::Arrange() {
    const std::vector<UiRect*> members = Members();
    const Table table = Measure(members);
    const Vec2 extent{Extent(table.widths, spacing.x), Extent(table.heights, spacing.y)};
    const UiRect& rectangle = FitTo(extent);
    Place(members, table, padding.Inside(rectangle.Area()), extent);
}

LayoutGroup::Table LayoutGroup::Measure(const std::vector<UiRect*>& members) const {
    const int count = static_cast<int>(members.size());
    Table table;
    // Keeps the divisions below valid whatever Columns answers, and allows no more columns than
    // members. An empty group gets one column of no width and no rows.
    table.columns = std::clamp(Columns(count), 1, std::max(count, 1));
    table.widths.resize(table.columns);
    // Rounds up, so that a last row which is not full counts too: 7 members in 3 columns make 3
    // rows.
    table.heights.resize((members.size() + table.columns - 1) / table.columns);
    for (size_t index = 0; index < members.size(); ++index) {
        const Vec2 size = SizeOf(*members[index]);
        members[index]->SetSize(size);
        float& width = table.widths[index % table.columns];
        float& height = table.heights[index / table.columns];
        width = std::max(width, size.x);
        height = std::max(height, size.y);
    }
    return table;
}

UiRect& LayoutGroup::FitTo(Vec2 extent) {
    UiRect& rectangle = Object().GetOrAdd<UiRect>();
    if (fitWidth)
        rectangle.SetWidth(extent.x + padding.Total().x);
    if (fitHeight)
        rectangle.SetHeight(extent.y + padding.Total().y);
    return rectangle;
}

void LayoutGroup::Place(const std::vector<UiRect*>& members, const Table& table, Rect room, Vec2 extent) const {
    // The upper left corner of the table. With a room of 100 by 100 at the origin, an extent of 40
    // by 60 and central alignment it is (30, 80).
    const Vec2 topLeft = room.min + (room.Size() - extent) * align.share + Vec2(0, extent.y);
    Vec2 cursor = topLeft;
    for (size_t index = 0; index < members.size(); ++index) {
        UiRect& member = *members[index];
        const Vec2 cell{table.widths[index % table.columns], table.heights[index / table.columns]};
        // The cursor is at the cell's upper left, and y is up; a member smaller than its cell is
        // aligned within it as the table is within the room.
        const Vec2 lowerLeft = cursor - Vec2(0, cell.y) + (cell - member.Size()) * align.share;
        // Area().min is where the member's corner lies from its own origin, so taking it off
        // brings that corner to `lowerLeft`. The depth is kept.
        const Vec3 local{lowerLeft - member.Area().min, member.Pose().LocalPosition().z};
        if (local != member.Pose().LocalPosition())
            member.Pose().SetLocalPosition(local);

        const bool endsRow = (index + 1) % table.columns == 0;
        cursor = endsRow ? Vec2(topLeft.x, cursor.y - cell.y - spacing.y) : cursor + Vec2(cell.x + spacing.x, 0);
    }
}

Vec2 LayoutGroup::SizeOf(const UiRect& child) const {
    const LayoutItem* item = child.Get<LayoutItem>();
    if (!item)
        return child.Size();
    const Label* label = item->fitText ? child.Get<Label>() : nullptr;
    // A child's present size counts too, so one that grew to `minSize` does not shrink when that
    // is lowered. With `fitText` the width follows the label instead.
    return glm::max(item->minSize, {label ? label->TextSize().x : child.Size().x, child.Size().y});
}

void LayoutGroup::OnEnable() {
    Arrange();
}

void LayoutGroup::OnAfterFrame() {
    Arrange();
}

// Children left out here get no cell, so the others close up when one is switched off.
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
    // Rounded up, so `rows` is a limit: 5 children in 4 rows get 2 columns, and fill 3 rows.
    if (rows > 0)
        return (count + rows - 1) / rows;
    const float room = Object().GetOrAdd<UiRect>().Size().x - padding.Total().x;
    // A row of n cells has n - 1 gaps; adding one gap to the room evens that out. A room of 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3.
    return Truncate((room + spacing.x) / (cellSize.x + spacing.x));
}

} // namespace engine
