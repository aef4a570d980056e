#pragma once

#include "engine/ui/layout/rect.h"
#include "engine/ui/text/typeface.h"

namespace engine {

class Brush;

struct Letter {
    char32_t code = 0;
    /// From a colour tag.
    std::optional<Color> color;
    /// On the baseline, from the lower left of the box.
    Vec2 position{0};
};

/// The letters of a text, with its colour tags applied and taken out. What is not a proper tag stays as it is.
std::vector<Letter> ReadTagged(std::string_view text);
/// The letters of a text as it stands, tags and all.
std::vector<Letter> ReadPlain(std::string_view text);

/// How letters are drawn in one pass.
struct Ink {
    Color color;
    /// Shadows and outlines take only the opacity of a tag.
    bool takesTags = false;
    float outline = 0;
};

void DrawLetters(Brush& brush, std::span<const Letter> letters, Typeface typeface, float fontSize, Vec2 origin,
                 const Ink& ink);

/// A text broken into lines and set in a box. It is the same at every resolution.
class TextLayout {
public:
    struct Request {
        std::string text;
        Typeface typeface = Typeface::Bold;
        float fontSize = 0;
        Vec2 box{0};
        Vec2 align{0};
        bool wrap = true;
        bool shrinkToFit = false;
        bool takesTags = true;

        bool operator==(const Request&) const = default;
    };

    explicit TextLayout(Request request);

    const Request& AsRequested() const { return request; }
    Vec2 Size() const;
    /// `origin` is the lower left of the box.
    void Draw(Brush& brush, Vec2 origin, const Ink& ink) const;

private:
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
        bool splitsWord = false;
    };

    float AdvanceOf(size_t index) const;
    Line TakeLine(size_t begin) const;
    void BreakLines();
    bool Fits() const;
    void PlaceLetters();

    Request request;
    float fontSize;
    std::vector<Letter> letters;
    std::vector<Line> lines;
};

} // namespace engine
