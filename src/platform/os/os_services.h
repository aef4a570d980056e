#pragma once

#include "engine/core/enums.h"
#include "platform/os/number_format.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// How the player answered a request for a permission.
enum class PermissionAnswer { Granted, Denied, DeniedForGood };

/// How the screen is turned, by the numbers that the device uses.
enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutomaticRotation
};
BOOST_DESCRIBE_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight,
                    AutomaticRotation)

/// How the device is held.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
BOOST_DESCRIBE_ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp,
                    FaceDown)

/// The orientations that automatic rotation may turn the screen to.
struct AutoRotation {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;

    bool operator==(const AutoRotation&) const = default;
};

/// What the game asks of the device that it runs on.
class OsServices {
public:
    using PermissionListener = std::function<void(const std::string& permission, PermissionAnswer)>;

    static constexpr int noAndroid = -1;

    virtual ~OsServices() = default;

    /// The only way to an outside page. Anything but a web or store address logs an error and gives false.
    bool OpenAddress(std::string_view address);
    /// The same opener for a mail address ("mailto:" in any letter case) and nothing else.
    bool OpenMailAddress(std::string_view address);
    /// Opens a folder that exists as a "file://" address. Files, missing folders and everything else log an error.
    bool OpenFolder(const std::filesystem::path& folder);
    /// "file://" and the absolute path, every byte outside the unreserved ones and "/" percent-encoded.
    static std::string FolderAddress(const std::filesystem::path& folder);

    /// The game ends after the current frame.
    virtual void Quit() = 0;
    virtual void Vibrate() = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual bool IsScreenKeptAwake() const = 0;

    virtual std::string DeviceId() const = 0;
    /// In English, as in "German"; or "Unknown".
    virtual std::string Language() const = 0;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    /// That of the device's language; the C library's locale is never used.
    virtual NumberFormat Numbers() const = 0;
    /// The app's own folder for files that can be made again; never one that others share.
    virtual std::filesystem::path CacheFolder() const = 0;
    /// The media that ship with the game, read only.
    virtual std::filesystem::path StreamingAssetsFolder() const = 0;
    /// The app's own folder for what the player keeps: progress, settings and screenshots.
    virtual std::filesystem::path DataFolder() const = 0;
    /// Whether an app of that package name can be launched on this device.
    virtual bool HasLaunchEntry(std::string_view package) const = 0;

    virtual ScreenOrientation GetScreenOrientation() const = 0;
    virtual void SetScreenOrientation(ScreenOrientation orientation) = 0;
    virtual AutoRotation GetAutoRotation() const = 0;
    virtual void SetAutoRotation(AutoRotation allowed) = 0;
    virtual DeviceOrientation GetDeviceOrientation() const = 0;

    /// What the graphics can do, on the scale where 40 and more has a geometry stage.
    virtual int GraphicsShaderLevel() const = 0;

    // These two may throw.
    virtual int AndroidLevel() const = 0;
    virtual std::string LocationZone() const = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;
    /// Each is answered on a later frame.
    virtual void RequestPermissions(const std::vector<std::string>& permissions, PermissionListener onAnswer) = 0;
    virtual bool HasAllFilesAccess() const = 0;
    virtual void OpenAllFilesAccessSettings() = 0;

private:
    bool OpenChecked(std::string_view address, std::span<const std::string_view> allowedStarts, std::string_view kind);
    virtual bool Launch(const std::string& checkedAddress) = 0;
};

/// The run's device.
OsServices& Os();

} // namespace platform
