#pragma once

#include "promotion/orientation/screen_orientation_config.h"

namespace PromotSystem {

/// Turns the screen for the promotion windows. An automatic setting first pins the screen to a sensible orientation,
/// and frees the rotation only once the device is turned to another allowed one, so a window never shows sideways.
class PromotOrientationManager : public engine::Component {
public:
    /// A setting goes straight to the device, without pinning.
    bool useOldDefaultSet = false;
    /// How the screen was held when the service was made.
    ScreenOrientationConfig oldInitOrientationConfig;
    /// The setting applied last.
    ScreenOrientationConfig target;
    /// The screen's orientation when the last setting was applied.
    ScreenOrientation preOrientation = ScreenOrientation::AutomaticRotation;
    /// Where automatic rotation pinned the screen.
    ScreenOrientation tempOrientation = ScreenOrientation::AutomaticRotation;
    /// Pinned: waits for the device to be turned.
    bool needCheckScreenRotation = false;
    /// Only reported.
    bool hasSetAutoRotation = false;
    /// A setting may allow upside down only while this holds.
    bool allowPortraitUpsideDown = true;

    /// Made on the very first call, and never again: none once it is gone.
    static engine::Ref<PromotOrientationManager> Instance();

    // These read the device, and need no service.
    static ScreenOrientation screenOrientation();
    /// Portrait or LandscapeLeft.
    static ScreenOrientation screenDirection();
    static DeviceOrientation deviceOrientation();
    /// The device's orientation while it is upright or on its side, else the screen's.
    static ScreenOrientation deviceDirection();

    static bool CheckIsAvailableOrientation(ScreenOrientation orientation, const ScreenOrientationConfig& config);
    /// True, with the orientation, for a device that is upright or on its side.
    static bool GetTargetScreenDirection(DeviceOrientation device, ScreenOrientation& direction);

    void SetOrientationConfig(const ScreenOrientationConfig& config);
    void SetOrientationConfig(ScreenOrientation orientation, bool landscapeRight, bool landscapeLeft, bool portrait,
                              bool portraitUpsideDown);
    void SetToInitOrientationConfig();
    std::string GetTargetConfigInfo() const;

private:
    void OnFrame() override;

    void SetScreenOrientation(ScreenOrientation orientation);
    /// Where automatic rotation starts, seen from the screen's and the device's orientations.
    ScreenOrientation ChoosePinnedOrientation(ScreenOrientation screen, DeviceOrientation device) const;
    static void SetAutoRotation(const ScreenOrientationConfig& config);

    static inline engine::StaticRef<PromotOrientationManager> _instance;
    static inline engine::PerRun<bool> firstInit{[](bool& first) { first = true; }};

    DESCRIBE(PromotOrientationManager, Component, useOldDefaultSet, oldInitOrientationConfig, target, preOrientation,
             tempOrientation, needCheckScreenRotation, hasSetAutoRotation, allowPortraitUpsideDown, _instance,
             firstInit, screenOrientation, screenDirection, deviceOrientation, deviceDirection,
             SetToInitOrientationConfig, GetTargetConfigInfo)
};

} // namespace PromotSystem
