#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// What a child asks of the layout group above it.
class LayoutItem final : public Component {
public:
    Vec2 minSize{0};
    /// As wide as the text of its label, which must not wrap.
    bool fitText = false;
    /// Takes no room, and stays where it is.
    bool ignored = false;

    DESCRIBE(LayoutItem, Component, minSize, fitText, ignored)
};

/// Places the active children of its object, from the top left on, at the end of every frame.
class LayoutGroup : public Component {
public:
    Edges padding;
    Vec2 spacing{0};
    /// Where the children stand when they leave room.
    Spot align;
    /// Sizes its own rectangle to the children.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Does it now, for whoever cannot wait for the frame's end.
    void Arrange();

private:
    /// The width of each column and the height of each row, in units.
    struct Table {
        size_t columns = 1;
        std::vector<float> widths;
        std::vector<float> heights;
    };

    /// The children are set out as a table with so many columns.
    virtual int Columns(int count) const = 0;
    virtual Vec2 SizeOf(const UiRect& child) const;

    /// Gives each child its size, and the table the largest in each column and row.
    Table Measure(const std::vector<UiRect*>& members) const;
    /// Sizes the group's own rectangle to the table where it is asked to.
    UiRect& FitTo(Vec2 extent);
    void Place(const std::vector<UiRect*>& members, const Table& table, Rect room, Vec2 extent) const;

    void OnEnable() override;
    void OnAfterFrame() override;
    std::vector<UiRect*> Members() const;

    DESCRIBE(LayoutGroup, Component, padding, spacing, align, fitWidth, fitHeight)
};

class RowLayout final : public LayoutGroup {
    int Columns(int count) const override { return count; }

    DESCRIBE(RowLayout, LayoutGroup)
};

class ColumnLayout final : public LayoutGroup {
    int Columns(int) const override { return 1; }

    DESCRIBE(ColumnLayout, LayoutGroup)
};

/// Gives all children one size, and fills row after row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    /// Give one of them; with neither, a row takes as many as fit the width.
    int columns = 0;
    int rows = 0;

private:
    int Columns(int count) const override;
    Vec2 SizeOf(const UiRect&) const override { return cellSize; }

    DESCRIBE(GridLayout, LayoutGroup, cellSize, columns, rows)
};

} // namespace engine
