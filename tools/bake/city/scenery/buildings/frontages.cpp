#include "bake/city/scenery/buildings/building.h"
#include "bake/city/scenery/furniture/props.h"
#include "bake/city/scenery/ground/paver.h"

#include <algorithm>

namespace city {
namespace {

constexpr float probeStep = 0.5f; // metres
constexpr float clearance = 0.4f; // metres from the pavement, which keeps a house's front clear of its claim
constexpr float gateWidth = 1.4f;
constexpr float longestSketch = blockSize / 2; // from afar this much of a terrace is one shape

/// A stretch of one side of a street where houses of one district have room.
struct Frontage {
    const DistrictKind* district = nullptr;
    Path line; // of the house fronts, which face to its left
};

float SetBack(const DistrictKind& district) {
    return roadWidth / 2 + district.pavement + district.garden + clearance;
}

/// The district whose houses have room beside the street here, if any.
const DistrictKind* RoomAt(const Works& works, Pose street) {
    const DistrictKind& district = works.plan.DistrictAt(street.Point(roadWidth, 0));
    if (district.styles.empty())
        return nullptr;
    const float depth = std::ranges::max(district.styles, {}, &Style::depth)->depth;
    for (float behind = 0; behind <= depth; behind += probeStep)
        if (works.land.At(street.Point(SetBack(district) + behind, 0)) != Use::Open)
            return nullptr;
    return &district;
}

std::vector<Frontage> FindFrontages(const Works& works, const Path& street) {
    std::vector<Frontage> frontages;
    const DistrictKind* current = nullptr;
    float start = 0;
    for (float along = 0; along < street.Length() + probeStep; along += probeStep) {
        const DistrictKind* here = along < street.Length() ? RoomAt(works, street.At(along)) : nullptr;
        if (here == current)
            continue;
        if (current && along - start > 2 * probeStep)
            frontages.push_back({current, street.Slice(start, along - probeStep).Shifted(SetBack(*current))});
        current = here;
        start = along;
    }
    return frontages;
}

/// A building on the chord between two spots of the frontage.
PlannedBuilding Between(const Path& line, float from, float to, const Style& style, int storeys) {
    const Path chord({line.At(from).position, line.At(to).position});
    return {&style, chord.At(chord.Length() / 2).TurnedLeft(), {chord.Length() - style.gap, style.depth}, storeys};
}

void LayGarden(Works& works, const DistrictKind& district, const PlannedBuilding& house) {
    const float half = (house.size.x + house.style->gap) / 2;
    const float depth = district.garden + clearance;
    Paver(works, *district.paving, kerbHeight + 0.02f, nearOnly)
        .Lay(house.pose.Moved(0, depth / 2).Rectangle({gateWidth, depth}));

    const FenceKind& fence = *works.chance.Pick(district.gardenFences);
    const float fenceAt = district.garden - fence.thickness / 2;
    for (const float side : {-1, 1})
        BuildFence(works, fence,
                   Path({house.pose.Point(side * gateWidth / 2, fenceAt), house.pose.Point(side * half, fenceAt)}));

    const float side = works.Happens(0.5f) ? 1 : -1;
    PlaceProp(works, *works.chance.Pick(district.gardenProps),
              house.pose.Moved(side * half * 0.6f, district.garden / 2));
}

/// It lies within the houses that it stands for, as both show while one gives way to the other.
void SketchTerrace(Works& works, const Path& fronts, const Style& style) {
    constexpr float inset = 0.6f; // metres
    const Path line = fronts.Slice(inset, fronts.Length() - inset).Shifted(inset);
    const int count = std::ceil(line.Length() / longestSketch);
    const int storeys = engine::RoundToInt((style.storeys.x + style.storeys.y) / 2);
    Style plain = style;
    plain.depth -= 2 * inset;
    plain.roofs = {style.roofs.front() == Roof::flat ? Roof::flat : Roof::ridge};
    for (int index = 0; index < count; ++index)
        Building(works,
                 Between(line, line.Length() * index / count, line.Length() * (index + 1) / count, plain, storeys))
            .Sketch();
}

void BuildHouses(Works& works, const Frontage& frontage) {
    const DistrictKind& district = *frontage.district;
    const float length = frontage.line.Length();
    const bool isTerrace = district.styles.front()->gap == 0;
    if (length < district.styles.front()->width.x + district.styles.front()->gap)
        return;

    // Draws lots until they fill the frontage, then stretches or squeezes them all to fit.
    std::vector<std::pair<const Style*, float>> lots;
    float total = 0;
    do {
        const Style* style = works.chance.Pick(district.styles);
        lots.emplace_back(style, works.chance.Float(style->width.x, style->width.y) + style->gap);
        total += lots.back().second;
    } while (total + lots.back().second / 2 < length);

    float along = 0;
    for (const auto& lot : lots) {
        const auto& [style, width] = lot;
        const float from = std::exchange(along, along + width * length / total);
        PlannedBuilding house =
            Between(frontage.line, from, along, *style, works.chance.Int(style->storeys.x, style->storeys.y + 1));
        house.isOnCorner = district.garden == 0 && (&lot == &lots.front() || &lot == &lots.back());
        Building(works, house).Build(isTerrace ? Range::middle : Range::far);
        if (!district.gardenFences.empty())
            LayGarden(works, district, house);
    }
    if (isTerrace)
        SketchTerrace(works, frontage.line, *district.styles.front());
}

} // namespace

void BuildFrontages(Works& works) {
    for (const Street& street : works.plan.streets)
        if (!street.isDrive)
            for (const Path& side : {street.center, street.center.Reversed()})
                for (const Frontage& frontage : FindFrontages(works, side))
                    BuildHouses(works, frontage);
}

} // namespace city
