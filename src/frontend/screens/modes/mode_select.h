#pragma once

#include "engine/scene/scene.h"
#include "foundation/data/stored_flags.h"

class ModeSelectBaseButton;

/// The panel on which the player chooses between the career and free ride, and starts one.
class ModeSelect : public engine::Component {
public:
    static constexpr std::string_view LastChooseModeIndexPrefKey = "LastChooseModeIndex";

    /// Makes free ride count as unlocked.
    bool debugUnlock = false;
    bool autoHideInStart = true;
    /// The first choice is the first locked mode: at every showing, or only at the first of a run.
    bool initWithLockMode = false, onlyFirstShowInitWithLockMode = false;
    /// Otherwise it is the last one that the player made.
    bool initWithLastMode = false;
    engine::Ref<ModeSelectBaseButton> currentModeButton;
    /// From left to right.
    std::vector<engine::Ref<ModeSelectBaseButton>> modeList;

    static bool StoredIntToBool(std::string_view key, int fallback = 0) { return ::StoredIntToBool(key, fallback); }
    static void BoolToStoredInt(std::string_view key, bool value) { ::BoolToStoredInt(key, value); }

    int LastChooseModeIndex() const;
    void SetLastChooseModeIndex(int index);

    void InitSelect();
    void OnModeSelect(engine::Ref<ModeSelectBaseButton> button) { OnModeSelect(button, false); }
    void OnModeSelect(engine::Ref<ModeSelectBaseButton> button, bool forceFresh);
    /// Does nothing while the chosen mode is locked.
    void OnPlayCurrentSeelctMode();

    void TogglePanel(bool show) { TogglePanel(show, false); }
    /// With `init` it snaps, and reports nothing.
    void TogglePanel(bool show, bool init);

    void RefreshModeData();
    void GetModeList();

private:
    void OnFirstFrame() override;

    engine::Ref<ModeSelectBaseButton> FirstChoice() const;

    static inline engine::PerRun<bool> isFirstShowUp{[](bool& flag) { flag = true; }};

    DESCRIBE(ModeSelect, Component, debugUnlock, autoHideInStart, initWithLockMode, isFirstShowUp,
             onlyFirstShowInitWithLockMode, initWithLastMode, currentModeButton, modeList, LastChooseModeIndex,
             InitSelect, OnModeSelect, OnPlayCurrentSeelctMode, TogglePanel, RefreshModeData, GetModeList)
};
