/*
 * Answers the game's questions about its device on a desktop, from SDL, the window's shape and
 * values set from outside. A fixed value, where one is set, comes before what the environment
 * says. Requests that would touch the desktop are recorded first and carried out only while
 * reachesDesktop is true, so a caller can look up what was asked either way.
 */
#include "platform/os/desktop_os.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "platform/callbacks.h"
#include "platform/product.h"

#include <SDL.h>
#include <fstream>

namespace platform {
namespace {

using namespace engine;

constexpr std::pair<std::string_view, std::string_view> languageNames[] = {
    {"ar", "Arabic"},     {"de", "German"},   {"en", "English"}, {"es", "Spanish"}, {"fr", "French"},
    {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},   {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"},  {"tr", "Turkish"}, {"zh", "Chinese"}};

struct Locale {
    std::string language;
    std::string country;
};

// Takes only the first of the user's preferred locales. The strings are copied into the result
// before the list is freed on return. Without a locale both fields are empty, and a locale without
// a country leaves just that one empty.
Locale PreferredLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language)
        return {};
    return {first->language, first->country ? first->country : ""};
}

} // namespace

OsServices& Os() {
    return DesktopOs::Get();
}

DesktopOs& DesktopOs::Get() {
    static PerRun<DesktopOs> os;
    return *os;
}

void DesktopOs::KeepScreenAwake(bool awake) {
    // Noted even when the desktop is out of reach, so IsScreenKeptAwake() reports the last
    // request.
    keptAwake = awake;
    if (reachesDesktop)
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

std::string DesktopOs::DeviceId() const {
    // The machine's own id is confidential, so the game gets one that is derived from it.
    std::string machine;
    // If the file can't be read, the machine part stays empty and the id comes from the product's
    // identifier alone.
    std::ifstream("/etc/machine-id") >> machine;
    return fmt::format("{:016x}", std::hash<std::string>()(Product::Get().identifier + machine));
}

ScreenOrientation DesktopOs::GetScreenOrientation() const {
    if (fixedScreenOrientation)
        return *fixedScreenOrientation;
    // A square window counts as wide, as a square canvas does.
    const engine::Vec2 screen = engine::Input::ScreenSize();
    // A 1080 x 1920 window is Portrait; 1000 x 1000 is LandscapeRight.
    return screen.y > screen.x ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeRight;
}

DeviceOrientation DesktopOs::GetDeviceOrientation() const {
    if (fixedDeviceOrientation)
        return *fixedDeviceOrientation;
    // Goes through GetScreenOrientation(), so a fixed screen orientation also decides this one.
    return GetScreenOrientation() == ScreenOrientation::Portrait ? DeviceOrientation::Portrait
                                                                 : DeviceOrientation::LandscapeRight;
}

std::string DesktopOs::Language() const {
    if (fixedLanguage)
        return *fixedLanguage;
    // Only the language code is compared, so "pt" gives "Portuguese" whatever the country. No
    // locale, or a code outside the table, gives "Unknown".
    const std::string preferred = PreferredLocale().language;
    for (const auto& [code, name] : languageNames)
        if (code == preferred)
            return std::string(name);
    return "Unknown";
}

std::string DesktopOs::LocationZone() const {
    if (fixedLocationZone)
        return *fixedLocationZone;
    return PreferredLocale().country;
}

void DesktopOs::RequestPermissions(const std::vector<std::string>& permissions, PermissionListener onAnswer) {
    for (const std::string& permission : permissions) {
        // The map is indexed only for a permission it already holds, so the lookup never inserts
        // an entry. The entry stays after the request, and asking again gets the same answer.
        const PermissionAnswer answer =
            HasPermission(permission) ? PermissionAnswer::Granted : missingPermissions[permission];
        // The listener, name and answer are captured by value, since the references end with this
        // call. Each permission gets its own call.
        CallLater(0, [=] { onAnswer(permission, answer); });
    }
}

void DesktopOs::OpenAllFilesAccessSettings() {
    LogInfo("A desktop has no all-files-access settings for package:{}.", Product::Get().identifier);
}

bool DesktopOs::Launch(const std::string& checkedAddress) {
    // Recorded before the attempt, so an address that fails to open is listed too. With the
    // desktop out of reach this still counts as a success.
    openedAddresses.push_back(checkedAddress);

    // SDL hands the address to the desktop's opener as one argument, without a shell.
    if (reachesDesktop && SDL_OpenURL(checkedAddress.c_str()) != 0) {
        LogWarning("{} could not be opened: {}", checkedAddress, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
