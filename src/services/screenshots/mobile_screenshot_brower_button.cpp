#include "services/screenshots/mobile_screenshot_brower_button.h"

#include "engine/storage/stored_settings.h"

namespace MobileScreenshot {

void MobileScreenshotBrowerButton::FreshElementCount(int count) {
    *elementCount = count;
    engine::StoredSettings::SetInt("MobileScreenshotBrowerButton_ElementCount", count);
}

} // namespace MobileScreenshot
