#pragma once

#include <string_view>

namespace PromotSystem {

/// What the cross-promotion client remembers between runs, under keys that begin with "PromotSystem.": whether this
/// game's install was reported, the clicks on other games and broadcasts, and the offer wall's history. Flags are
/// stored as the texts "True" and "False".
class PromotStoredSettings {
public:
    static constexpr std::string_view hasSendInstallEventKey = "PromotSystem.HasSendInstallEvent";

    /// A stored text that is no flag reads false, whatever the fallback.
    static bool GetBool(std::string_view key, bool fallback);
    static void SetBool(std::string_view key, bool value);

    /// The promotion server has accepted this game's install.
    static bool hasSendInstalledEvent();
    static void hasSendInstalledEvent(bool value);
};

} // namespace PromotSystem
