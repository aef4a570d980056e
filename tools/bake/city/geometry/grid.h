#pragma once

#include "bake/city/geometry/region.h"

namespace city {

/// A value for every small square of an area of the map. Row 0 is the southernmost.
template <class T>
class Grid {
public:
    Grid(Area area, int side, T value = {})
        : area(area), side(side), cellSize(area.Size() / float(side)), cells(size_t(side) * side, value) {}

    int Side() const { return side; }
    T& At(int column, int row) { return cells[size_t(row) * side + column]; }
    const T& At(int column, int row) const { return cells[size_t(row) * side + column]; }
    Vec2 CenterOf(int column, int row) const { return area.low + (Vec2(column, row) + 0.5f) * cellSize; }

    bool Covers(Vec2 point) const { return area.Contains(point); }
    /// A point outside has the value of the nearest cell.
    const T& At(Vec2 point) const {
        const glm::ivec2 cell = CellOf(point);
        return At(cell.x, cell.y);
    }

    /// Calls `visit(value, center)` for the cells that the area touches.
    void ForCellsIn(Area part, auto visit) {
        const glm::ivec2 first = CellOf(part.low);
        const glm::ivec2 last = CellOf(part.high);
        for (int row = first.y; row <= last.y; ++row)
            for (int column = first.x; column <= last.x; ++column)
                visit(At(column, row), CenterOf(column, row));
    }

    /// Calls `visit(value, weights)` for the cells whose centres lie in the triangle, with the weights of its corners.
    void ForCellsIn(Vec2 a, Vec2 b, Vec2 c, auto visit) {
        const glm::mat2 edges(b - a, c - a);
        if (std::abs(glm::determinant(edges)) < 1e-6f)
            return;
        const glm::mat2 toWeights = glm::inverse(edges);
        ForCellsIn({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}, [&](T& value, Vec2 center) {
            constexpr float slack = 1e-4f; // leaves no cell out between two triangles that share an edge
            const Vec2 weights = toWeights * (center - a);
            if (weights.x >= -slack && weights.y >= -slack && weights.x + weights.y <= 1 + slack)
                visit(value, Vec3(1 - weights.x - weights.y, weights));
        });
    }

private:
    glm::ivec2 CellOf(Vec2 point) const { return glm::clamp(glm::ivec2((point - area.low) / cellSize), 0, side - 1); }

    Area area;
    int side;
    Vec2 cellSize;
    std::vector<T> cells;
};

} // namespace city
