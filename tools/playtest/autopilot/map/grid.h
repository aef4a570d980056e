#pragma once

#include "playtest/autopilot/map/footprint.h"

#include <vector>

namespace autopilot {

using Cell = glm::ivec2;

/// A value for each square of the town. Whatever lies beyond its edge shares the squares along the edge.
template <class T>
class Grid {
public:
    /// Metres from the origin to each edge.
    static constexpr float reach = 560;

    explicit Grid(float cellSize, T initial = {})
        : cellSize(cellSize), side(std::ceil(2 * reach / cellSize)), values(side * side, initial) {}

    int Side() const { return side; }
    Cell CellAt(Vec2 point) const { return glm::clamp(Cell((point + reach) / cellSize), 0, side - 1); }
    Vec2 MiddleOf(Cell cell) const { return (Vec2(cell) + 0.5f) * cellSize - reach; }
    bool Has(Cell cell) const { return cell == glm::clamp(cell, 0, side - 1); }

    T& operator[](Cell cell) { return values[cell.y * side + cell.x]; }
    T& At(Vec2 point) { return (*this)[CellAt(point)]; }
    const T& At(Vec2 point) const { return const_cast<Grid&>(*this).At(point); }

    /// Visits every cell that comes within the margin of the footprint.
    template <class Visit>
    void ForEachNear(const Footprint& print, float margin, Visit visit) {
        const Vec2 extent =
            glm::abs(print.forward) * print.halfSize.y + glm::abs(RightOf(print.forward)) * print.halfSize.x + margin;
        const Cell first = CellAt(print.middle - extent), last = CellAt(print.middle + extent);
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x)
                if (print.GapTo({MiddleOf({x, y}), {0, 1}, Vec2(cellSize / 2)}) <= margin)
                    visit(Cell(x, y));
    }

private:
    float cellSize;
    int side;
    std::vector<T> values;
};

} // namespace autopilot
