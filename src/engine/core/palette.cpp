/*
 * Looks names up in the palette data file; without that file there are simply no colours.
 */
#include "engine/core/palette.h"

#include "engine/core/resources.h"

namespace engine {
namespace {

std::span<const Node> Entries() {
    const Asset<DataFile> palette = Resources::Load<DataFile>("palette");
    // The span outlives the local pointer, as Resources holds the loaded file until the run ends.
    return palette ? palette->root.Entries() : std::span<const Node>();
}

} // namespace

std::optional<Color> PaletteColor(std::string_view name) {
    for (const Node& entry : Entries()) {
        if (entry.Key() != name)
            continue;
        // ParseColor never looks a text with a leading '#' up by name, so one entry cannot refer
        // to another or to itself.
        if (!entry.Text().starts_with('#'))
            entry.Fail("a colour of the palette is written \"#RRGGBB\" or \"#RRGGBBAA\"");
        return entry.As<Color>();
    }
    return std::nullopt;
}

std::vector<std::string> PaletteNames() {
    std::vector<std::string> names;
    for (const Node& entry : Entries())
        names.push_back(entry.Key());
    return names;
}

} // namespace engine
