#pragma once

#include "engine/ui/ui_rect.h"

/// An edit-time tool: shows the values of a UI rectangle, and anchors it at its own place in its parent.
class RectTransformInfoViewer : public engine::Component {
public:
    /// What the viewer shows of the rectangle.
    struct RectValueInfo {
        engine::Vec2 anchoredPosition{0};
        engine::Vec3 anchoredPosition3D{0};
        engine::Vec2 anchorMax{0};
        engine::Vec2 anchorMin{0};
        /// Of the upper right and lower left corners, from the upper and lower anchor.
        engine::Vec2 offsetMax{0};
        engine::Vec2 offsetMin{0};
        engine::Vec2 pivot{0};
        engine::Rect rect;
        engine::Vec2 rectSize{0};
        engine::Vec2 sizeDelta{0};
        /// The pivot's place in the parent, from 0 at the lower edge to 1 at the upper one.
        engine::Vec2 inParentAnchor{0};

        void GetValueInfo(const engine::UiRect& target);

        DESCRIBE_RECORD(RectValueInfo, anchoredPosition, anchoredPosition3D, anchorMax, anchorMin, offsetMax, offsetMin,
                        pivot, rect, rectSize, sizeDelta, inParentAnchor)
    };

    engine::Ref<engine::UiRect> targetRect;
    RectValueInfo valueInfo;

    void Reset();
    void SetHorizontalToParentAnchor();
    void SetVerticalToParentAnchor();
    void SetAllAnchorToParentAnchor();

    /// Anchors the rectangle along one axis (0 across, 1 up) at that place in the parent, keeping where it stands.
    static void SetToParentAnchorByAxis(engine::UiRect* rect, engine::Vec2 place, int axis);
    static void SetToParentAnchorBothAxis(engine::UiRect* rect, engine::Vec2 place);
    static engine::Vec2 CaculateInParentAnchor(const engine::UiRect& rect);

private:
    void OnFrame() override { OnEditStep(); }
    void OnEditStep() override;
    void OnReset() override { Reset(); }

    DESCRIBE(RectTransformInfoViewer, Component, targetRect, valueInfo, Reset, SetHorizontalToParentAnchor,
             SetVerticalToParentAnchor, SetAllAnchorToParentAnchor)
};
