#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
class ScrollBar;
} // namespace engine

/// A log on the screen: a label that grows by a wrapped, coloured message at a time.
class ScrollableText : public engine::Component {
public:
    /// Every line, oldest first, and those of the latest message.
    std::vector<std::string> messages;
    std::vector<std::string> nowMessage;
    /// The label is at least so many lines high.
    int pageCount = 10;
    engine::Ref<engine::Label> textCompoment;
    int heightLineCountLimit = 2;
    int widthCharLimit = 0;
    /// The width of a character and the height of a line, in font sizes.
    engine::Vec2 fontSizeScale{1};
    engine::Vec2 rectSize{0};
    engine::Ref<engine::ScrollBar> scrollbar;
    std::string colorFormat = "<color={0}>{1}</color>";

    void Append(std::string_view message) { Append(message, engine::colors::white); }
    void Append(std::string_view messageStr, engine::Color targetColor);
    void ClearMessage();

    void CaculateLimitValues();
    float GetTargetHeight(int count) const;
    /// Fills `nowMessage`.
    void splitMessage(std::string_view message, engine::Color color);
    std::string GetAddShowMessage() const;
    static std::string GetColorHexString(engine::Color color);
    static std::string TenToHex(uint8_t byte);
    static std::string GetStringLine(std::string_view line, bool addTab);

private:
    void OnFirstFrame() override { ClearMessage(); }
    void OnFrame() override { CaculateLimitValues(); }

    DESCRIBE(ScrollableText, Component, messages, nowMessage, pageCount, textCompoment, heightLineCountLimit,
             widthCharLimit, fontSizeScale, rectSize, scrollbar, colorFormat, Append, ClearMessage)
};
