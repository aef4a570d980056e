/*
 * Puts a screenshot's picture into a UI image and places the page along the gallery's x axis. Load
 * does nothing when the same file is already shown with its picture; otherwise it stores the
 * record and goes through ReLoad, which falls back to Clear for an empty record.
 */
#include "services/screenshots/mobile_screenshot_element.h"

#include "engine/ui/graphics/ui_image.h"
#include "services/screenshots/mobile_screenshot_manager.h"
#include "services/screenshots/mobile_screenshot_scroll_view.h"

using namespace engine;

namespace MobileScreenshot {

void MobileScreenshotElement::OnCreate() {
    if (!image)
        image = Get<UiImage>();
}

MobileScreenshotManager* MobileScreenshotElement::Manager() {
    if (!manager)
        manager = MobileScreenshotManager::Instance();
    return manager.Get();
}

void MobileScreenshotElement::Load(std::shared_ptr<ScreenshotData> record) {
    Manager();
    // Both tests come before the move below, which leaves record empty. The second catches a known
    // file whose image holds another sprite, as can happen after Clear.
    const bool otherFile = ScreenshotData::op_Inequality(record, data);
    const bool pictureMissing = record && image && image->sprite != record->sprite;
    if (otherFile || pictureMissing) {
        data = std::move(record);
        ReLoad();
    }
}

void MobileScreenshotElement::ReLoad() {
    if (ScreenshotData::IsNullOrEmpty(data)) {
        Clear();
        return;
    }
    if (!image)
        return;
    MobileScreenshotManager* owner = Manager();
    image->sprite = owner ? data->Load(*owner) : nullptr;
    // Undoes the tint of Clear, which would otherwise colour the picture.
    image->color = colors::white;
}

void MobileScreenshotElement::Clear() {
    if (!image)
        return;
    // The record in data stays, so ReLoad can bring the picture back.
    image->sprite = nullptr;
    image->color = emptyColor;
}

float MobileScreenshotElement::Width() const {
    return image ? image->Rectangle().Size().x : 0;
}

float MobileScreenshotElement::Position() const {
    return Pose().LocalPosition().x;
}

void MobileScreenshotElement::SetPosition(float x) {
    positionVector = Pose().LocalPosition();
    positionVector.x = x;
    Pose().SetLocalPosition(positionVector);
}

bool MobileScreenshotElement::ShowedFlag() const {
    if (!image || !scrollView || !scrollView->showPosition)
        return false;
    const float distance = std::abs(image->Pose().Position().x - scrollView->showPosition->Pose().Position().x);
    // At a width of 1000, a page up to 500 away counts.
    return distance <= Width() / 2;
}

} // namespace MobileScreenshot
