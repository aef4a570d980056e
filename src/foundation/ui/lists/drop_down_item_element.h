#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
class UiImage;
class UiRect;
} // namespace engine

/// One line of a drop-down list, or the box that shows its value.
class DropDownItemElement : public engine::Component {
public:
    /// Shown while the element is on; may be none.
    engine::Ref<engine::UiImage> checkImage;
    engine::Ref<engine::Label> elementText;
    engine::Event<> toggleEvent;

    engine::UiRect& elementRect();
    engine::Vec2 size();
    const std::string& text() const;
    /// Also names the object.
    void SetText(std::string_view value);
    bool Equals(std::string_view value) const { return text() == value; }
    bool Equals(const DropDownItemElement& other) const { return Equals(other.text()); }

    bool isOn() const { return _isOn; }
    void SetIsOn(bool flag) { Toggle(flag); }
    void Toggle() { Toggle(!_isOn); }
    void Toggle(bool flag);
    void SetToggleWithoutEvent(bool flag);
    void ToggleEvent();
    void UpdateState();

private:
    engine::Ref<engine::UiRect> _elementRect;
    bool _isOn = true;

    DESCRIBE(DropDownItemElement, Component, checkImage, elementText, toggleEvent, _isOn, text, isOn, Toggle,
             SetToggleWithoutEvent, ToggleEvent, UpdateState)
};
