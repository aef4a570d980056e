#pragma once

#include "engine/scene/scene.h"
#include "platform/os/os_services.h"

namespace PromotSystem {

using platform::DeviceOrientation;
using platform::ScreenOrientation;

/// One way of holding the screen: a fixed orientation, or automatic rotation among the allowed ones.
struct ScreenOrientationConfig {
    /// Shown in the log.
    std::string name;
    ScreenOrientation orientation = ScreenOrientation::AutomaticRotation;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;

    /// How the screen was held when the promotion client first came up; taken once.
    static ScreenOrientationConfig InitOrientationConfig();
    /// Upside down gives portrait and both landscapes give landscape left; anything else the screen's own direction.
    static ScreenOrientation ClampScreenDirectionType(ScreenOrientation orientation);

    /// "<name> Config <orientation>:<left>,<right>,<portrait>,<upside down>".
    std::string ToString() const;

    bool operator==(const ScreenOrientationConfig&) const = default;

    DESCRIBE_RECORD(ScreenOrientationConfig, name, orientation, autorotateToLandscapeRight, autorotateToLandscapeLeft,
                    autorotateToPortrait, autorotateToPortraitUpsideDown)

private:
    static inline engine::PerRun<ScreenOrientationConfig> initOrientationConfig;

    void TakeCurrentSetting();
    static bool CheckIsAutoRotation(const ScreenOrientationConfig& config);
};

} // namespace PromotSystem
