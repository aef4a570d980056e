/*
 * Cuts holes into a surface, fits them out and gives the surface an inner side. For each cut,
 * PrismsOf yields the volumes to remove, CutOut takes what lies within one out of the skin, and
 * Refill turns that piece into a frame and a pane. The fittings are kept apart until the end, so
 * that later cuts and the lining work on the skin alone.
 */
#include "bake/models/language/openings.h"

#include "bake/models/language/solids.h"
#include "bake/models/mesh/cutting.h"

namespace bake {

using namespace engine;

namespace {

std::vector<Prism> PrismsOf(const Value& cut) {
    const Prism first = ReadPrism(cut);
    // CutOut keeps what lies behind all the side planes at once, which describes only a convex
    // outline.
    if (!IsConvex(first.outline))
        cut.Source().Fail("the outline of a cut must be convex");

    const auto repeat = cut.Find("repeat");
    if (!repeat)
        return {first};

    repeat->Source().AllowKeys({"count", "step"});
    // Copy i is shifted by i steps: a count of 3 and a step of [2, 0] give shifts of 0, 2 and 4.
    std::vector<Prism> prisms((*repeat)["count"].Count(0), first);
    for (size_t i = 0; i < prisms.size(); ++i)
        for (Vec2& point : prisms[i].outline)
            point += float(i) * (*repeat)["step"].Pair();
    return prisms;
}

/// What takes the place of the piece that was cut out: the walls of the hole, a frame and a pane.
Mesh Refill(Mesh piece, Prism prism, const Value& cut, float thickness, const Finish& finish) {
    Mesh fittings;
    if (const auto frame = cut.Find("frame")) {
        frame->Source().AllowKeys({"width", "color", "material", "sunlight"});
        const Finish frameFinish = finish.ChangedBy(*frame);
        // The inset outline divides the piece: what stays in `piece` is the frame, and `within` is
        // the opening left for a pane.
        prism.outline = Inset(prism.outline, frame->Number("width", 0));
        Mesh within = CutOut(piece, prism);

        fittings.Add(frameFinish.Coat(piece)).Add(frameFinish.Coat(WallsOfHole(within, prism, thickness)));
        if (thickness > 0)
            fittings.Add(frameFinish.Coat(Sunk(piece, thickness).TurnInsideOut()));
        piece = std::move(within);
    }
    if (const auto fill = cut.Find("fill")) {
        fill->Source().AllowKeys({"color", "material", "sunlight"});
        fittings.Add(finish.ChangedBy(*fill).Coat(std::move(piece)));
    }
    return fittings;
}

} // namespace

void Hollow(Mesh& skin, const Value& entry, const Finish& finish) {
    const auto lining = entry.Find("lining");
    const float thickness = lining ? (*lining)["thickness"].Number() : 0;

    Mesh fittings;
    if (const auto cuts = entry.Find("cuts")) {
        for (const Value& cut : cuts->Items()) {
            cut.Source().AllowKeys({"rect", "circle", "outline", "round", "segments", "sides", "along", "span",
                                    "repeat", "frame", "fill"});
            for (const Prism& prism : PrismsOf(cut))
                fittings.Add(Refill(CutOut(skin, prism), prism, cut, thickness, finish));
        }
        Stitch(skin);
    }
    if (lining) {
        lining->Source().AllowKeys({"thickness", "color", "material", "sunlight"});
        // Sunk works on a copy taken after the cuts, so the lining has the same holes as the skin.
        skin.Add(finish.ChangedBy(*lining).Coat(Sunk(skin, thickness).TurnInsideOut()));
    }
    skin.Add(std::move(fittings));
}

} // namespace bake
