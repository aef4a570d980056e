/*
 * Finds the game's store page and keeps the stored flag that ends the rating prompt.
 */
#include "services/rateme/app_infos.h"

#include "engine/storage/stored_settings.h"
#include "platform/product.h"
#include "promotion/platform/promot_platform.h"

using namespace engine;

std::string AppInfos::GetBundleIdentifier() {
    return platform::Product::Get().identifier;
}

bool AppInfos::IsRatemeDisabled() const {
    // Exactly 1 means disabled; SetRatemeDisabled stores true as 1 and false as 0.
    return StoredSettings::Int(ratemePrefsKey) == 1;
}

void AppInfos::SetRatemeDisabled(bool disabled) {
    StoredSettings::SetInt(ratemePrefsKey, disabled);
}

void AppInfos::ShowGameRatePage() {
    SetRatemeDisabled(true);
    PromotSystem::PromotPlatform::OpenMarketPage(GetGameMarketUrl());
}

std::string AppInfos::GetGameMarketUrl() {
    std::string address = appMarkDetailUrl;
    if (address.empty()) {
        // The field is overwritten with the running product's identifier, so a value set on the
        // component beforehand does not affect the address.
        AndroidBundleID = GetBundleIdentifier();
        address = "market://details?id=" + AndroidBundleID;
    }
    LogInfo("app Page:{}", address);
    return address;
}
