#pragma once

#include <boost/describe/enum.hpp>

namespace Quorvel::Widget {

/// The ids of the screen stack's panels. The numbers 5 to 8 are reserved.
enum class WidgetName { TopBar, ShopPanle, SettingPanel, DailyPanel, LevelSelectPanel, None = 9, ModesSelectPanel };
BOOST_DESCRIBE_ENUM(WidgetName, TopBar, ShopPanle, SettingPanel, DailyPanel, LevelSelectPanel, None, ModesSelectPanel)

} // namespace Quorvel::Widget
