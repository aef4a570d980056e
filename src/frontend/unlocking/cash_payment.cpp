/*
 * Charges the player's cash, or opens a question window when it falls short.
 */
#include "frontend/unlocking/cash_payment.h"

#include "foundation/data/main.h"

bool PayOrOfferShop(engine::Component& buyer, int price, std::string_view question, std::string_view noMessage) {
    UserDataRecord& user = Main::User();
    // A price equal to the cash passes: 500 from 500 leaves 0.
    if (user.money < price) {
        InfoWindowsCtrl::AddInfo(&buyer.Object(), question, "GoShop", false, noMessage);
        return false;
    }
    user.money -= price;
    return true;
}
