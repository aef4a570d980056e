/*
 * Composes the minimap as SVG text, renders it to a PNG and writes the template that places it in
 * the world. The order of painting matters, as later shapes lie over earlier ones: DrawLand starts
 * with water across the whole plan and lays ground, hills, kerbs, tunnels and buildings on it,
 * then DrawMarks adds the badges. Coordinates stay in metres, and the view box fits them to the
 * picture.
 */
#include "bake/art/picture.h"
#include "bake/city/output/baked_folder.h"
#include "engine/core/text.h"

#include <fmt/format.h>

namespace city {
namespace {

constexpr float pixelsPerMetre = 1;
constexpr float dryBeach = 22; // metres
constexpr std::string_view buildingColor = "#D6A884";
constexpr std::string_view kerbColor = "#FFFFFF";
constexpr std::string_view hillColor = "#8FBF78";
constexpr Color stopColor{0.96f, 0.66f, 0.1f, 1};

/// North is up, so a map's z is a drawing's -y.
std::string Shape(const std::vector<Path>& outlines, std::string_view attributes) {
    std::string steps;
    for (const Path& outline : outlines) {
        // M starts a new ring, the pairs after it are joined by lines, and Z closes it. By the
        // even-odd rule a ring within another becomes a hole, whichever way it runs.
        steps += 'M';
        for (const Vec2 point : outline.Points())
            steps += fmt::format("{:.1f},{:.1f} ", point.x, -point.y);
        steps += 'Z';
    }
    return fmt::format(R"(<path fill-rule="evenodd" d="{}" {}/>)", steps, attributes);
}

std::string Filled(const std::vector<Path>& outlines, std::string_view color) {
    // The stroke in the fill's own colour adds 0.3 m all round, which closes hairline gaps between
    // neighbours.
    return Shape(outlines, fmt::format(R"(fill="{0}" stroke="{0}" stroke-width="0.6")", color));
}

std::string Badge(const MapMark& mark, float radius) {
    // The badge is drawn with radius 10 and then scaled: a radius of 5.5 gives 0.55, which shrinks
    // the rim and the icon as well. The raw string needs its svg delimiter because the text itself
    // contains a bracket followed by a quote.
    return fmt::format(
        R"svg(<g transform="translate({} {}) scale({})"><circle r="10" fill="{}" stroke="white" stroke-width="1.5"/>)svg"
        R"(<text y="6.5" font-size="13" font-family="Material Icons" text-anchor="middle" fill="white">{}</text></g>)",
        mark.position.x, -mark.position.y, radius / 10, engine::ToText(mark.color), mark.icon);
}

std::string DrawLandscape(const Works& works) {
    // Shifted by 11 m and 22 m wide, the band has one edge on the beach line and the other 22 m to
    // its right.
    std::string svg = Filled(Region::Along(works.plan.beach.Shifted(dryBeach / 2), dryBeach).Outlines(),
                             engine::ToText(works.catalog.surfaces.Named("sand").onMap));
    for (const Tunnel& tunnel : works.plan.tunnels) {
        const Path line({tunnel.from, tunnel.to});
        const Region ridge(line.At(line.Length() / 2).Rectangle({tunnel.ridgeWidth, line.Length()}));
        // The drivable ground is cut out, or the ridge would hide what DrawLand has already
        // painted there.
        svg += Filled((ridge - works.land.Drivable()).Outlines(), hillColor);
    }
    for (const Hill& hill : works.plan.hills)
        svg += fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}"/>)", hill.center.x, -hill.center.y,
                           hill.radius.x * 0.92f, hill.radius.y * 0.92f, hillColor);
    return svg;
}

std::string DrawLand(const Works& works) {
    std::string svg =
        Filled({Path(works.plan.bounds.Corners())}, engine::ToText(works.catalog.surfaces.Named("water").onMap));
    for (const auto* patches : {&works.land.HighPatches(), &works.land.LowPatches()})
        for (const Patch& patch : *patches)
            svg += Filled(patch.region.Outlines(), engine::ToText(patch.surface->onMap));
    svg += DrawLandscape(works);
    svg += Shape(works.land.Drivable().Outlines(),
                 fmt::format(R"(fill="none" stroke="{}" stroke-width="1.2")", kerbColor));

    for (const Tunnel& tunnel : works.plan.tunnels)
        svg += Shape(Region::Along(Path({tunnel.from, tunnel.to}), roadWidth).Outlines(),
                     R"(fill="#1C222B" opacity="0.6")");
    for (const std::vector<Vec2>& footprint : works.scenery.footprints)
        svg += Filled({Path(footprint)}, buildingColor);
    return svg;
}

std::string DrawMarks(const Works& works) {
    std::string svg;
    for (const Place& place : works.places)
        if (place.kind == PlaceKind::Stop)
            svg += Badge({"directions_bus", stopColor, place.pose.Point(8, 0)}, 5.5f);
    for (const MapMark& mark : works.plan.marks)
        svg += Badge(mark, 11);
    return svg;
}

} // namespace

void WriteMinimap(const Works& works, const BakedFolder& baked) {
    const Area bounds = works.plan.bounds;
    const Vec2 size = bounds.Size();
    // With z negated the top edge is -high.y: bounds from z = -300 to 500 give a view from -500 to
    // 300.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">{}{}</svg>)",
        size.x * pixelsPerMetre, size.y * pixelsPerMetre, bounds.low.x, -bounds.high.y, size.x, size.y, DrawLand(works),
        DrawMarks(works));
    bake::Picture::FromSvgText(svg).WritePng(baked.TextureFile("Town/Map"));

    const Fields block = Fields()("mapSprite", "Town/Map")("size", size.x);
    baked.WriteTemplate("Town/Minimap", Fields()("name", "MinimapBlock")("position", AtHeight(bounds.Center(), 0))(
                                            "components", Fields()("MiniMapKuai", block)));
}

} // namespace city
