/*
 * Reads a table of icon names and character codes, checks names from content against it, and draws
 * the chosen symbol as a single letter of the icon typeface.
 */
#include "engine/ui/graphics/icon.h"

#include "engine/core/resources.h"
#include "engine/ui/text/text_layout.h"

#include <fstream>

namespace engine {
namespace {

using IconCodes = std::map<std::string, char32_t>;

void ReadIconCodes(IconCodes& codes) {
    std::ifstream file(Resources::FindFile({"fonts", ".txt"}, "Icons"));
    std::string name;
    // Each name is followed by its code in hexadecimal, so 1f reads as 31. Reading ends at the
    // first pair that does not parse.
    for (uint32_t code = 0; file >> name >> std::hex >> code;)
        codes[name] = code;
}

PerRun<IconCodes> iconCodes(ReadIconCodes);

} // namespace

void ReadValue(const Node& node, IconName& icon) {
    icon.name = node.Text();
    // An empty name is accepted and stands for no icon.
    if (icon.name.empty() || iconCodes->contains(icon.name))
        return;

    std::vector<std::string> known;
    for (const auto& entry : *iconCodes)
        known.push_back(entry.first);
    node.FailUnknown("icon", icon.name, known);
}

Node WriteValue(const IconName& icon) {
    return Node::Scalar(icon.name);
}

void Icon::Draw(Brush& brush) const {
    const auto found = iconCodes->find(symbol.name);
    if (found == iconCodes->end())
        return;

    // An icon fills the square that stands on the baseline.
    const Rect area = Rectangle().Area();
    // A rectangle of 40 by 30 gives a size of 30 and, at a boldness of 0.015, a stroke of 0.45.
    const float size = std::min(area.Size().x, area.Size().y);
    const float stroke = size * boldness;
    const Letter letter[] = {{found->second, std::nullopt, area.Center() - size / 2}};
    DrawLetters(brush, letter, Typeface::Icons, size, shadowOffset,
                {shadow.WithAlpha(shadow.a * color.a), false, stroke});
    DrawLetters(brush, letter, Typeface::Icons, size, Vec2(0), {color, false, stroke});
}

} // namespace engine
