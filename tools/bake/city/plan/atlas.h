#pragma once

#include "bake/city/geometry/path.h"
#include "bake/city/plan/shelf.h"

namespace city {

/// A drawing of a window, a shop front, a sign or a stretch of roof. Where it is clear, the wall's own colour shows.
struct Motif {
    Vec2 size{1};          // metres
    glm::ivec2 repeats{1}; // how often it stands side by side, and row on row, in the atlas
    Vec2 uvOrigin{0};
    Vec2 uvSize{0}; // of one repeat

    /// The texture coordinate of a spot that is counted in repeats from the top left.
    Vec2 Uv(Vec2 spot) const { return uvOrigin + spot * uvSize; }
};

/// Packs the <symbol>s of some SVG files into the one texture that all of the town's standing things share.
class Atlas {
public:
    explicit Atlas(const std::vector<std::filesystem::path>& files);

    const Shelf<Motif>& Motifs() const { return motifs; }
    void WriteColors(const std::filesystem::path& file) const;
    /// What shines after dark: the shapes of the classes "lit" and "neon", in most of a motif's repeats.
    void WriteGlow(const std::filesystem::path& file) const;

private:
    struct Symbol {
        std::string name;
        Motif motif;
        glm::ivec2 pixels{0}; // of one repeat
        glm::ivec2 corner{0};
    };

    void ReadSymbols(const std::filesystem::path& file);
    void Pack();
    std::string Compose(int pixels, std::string_view head, float shareShown) const;

    std::string definitions;
    std::vector<Symbol> symbols;
    Shelf<Motif> motifs{"motif"};
};

} // namespace city
