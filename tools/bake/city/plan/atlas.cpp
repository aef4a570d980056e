/*
 * Reads SVG symbols, packs them into one square texture and composes that texture twice, in full
 * colour and for the lights after dark. Reading has to come before packing: it fixes each symbol's
 * size, and packing then gives it a corner and files its motif on the shelf. Both pictures are
 * drawn from the same corners, so a motif's texture coordinates fit either one.
 */
#include "bake/city/plan/atlas.h"

#include "bake/art/picture.h"
#include "engine/core/random.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <regex>

namespace city {
namespace {

constexpr int side = 2048; // pixels
constexpr int gutter = 4;
constexpr float unitsPerMetre = 10;
constexpr float usualSharpness = 30; // pixels a metre
constexpr float shareOfWindowsLit = 0.6f;

constexpr std::string_view glowStyle = R"(<style>
    * { fill: black !important; stroke-opacity: 0 !important }
    .lit, .lit * { fill: #FFC873 !important }
    .neon, .neon * { fill: #FFF6E0 !important }
    .sheen { display: none }
    </style><rect width="100%" height="100%"/>)";

// The blank before the name keeps "id" from matching the tail of a name such as "data-id". Without
// the attribute the stream is empty, and reading from it leaves the caller's variables at their
// defaults.
std::istringstream AttributeOf(const std::string& tag, const std::string& name, const std::string& fallback = "") {
    std::smatch match;
    return std::istringstream(std::regex_search(tag, match, std::regex(' ' + name + "=\"([^\"]*)\"")) ? match.str(1)
                                                                                                      : fallback);
}

} // namespace

Atlas::Atlas(const std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& file : files)
        ReadSymbols(file);
    Pack();
}

void Atlas::ReadSymbols(const std::filesystem::path& file) {
    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    definitions += text;

    const std::regex opening("<symbol [^>]*>");
    for (auto tag = std::sregex_iterator(text.begin(), text.end(), opening); tag != std::sregex_iterator(); ++tag) {
        Symbol symbol{AttributeOf(tag->str(), "id").str()};
        Vec2 origin(0), units(0);
        float sharpness = usualSharpness;
        if (!(AttributeOf(tag->str(), "viewBox") >> origin.x >> origin.y >> units.x >> units.y))
            throw engine::ContentError(
                fmt::format("{}: the symbol \"{}\" needs a viewBox", file.string(), symbol.name));
        AttributeOf(tag->str(), "data-repeats") >> symbol.motif.repeats.x >> symbol.motif.repeats.y;
        AttributeOf(tag->str(), "data-sharpness") >> sharpness;
        // A viewBox of 20 by 15 units makes a motif of 2 by 1.5 metres, drawn at the usual
        // sharpness in 60 by 45 pixels.
        symbol.motif.size = units / unitsPerMetre;
        symbol.pixels = glm::round(symbol.motif.size * sharpness);
        symbols.push_back(symbol);
    }
}

void Atlas::Pack() {
    std::ranges::stable_sort(symbols, std::greater(),
                             [](const Symbol& symbol) { return symbol.pixels.y * symbol.motif.repeats.y; });

    // Each goes where the columns filled so far are lowest.
    std::vector<int> filled(side, 0);
    for (Symbol& symbol : symbols) {
        const glm::ivec2 room = symbol.pixels * symbol.motif.repeats + 2 * gutter;
        // A height of side means that no place was found. It also stands when a drawing is wider
        // than the atlas and the loop never runs, so both cases end in the error below.
        glm::ivec2 best(0, side);
        for (int x = 0; x + room.x <= side; x += gutter)
            if (const int y = *std::max_element(&filled[x], &filled[x] + room.x); y < best.y)
                best = {x, y};
        if (best.y + room.y > side)
            throw engine::ContentError(fmt::format("the town's atlas has no room for \"{}\"", symbol.name));
        std::fill_n(&filled[best.x], room.x, best.y + room.y);

        // The room holds a gutter on each side, so neighbours stay at least 8 pixels apart and
        // texture filtering doesn't mix their edges.
        symbol.corner = best + gutter;
        symbol.motif.uvOrigin = Vec2(symbol.corner) / float(side);
        symbol.motif.uvSize = Vec2(symbol.pixels) / float(side);
        motifs.Add(symbol.name, symbol.motif);
    }
}

// The viewBox keeps the atlas's own coordinates whatever the picture's size, so the glow still
// lines up at half the pixels.
std::string Atlas::Compose(int pixels, std::string_view head, float shareShown) const {
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {1} {1}" )"
                    R"(font-family="Inter" text-anchor="middle">{2}<defs>{3}</defs>)",
                    pixels, side, head, definitions);
    engine::Random chance;
    for (const auto& [name, motif, size, corner] : symbols) {
        const int count = motif.repeats.x * motif.repeats.y;
        for (int index = 0; index < count; ++index) {
            // With 4 repeats in a row, index 5 stands in column 1 of row 1. A motif with a single
            // repeat is drawn whatever the share, and uses up no random number.
            const glm::ivec2 at = corner + size * glm::ivec2(index % motif.repeats.x, index / motif.repeats.x);
            if (count == 1 || chance.Float() <= shareShown)
                svg += fmt::format(R"(<use href="#{}" x="{}" y="{}" width="{}" height="{}"/>)", name, at.x, at.y,
                                   size.x, size.y);
        }
    }
    return svg + "</svg>";
}

void Atlas::WriteColors(const std::filesystem::path& file) const {
    bake::Picture::FromSvgText(Compose(side, "", 1)).WritePng(file);
}

void Atlas::WriteGlow(const std::filesystem::path& file) const {
    bake::Picture::FromSvgText(Compose(side / 2, glowStyle, shareOfWindowsLit)).WritePng(file);
}

} // namespace city
