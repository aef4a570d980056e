#pragma once

#include "foundation/ui/info_windows_ctrl.h"

/// Takes the price from the player's cash. With too little it takes nothing, gives false and asks the question, whose
/// Yes sends the buyer's object "GoShop" and whose No sends it `noMessage`.
bool PayOrOfferShop(engine::Component& buyer, int price, std::string_view question = InfoWindowsCtrl::notEnoughMoney,
                    std::string_view noMessage = "");
