/*
 * Swaps the image's sprite by index; at() throws for an index without an icon.
 */
#include "driving/level/hud/two_state_button.h"

#include "engine/ui/graphics/ui_image.h"

using namespace engine;

void TwoStateButton::ChangeTo(int id) {
    Show(id).TakeNativeSize();
}

UiImage& TwoStateButton::Show(int id) {
    UiImage& image = *Ref(Get<UiImage>());
    image.sprite = icons.at(id);
    return image;
}
