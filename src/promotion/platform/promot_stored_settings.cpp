#include "promotion/platform/promot_stored_settings.h"

#include "engine/core/text.h"
#include "engine/storage/stored_settings.h"

namespace PromotSystem {

using engine::StoredSettings;

bool PromotStoredSettings::GetBool(std::string_view key, bool fallback) {
    const std::string text = engine::ToLower(engine::Trim(StoredSettings::Text(key, engine::ToText(fallback))));
    return text == "true";
}

void PromotStoredSettings::SetBool(std::string_view key, bool value) {
    StoredSettings::SetText(key, engine::ToText(value));
}

bool PromotStoredSettings::hasSendInstalledEvent() {
    return GetBool(hasSendInstallEventKey, false);
}

void PromotStoredSettings::hasSendInstalledEvent(bool value) {
    SetBool(hasSendInstallEventKey, value);
}

} // namespace PromotSystem
