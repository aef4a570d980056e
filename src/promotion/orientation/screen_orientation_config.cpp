/*
 * Reads the current orientation and the four rotation permissions into one record, keeps the first
 * reading as a snapshot, and folds orientations into fewer. The snapshot is filled by the first
 * call that finds it unnamed; later calls get copies of it, so a caller's edits do not reach it.
 */
#include "promotion/orientation/screen_orientation_config.h"

#include "engine/core/enums.h"
#include "promotion/orientation/promot_orientation_manager.h"

namespace PromotSystem {

ScreenOrientationConfig ScreenOrientationConfig::InitOrientationConfig() {
    ScreenOrientationConfig& snapshot = *initOrientationConfig;
    // The name doubles as the mark that the reading was taken, so it must be non-empty and set
    // only after the reading.
    if (snapshot.name.empty()) {
        snapshot.TakeCurrentSetting();
        snapshot.name = "Init Orientation Config";
    }
    return snapshot;
}

void ScreenOrientationConfig::TakeCurrentSetting() {
    orientation = PromotOrientationManager::screenOrientation();
    const platform::AutoRotation allowed = platform::Os().GetAutoRotation();
    autorotateToLandscapeRight = allowed.landscapeRight;
    autorotateToLandscapeLeft = allowed.landscapeLeft;
    autorotateToPortrait = allowed.portrait;
    autorotateToPortraitUpsideDown = allowed.portraitUpsideDown;
    // Must follow the four assignments, which the check reads. Both landscapes allowed count 2, so
    // automatic replaces the orientation just read; portrait alone counts 1 and leaves it.
    if (CheckIsAutoRotation(*this))
        orientation = ScreenOrientation::AutomaticRotation;
}

bool ScreenOrientationConfig::CheckIsAutoRotation(const ScreenOrientationConfig& config) {
    const int allowed = config.autorotateToLandscapeRight + config.autorotateToLandscapeLeft +
                        config.autorotateToPortrait + config.autorotateToPortraitUpsideDown;
    return allowed > 1;
}

ScreenOrientation ScreenOrientationConfig::ClampScreenDirectionType(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::PortraitUpsideDown:
        return ScreenOrientation::Portrait;
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight:
        return ScreenOrientation::LandscapeLeft;
    default:
        return PromotOrientationManager::screenDirection();
    }
}

std::string ScreenOrientationConfig::ToString() const {
    return fmt::format("{5} Config {0}:{1},{2},{3},{4}", engine::ToText(orientation),
                       engine::ToText(autorotateToLandscapeLeft), engine::ToText(autorotateToLandscapeRight),
                       engine::ToText(autorotateToPortrait), engine::ToText(autorotateToPortraitUpsideDown), name);
}

} // namespace PromotSystem
