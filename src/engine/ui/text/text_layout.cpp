/*
 * Turns a string into placed letters and draws them. The constructor does all the layout: it reads
 * the letters, breaks them into lines, breaks them again at smaller sizes while they do not fit,
 * and places them last, when lines and font size are final. Drawing changes nothing in the layout,
 * so one layout can be drawn in several passes with different inks.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/core/text.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/text/fonts.h"

namespace engine {
namespace {

// Shares of the font size. The baseline puts capitals in the middle of their line.
constexpr float lineHeight = 1.2f;
constexpr float baselineDepth = 0.964f;
constexpr float blankWidth = 0.27f; // wider than the heavy weights have it, so that outlined words stay apart

constexpr float shrinkStep = 0.95f;
constexpr float smallestShrink = 0.4f;

bool IsBlank(char32_t code) {
    return code <= U' ';
}

/// Chinese has no blanks, and may break after any character.
bool MayEndLine(char32_t code) {
    constexpr char32_t firstIdeograph = 0x2E80;
    return IsBlank(code) || code == U'-' || code >= firstIdeograph;
}

} // namespace

std::vector<Letter> ReadTagged(std::string_view text) {
    constexpr std::u32string_view opening = U"<color=";
    constexpr std::u32string_view closing = U"</color>";

    const std::u32string characters = ToCharacters(text);
    std::vector<Letter> letters;
    std::vector<Color> open;
    for (std::u32string_view rest = characters; !rest.empty();) {
        // An opening tag with no end or no readable colour gives no colour here. Its first
        // character then becomes a plain letter, and reading goes on at the next one.
        const size_t tagEnd = rest.starts_with(opening) ? rest.find(U'>') : rest.npos;
        const std::optional<Color> color =
            tagEnd == rest.npos ? std::nullopt
                                : ParseColor(FromCharacters(rest.substr(opening.size(), tagEnd - opening.size())));
        if (color) {
            open.push_back(*color);
            rest.remove_prefix(tagEnd + 1);
        } else if (rest.starts_with(closing) && !open.empty()) {
            // Tags nest, so the colour of the enclosing tag applies again. A closing tag with none
            // open stays as text.
            open.pop_back();
            rest.remove_prefix(closing.size());
        } else {
            letters.push_back({rest.front(), open.empty() ? std::nullopt : std::optional(open.back())});
            rest.remove_prefix(1);
        }
    }
    return letters;
}

std::vector<Letter> ReadPlain(std::string_view text) {
    std::vector<Letter> letters;
    for (const char32_t code : ToCharacters(text))
        letters.push_back({code});
    return letters;
}

void DrawLetters(Brush& brush, std::span<const Letter> letters, Typeface typeface, float fontSize, Vec2 origin,
                 const Ink& ink) {
    const float wanted = fontSize * brush.PixelsPerUnit();
    if (ink.color.a <= 0 || wanted < 1)
        return;

    // Small letters are rendered at their very size. Large ones come in steps, as a tween passes through many sizes.
    constexpr int stepsFrom = 48;
    const int exact = RoundToInt(wanted);
    // The division is between integers: the step is 1 below 48 pixels, 4 from 48 and 7 from 96.
    // Sizes are rounded up to it, so 50 is rendered at 52 and 100 at 105.
    const int step = 1 + exact / stepsFrom * 3;
    const int size = std::min((exact + step - 1) / step * step, Fonts::largestSize);
    // At the exact size one glyph pixel covers one screen pixel. Otherwise the glyph is scaled
    // back to the font size: 25 units rendered at 52 pixels give 25/52 units to a pixel.
    const float unitsPerPixel = size == exact ? 1 / brush.PixelsPerUnit() : fontSize / size;

    for (const Letter& letter : letters) {
        if (IsBlank(letter.code))
            continue;
        const Glyph glyph = Fonts::Render(typeface, letter.code, size, ink.outline / unitsPerPixel);
        const Vec2 pen = brush.Snapped(origin + letter.position);
        const Color color = ink.takesTags ? letter.color.value_or(ink.color) : ink.color;
        const float opacity = ink.color.a * (letter.color ? letter.color->a : 1);
        brush.Rectangle(glyph.texture, {pen + glyph.area.min * unitsPerPixel, pen + glyph.area.max * unitsPerPixel},
                        color.WithAlpha(opacity), glyph.uv);
    }
}

TextLayout::TextLayout(Request wanted)
    : request(std::move(wanted)), fontSize(request.fontSize),
      letters(request.takesTags ? ReadTagged(request.text) : ReadPlain(request.text)) {
    BreakLines();
    // Each step rebreaks the lines, as smaller letters leave room for more on each. The loop ends
    // after 18 steps at the latest, at about 0.397 of the requested size.
    while (request.shrinkToFit && !Fits() && fontSize > request.fontSize * smallestShrink) {
        fontSize *= shrinkStep;
        BreakLines();
    }
    PlaceLetters();
}

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    return {width, lines.size() * lineHeight * fontSize};
}

void TextLayout::Draw(Brush& brush, Vec2 origin, const Ink& ink) const {
    DrawLetters(brush, letters, request.typeface, fontSize, origin, ink);
}

float TextLayout::AdvanceOf(size_t index) const {
    const char32_t code = letters[index].code;
    // The last letter is measured as if a blank followed.
    const char32_t next = index + 1 < letters.size() ? letters[index + 1].code : U' ';
    return (IsBlank(code) ? blankWidth : Fonts::Advance(request.typeface, code, next)) * fontSize;
}

TextLayout::Line TextLayout::TakeLine(size_t begin) const {
    // With letters 10 wide, blanks 3 and a box of 45, "aaa bbb" overflows at the second b, where
    // the pen reaches 53. The line goes back to the break after the blank, with width 30.
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < letters.size()) {
        const char32_t code = letters[line.end].code;
        pen += AdvanceOf(line.end);
        // Blanks may hang over the edge without breaking the line. A line takes at least one inked
        // letter however narrow the box is, so BreakLines always moves on. Without an earlier
        // break, the word is split here.
        if (!IsBlank(code) && request.wrap && request.box.x > 0 && pen > request.box.x && line.width > 0)
            return atLastBreak.value_or(Line{begin, line.end, line.width, true});

        ++line.end;
        if (code == U'\n')
            break;
        // Blanks move the pen but not the width, so those at the end of a line do not disturb its
        // alignment.
        if (!IsBlank(code))
            line.width = pen;
        // A break after leading blanks alone would leave an empty line, so it does not count.
        if (MayEndLine(code) && line.width > 0)
            atLastBreak = line;
    }
    return line;
}

void TextLayout::BreakLines() {
    lines.clear();
    // A line break belongs to the line that it ends, so one at the very end of the text adds no
    // further line.
    for (size_t next = 0; next < letters.size(); next = lines.back().end)
        lines.push_back(TakeLine(next));
}

bool TextLayout::Fits() const {
    // The extra spacing of one line is left out: a single line at size 20 needs a height of 20,
    // not 24. A split word counts as not fitting, so the text shrinks first.
    const Vec2 inked = Size() - Vec2(0, (lineHeight - 1) * fontSize);
    return inked.x <= request.box.x && inked.y <= request.box.y && std::ranges::none_of(lines, &Line::splitsWord);
}

void TextLayout::PlaceLetters() {
    const float height = Size().y;
    // Starts at the top line, with y upwards. One line at size 20, centred in a box 100 high, has
    // a height of 24 and its baseline at 38 + 24 - 19.28 = 42.72.
    float baseline = (request.box.y - height) * request.align.y + height - baselineDepth * fontSize;
    for (const Line& line : lines) {
        float pen = (request.box.x - line.width) * request.align.x;
        for (size_t index = line.begin; index < line.end; ++index) {
            letters[index].position = {pen, baseline};
            pen += AdvanceOf(index);
        }
        baseline -= lineHeight * fontSize;
    }
}

} // namespace engine
