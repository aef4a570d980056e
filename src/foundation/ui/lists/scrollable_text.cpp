/*
 * Cuts messages into coloured lines that fit the label and adds them to its text. Append refreshes
 * the width limit first, because splitMessage wraps by it, and then sizes the label by the count
 * of all lines so far. ClearMessage also runs on the first frame, so text appended before that is
 * dropped.
 */
#include "foundation/ui/lists/scrollable_text.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/label.h"

using namespace engine;

namespace {

// A size of 0 gives 0 instead of a division by zero, and splitMessage takes a width of 0 as no
// wrapping.
int HowManyFit(float room, float each) {
    return each == 0 ? 0 : Truncate(room / each);
}

} // namespace

void ScrollableText::Append(std::string_view messageStr, Color targetColor) {
    CaculateLimitValues();
    splitMessage(messageStr, targetColor);
    messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
    // With a `pageCount` of 10, 3 lines still make the label 10 lines high, and 14 lines make it
    // 14.
    textCompoment->Rectangle().SetHeight(GetTargetHeight(std::max<int>(pageCount, messages.size())));
    textCompoment->text += GetAddShowMessage();
}

void ScrollableText::ClearMessage() {
    if (scrollbar)
        scrollbar->SetValue(1);
    messages.clear();
    nowMessage.clear();
    textCompoment->SetText("");
    textCompoment->Rectangle().SetHeight(GetTargetHeight(pageCount));
}

void ScrollableText::CaculateLimitValues() {
    rectSize = textCompoment->Rectangle().Size();
    widthCharLimit = HowManyFit(rectSize.x, fontSizeScale.x * textCompoment->fontSize);
    heightLineCountLimit = HowManyFit(rectSize.y, GetTargetHeight(1));
}

float ScrollableText::GetTargetHeight(int count) const {
    return fontSizeScale.y * textCompoment->fontSize * count;
}

void ScrollableText::splitMessage(std::string_view message, Color color) {
    const std::string format = ReplaceAll(colorFormat, "{0}", GetColorHexString(color));
    nowMessage.clear();
    for (std::string_view piece : Split(message, '\n')) {
        // For a piece of blanks alone, `find_last_not_of` returns npos, and adding 1 wraps to 0.
        // The piece is then empty and yields no line. Counting in characters, not bytes, keeps a
        // cut from splitting one.
        const std::u32string characters = ToCharacters(piece.substr(0, piece.find_last_not_of(" \t\r\v\f") + 1));
        const size_t width = widthCharLimit >= 1 ? widthCharLimit : characters.size();
        // At a limit of 15, 32 characters start lines at 0, 15 and 30; the last two are indented.
        // Each line gets its own colour tags.
        for (size_t start = 0; start < characters.size(); start += width) {
            const std::string line = GetStringLine(FromCharacters(characters.substr(start, width)), start > 0);
            nowMessage.push_back(ReplaceAll(format, "{1}", line));
        }
    }
}

std::string ScrollableText::GetAddShowMessage() const {
    return "\n" + Join(nowMessage, "\n");
}

std::string ScrollableText::GetColorHexString(Color color) {
    std::string text = "#";
    // Saturate keeps each channel within a byte; opaque red gives #FF0000FF.
    for (float channel : {color.r, color.g, color.b, color.a})
        text += TenToHex(RoundToInt(Saturate(channel) * 255));
    return text;
}

std::string ScrollableText::TenToHex(uint8_t byte) {
    return fmt::format("{:02X}", byte);
}

std::string ScrollableText::GetStringLine(std::string_view line, bool addTab) {
    return (addTab ? "    " : "") + std::string(line);
}
