#pragma once

#include "engine/scene/scene.h"

/// Marks a place on the screen: where rewards of a kind fly to, or where dialogs open.
class FinalPosition : public engine::Component {
public:
    enum class PositionType {
        Money,
        Gold,
        Hp,
        LevelTime,
        ChallengeTime,
        Score,
        Bullet,
        Gun,
        None,
        Oil,
        FWindow,
        CheckPoints
    };
    BOOST_DESCRIBE_NESTED_ENUM(PositionType, Money, Gold, Hp, LevelTime, ChallengeTime, Score, Bullet, Gun, None, Oil,
                               FWindow, CheckPoints)

    PositionType positionType = PositionType::Money;

    static void AddToList(FinalPosition& target);
    static void RemoveFromList(FinalPosition& target);
    /// The one of that kind that was enabled last, or none.
    static FinalPosition* GetFinalPosition(PositionType positionType);
    /// The parent for dialogs. None only in a scene without a canvas.
    static engine::Transform* GetFWindow();
    /// Makes a dialog from its template, in the middle of that parent.
    static engine::SceneObject& OpenWindow(std::string_view templatePath);

private:
    void OnEnable() override { AddToList(*this); }
    void OnDisable() override { RemoveFromList(*this); }

    static inline engine::PerRun<std::vector<engine::Ref<FinalPosition>>> positionList;

    DESCRIBE(FinalPosition, Component, positionList, positionType)
};
