#pragma once

#include "foundation/widgets/stack/widget.h"

namespace Quorvel::Widget {

/// A request to the screen stack that can be kept and replayed.
struct WidgetPushData {
    WidgetName id{};
    bool isPlayHideTween = true;
    /// The covered panel stays shown, and stays interactable.
    bool lastActive = false, lastInteractive = false;
    /// The panel is drawn behind its siblings.
    bool firstChild = false;
    bool isPlayShowTween = true;
    /// The panel that holds `id` as a tab.
    WidgetName compositieId = WidgetName::None;

    /// None, also in a scene without a screen stack.
    Widget* Push() const;
    std::string ToString() const;

    DESCRIBE_RECORD(WidgetPushData, compositieId, id, isPlayHideTween, lastActive, lastInteractive, firstChild,
                    isPlayShowTween)
};

} // namespace Quorvel::Widget
