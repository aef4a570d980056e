#pragma once

#include "platform/os/os_services.h"

#include <map>
#include <optional>
#include <set>

namespace platform {

/// A Linux desktop in the place of a phone: every permission is granted and nothing vibrates. The window is the device:
/// it is held in portrait while it is taller than wide, and it never turns, moves or resizes itself for the game.
class DesktopOs : public OsServices {
public:
    static DesktopOs& Get();

    /// Until this is set, addresses are only noted and the screen saver is left alone.
    bool reachesDesktop = false;
    std::vector<std::string> openedAddresses;
    bool quitRequested = false;

    // For playing a phone's part.
    int androidLevel = noAndroid;
    /// This renderer draws with OpenGL ES 3.0, which has no geometry stage.
    int shaderLevel = 35;
    /// These are not held yet, and a request for one gets this answer.
    std::map<std::string, PermissionAnswer, std::less<>> missingPermissions;
    /// Set by the game from its player's folders.
    std::filesystem::path cacheFolder;
    /// Set by the game from its baked content.
    std::filesystem::path streamingAssetsFolder;
    /// Set by the game from its player's folders.
    std::filesystem::path dataFolder;
    /// Package names of the apps that count as installed; none in the game.
    std::set<std::string, std::less<>> installedApps;
    /// In place of the environment's locale, when set.
    std::optional<std::string> fixedLanguage;
    std::optional<std::string> fixedLocationZone;
    /// The orientation last asked for; it changes nothing on the screen.
    ScreenOrientation requestedOrientation = ScreenOrientation::AutomaticRotation;
    AutoRotation autoRotation;
    /// For tests, in place of the window's shape.
    std::optional<ScreenOrientation> fixedScreenOrientation;
    std::optional<DeviceOrientation> fixedDeviceOrientation;

    void Quit() override { quitRequested = true; }
    void Vibrate() override {}
    void KeepScreenAwake(bool awake) override;
    bool IsScreenKeptAwake() const override { return keptAwake; }

    std::string DeviceId() const override;
    std::string Language() const override;
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    NumberFormat Numbers() const override { return NumberFormat::OfLanguage(Language()); }
    std::filesystem::path CacheFolder() const override { return cacheFolder; }
    std::filesystem::path StreamingAssetsFolder() const override { return streamingAssetsFolder; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    bool HasLaunchEntry(std::string_view package) const override { return installedApps.contains(package); }
    ScreenOrientation GetScreenOrientation() const override;
    void SetScreenOrientation(ScreenOrientation orientation) override { requestedOrientation = orientation; }
    AutoRotation GetAutoRotation() const override { return autoRotation; }
    void SetAutoRotation(AutoRotation allowed) override { autoRotation = allowed; }
    DeviceOrientation GetDeviceOrientation() const override;
    int AndroidLevel() const override { return androidLevel; }
    int GraphicsShaderLevel() const override { return shaderLevel; }
    std::string LocationZone() const override;

    bool HasPermission(std::string_view permission) const override { return !missingPermissions.contains(permission); }
    void RequestPermissions(const std::vector<std::string>& permissions, PermissionListener onAnswer) override;
    bool HasAllFilesAccess() const override { return false; }
    void OpenAllFilesAccessSettings() override;

private:
    bool Launch(const std::string& checkedAddress) override;

    bool keptAwake = false;
};

} // namespace platform
