#include "services/screenshots/mobile_screenshot_auto_show.h"

namespace MobileScreenshot {

// Until the preview has its pictures and buttons, it declines every record, so that captures end at once.
bool MobileScreenshotAutoShow::ShowWithCheck(const std::shared_ptr<ScreenshotData>&) {
    return false;
}

} // namespace MobileScreenshot
