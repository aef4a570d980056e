#include "services/screenshots/mobile_screenshot_scroll_view.h"

namespace MobileScreenshot {

void MobileScreenshotScrollView::Load(const ScreenshotDataList& records, int) {
    dataList = records;
}

} // namespace MobileScreenshot
