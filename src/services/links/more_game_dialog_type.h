#pragma once

#include "engine/core/enums.h"

/// The tabbed more-games window, or the full-screen list.
enum class MoreGameDialogType { TapSperatorMoreGame, SplashMoreGameList };
BOOST_DESCRIBE_ENUM(MoreGameDialogType, TapSperatorMoreGame, SplashMoreGameList)
