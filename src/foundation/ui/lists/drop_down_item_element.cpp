/*
 * Holds the on state of a row and shows it by the check image. Toggle raises the event only on a
 * real change, while SetToggleWithoutEvent lets a list mark its rows without being called back.
 */
#include "foundation/ui/lists/drop_down_item_element.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"

using namespace engine;

UiRect& DropDownItemElement::elementRect() {
    if (!_elementRect)
        _elementRect = Get<UiRect>();
    return *_elementRect;
}

Vec2 DropDownItemElement::size() {
    return elementRect().Size();
}

const std::string& DropDownItemElement::text() const {
    return elementText->Text();
}

void DropDownItemElement::SetText(std::string_view value) {
    elementText->SetText(value);
    Object().name = value;
}

void DropDownItemElement::Toggle(bool flag) {
    if (std::exchange(_isOn, flag) != flag)
        ToggleEvent();
}

void DropDownItemElement::SetToggleWithoutEvent(bool flag) {
    _isOn = flag;
    UpdateState();
}

// The image is updated after the event, so it shows the state that listeners leave behind.
void DropDownItemElement::ToggleEvent() {
    toggleEvent.Raise();
    UpdateState();
}

void DropDownItemElement::UpdateState() {
    if (checkImage)
        checkImage->SetEnabled(_isOn);
}
