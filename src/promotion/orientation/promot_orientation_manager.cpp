/*
 * Applies orientation settings to the platform, and handles automatic rotation in two stages.
 * SetOrientationConfig stores the setting in target and, for an automatic one, sets the single
 * orientation that ChoosePinnedOrientation picks. OnFrame then polls the device until it is held
 * in another allowed orientation, and only then hands the rotation over to the platform.
 * needCheckScreenRotation marks the wait between the stages, and tempOrientation holds the
 * orientation to compare with. A fixed setting is applied at once and ends such a wait.
 */
#include "promotion/orientation/promot_orientation_manager.h"

#include "promotion/protocol/promot_debug.h"

namespace PromotSystem {
namespace {

using enum ScreenOrientation;

bool IsUprightOrOnItsSide(DeviceOrientation device) {
    // The range test relies on the four held positions having adjacent values. A reading outside
    // them says nothing about how the screen should turn.
    return device >= DeviceOrientation::Portrait && device <= DeviceOrientation::LandscapeRight;
}

/// The same number as a screen orientation.
ScreenOrientation AsScreen(DeviceOrientation device) {
    // The cast has a meaning just for those four positions, so callers test the device first.
    return static_cast<ScreenOrientation>(device);
}

} // namespace

engine::Ref<PromotOrientationManager> PromotOrientationManager::Instance() {
    // The flag is used up only when there is no instance yet, so a call made after the service is
    // gone returns an empty reference instead of making an object during shutdown.
    if (!_instance && std::exchange(*firstInit, false)) {
        engine::SceneObject& object = engine::SceneObject::Create("PromotOrientationManager");
        PromotOrientationManager& service = object.Add<PromotOrientationManager>();
        _instance = &service;
        service.target.name = "TargetOrientation";
        // Saved before a caller can apply a setting through the service, since
        // SetToInitOrientationConfig returns to it.
        service.oldInitOrientationConfig = ScreenOrientationConfig::InitOrientationConfig();
        // A scene change must not destroy the object, because firstInit would keep Instance from
        // making another.
        object.KeepAcrossScenes();
    }
    return _instance;
}

ScreenOrientation PromotOrientationManager::screenOrientation() {
    return platform::Os().GetScreenOrientation();
}

ScreenOrientation PromotOrientationManager::screenDirection() {
    const ScreenOrientation screen = screenOrientation();
    // Upside down, and whatever else isn't landscape, counts as Portrait.
    return screen == LandscapeLeft || screen == LandscapeRight ? LandscapeLeft : Portrait;
}

DeviceOrientation PromotOrientationManager::deviceOrientation() {
    return platform::Os().GetDeviceOrientation();
}

ScreenOrientation PromotOrientationManager::deviceDirection() {
    const DeviceOrientation device = deviceOrientation();
    // Unlike screenDirection, this keeps upside down and LandscapeRight as they are.
    return IsUprightOrOnItsSide(device) ? AsScreen(device) : screenOrientation();
}

// LandscapeLeft passes when either landscape side is allowed, while LandscapeRight needs its own.
// With just autorotateToLandscapeRight set, both pass; with just autorotateToLandscapeLeft,
// LandscapeRight fails. A fixed setting follows the same rule and ignores the autorotate flags.
bool PromotOrientationManager::CheckIsAvailableOrientation(ScreenOrientation orientation,
                                                           const ScreenOrientationConfig& config) {
    const ScreenOrientation fixed = config.orientation;
    if (fixed == AutomaticRotation) {
        switch (orientation) {
        case Portrait:
            return config.autorotateToPortrait;
        case PortraitUpsideDown:
            return config.autorotateToPortraitUpsideDown;
        case LandscapeLeft:
            return config.autorotateToLandscapeLeft || config.autorotateToLandscapeRight;
        case LandscapeRight:
            return config.autorotateToLandscapeRight;
        default:
            return false;
        }
    }
    switch (orientation) {
    case Portrait:
        return fixed == Portrait;
    case PortraitUpsideDown:
        return fixed == PortraitUpsideDown;
    case LandscapeLeft:
        return fixed == LandscapeLeft || fixed == LandscapeRight;
    case LandscapeRight:
        return fixed == LandscapeRight;
    default:
        return false;
    }
}

bool PromotOrientationManager::GetTargetScreenDirection(DeviceOrientation device, ScreenOrientation& direction) {
    // On false the caller's direction is left untouched.
    if (!IsUprightOrOnItsSide(device))
        return false;
    direction = AsScreen(device);
    return true;
}

void PromotOrientationManager::SetOrientationConfig(const ScreenOrientationConfig& config) {
    // Four bools in a row, right before left: a swapped pair would still compile.
    SetOrientationConfig(config.orientation, config.autorotateToLandscapeRight, config.autorotateToLandscapeLeft,
                         config.autorotateToPortrait, config.autorotateToPortraitUpsideDown);
}

void PromotOrientationManager::SetOrientationConfig(ScreenOrientation orientation, bool landscapeRight,
                                                    bool landscapeLeft, bool portrait, bool portraitUpsideDown) {
    // This path leaves target and the pinning state as they were, and OnFrame does nothing while
    // the flag is on.
    if (useOldDefaultSet) {
        platform::Os().SetAutoRotation({.portrait = portrait,
                                        .portraitUpsideDown = portraitUpsideDown,
                                        .landscapeLeft = landscapeLeft,
                                        .landscapeRight = landscapeRight});
        platform::Os().SetScreenOrientation(orientation);
        return;
    }

    // Stored before the choice below, since ChoosePinnedOrientation reads the allowed orientations
    // from target.
    target.orientation = orientation;
    target.autorotateToLandscapeRight = landscapeRight;
    target.autorotateToLandscapeLeft = landscapeLeft;
    target.autorotateToPortrait = portrait;
    target.autorotateToPortraitUpsideDown = allowPortraitUpsideDown && portraitUpsideDown;

    // Read before the screen is set, so that preOrientation records how it was held until now.
    const ScreenOrientation screen = screenOrientation();
    const DeviceOrientation device = deviceOrientation();
    hasSetAutoRotation = false;
    if (orientation != AutomaticRotation) {
        // Ends a wait left by an earlier automatic setting; otherwise OnFrame could still free the
        // rotation and undo the fixed orientation.
        needCheckScreenRotation = false;
        preOrientation = screen;
        SetScreenOrientation(orientation);
        return;
    }

    // Must come before preOrientation is overwritten: the choice may fall back on the value from
    // the previous setting.
    const ScreenOrientation pinned = ChoosePinnedOrientation(screen, device);
    needCheckScreenRotation = true;
    preOrientation = screen;
    tempOrientation = pinned;
    SetScreenOrientation(pinned);
}

ScreenOrientation PromotOrientationManager::ChoosePinnedOrientation(ScreenOrientation screen,
                                                                    DeviceOrientation device) const {
    // The present orientation comes first, so that the screen doesn't turn without need. After it
    // come the device's orientation, then the one remembered from the previous setting, and last a
    // choice by case.
    if (CheckIsAvailableOrientation(screen, target))
        return screen;

    // Each position needs its own flag here, so a device in LandscapeLeft isn't accepted on the
    // strength of autorotateToLandscapeRight.
    const bool deviceAllowed =
        (device == DeviceOrientation::Portrait && target.autorotateToPortrait) ||
        (device == DeviceOrientation::PortraitUpsideDown && target.autorotateToPortraitUpsideDown) ||
        (device == DeviceOrientation::LandscapeLeft && target.autorotateToLandscapeLeft) ||
        (device == DeviceOrientation::LandscapeRight && target.autorotateToLandscapeRight);
    if (deviceAllowed)
        return AsScreen(device);

    // AutomaticRotation is the starting value and means that no earlier setting has left an
    // orientation to return to.
    if (preOrientation != AutomaticRotation && CheckIsAvailableOrientation(preOrientation, target))
        return preOrientation;

    const bool portrait = target.autorotateToPortrait;
    const bool upsideDown = target.autorotateToPortraitUpsideDown;
    switch (screen) {
    case Portrait:
        return upsideDown ? PortraitUpsideDown : LandscapeRight;
    case PortraitUpsideDown:
        return portrait ? Portrait : LandscapeRight;
    // Reached when neither landscape side is allowed, as either would have kept the screen above.
    // With both upright ways allowed the result is Portrait; with upside down alone it is
    // PortraitUpsideDown.
    case LandscapeLeft:
        return portrait || !upsideDown ? Portrait : PortraitUpsideDown;
    case LandscapeRight:
        // The right side is ruled out by now, but the left may still be allowed, and turning to it
        // keeps the landscape shape.
        if (target.autorotateToLandscapeLeft)
            return LandscapeLeft;
        return portrait || !upsideDown ? Portrait : PortraitUpsideDown;
    default:
        PromotDebug::LogError(fmt::format("this shouldn't happen. didn't find target orientation. keep oldOrientation "
                                          "{0} as tempOrientation",
                                          engine::ToText(preOrientation)));
        return preOrientation;
    }
}

void PromotOrientationManager::SetToInitOrientationConfig() {
    // Takes the usual path, so a saved automatic setting is pinned first as well.
    SetOrientationConfig(oldInitOrientationConfig);
}

std::string PromotOrientationManager::GetTargetConfigInfo() const {
    return oldInitOrientationConfig.ToString() + "\n" + target.ToString() +
           fmt::format("\npre:{0}, temp:{1}, needCheck:{2}, hasSetAuto:({3})", engine::ToText(preOrientation),
                       engine::ToText(tempOrientation), engine::ToText(needCheckScreenRotation),
                       engine::ToText(hasSetAutoRotation));
}

void PromotOrientationManager::OnFrame() {
    if (useOldDefaultSet || !needCheckScreenRotation)
        return;
    const DeviceOrientation device = deviceOrientation();
    // A device held the way the screen is pinned keeps waiting, and so does one lying flat or
    // turned to an orientation that target doesn't allow.
    if (!IsUprightOrOnItsSide(device) || AsScreen(device) == tempOrientation ||
        !CheckIsAvailableOrientation(AsScreen(device), target))
        return;

    // Pinned to Portrait with LandscapeLeft also allowed, a turn to LandscapeLeft first sets the
    // screen that way. The allowed orientations follow, and then target.orientation, which is
    // AutomaticRotation here, so the platform starts rotating with the right set in place.
    SetScreenOrientation(AsScreen(device));
    SetAutoRotation(target);
    SetScreenOrientation(target.orientation);
    // The platform follows the device from here on; the next automatic setting starts the wait
    // again.
    needCheckScreenRotation = false;
}

void PromotOrientationManager::SetScreenOrientation(ScreenOrientation orientation) {
    platform::Os().SetScreenOrientation(orientation);
    // A device may refuse upside down; it stays allowed all the same, and the answer is only read.
    if (orientation == PortraitUpsideDown && allowPortraitUpsideDown)
        (void)screenOrientation();
}

void PromotOrientationManager::SetAutoRotation(const ScreenOrientationConfig& config) {
    // Passes on just which orientations are allowed; the mode itself is set through
    // SetScreenOrientation.
    platform::Os().SetAutoRotation({.portrait = config.autorotateToPortrait,
                                    .portraitUpsideDown = config.autorotateToPortraitUpsideDown,
                                    .landscapeLeft = config.autorotateToLandscapeLeft,
                                    .landscapeRight = config.autorotateToLandscapeRight});
}

} // namespace PromotSystem
