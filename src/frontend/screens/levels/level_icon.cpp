/*
 * Draws one level's icon from the fields that LevelSelect fills in, and makes it the chosen level
 * when clicked. The icons share no list: a choice is cleared by a notification that each of them
 * observes, and the level itself is passed on through the user data.
 */
#include "frontend/screens/levels/level_icon.h"

#include "engine/audio/sounds.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/pointers/key_fingers.h"
#include "foundation/data/main.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/widgets/tweens/ui_tween.h"

using namespace engine;

void LevelIcon::OnFirstFrame() {
    SetUnChoosed();
    NotificationCenter::DefaultCenter().AddObserver(this, "SetUnChoosed");
}

void LevelIcon::OnClick() {
    Sounds::Play("Menu_Click01");
    if (islock)
        return;
    if (!isCompleted)
        return LogInfo("Not Completed!!!");

    NotificationCenter& center = NotificationCenter::DefaultCenter();
    // Clears the mark on all icons, this one too, so it must come before SetChoosed.
    center.PostNotification(this, "SetUnChoosed");
    SetChoosed();
    // Must be set before "FreshTaskText" is posted, because the task panel looks up its record by
    // this number.
    Main::User().nowlevel = level;
    center.PostNotification(this, "FreshTaskText");
    UITween::ShowTween("TaskPanel");
}

void LevelIcon::SetChoosed() {
    ShowChoice(true);
}

void LevelIcon::SetUnChoosed() {
    ShowChoice(false);
}

void LevelIcon::ShowChoice(bool chosen) {
    choosed = chosen;
    bgImage->sprite = chosen ? choosedbgSprite : nomalbgSprite;
    key->SetEnabled(chosen);
}

void LevelIcon::SetLock() {
    ShowLock(true);
}

// Set level and starCount first, as they are turned into text and picture only here. With four
// star pictures, a count of 7 shows the last, index 3.
void LevelIcon::SetUnLock() {
    ShowLock(false);
    levelText->text = ToText(level);
    // The count comes from stored settings, which may hold anything.
    if (!starSprites.empty())
        starImage->sprite = starSprites[std::clamp<int>(starCount, 0, std::ssize(starSprites) - 1)];
}

void LevelIcon::ShowLock(bool locked) {
    islock = locked;
    lockimage->SetActive(locked);
    starImage->Pose().SetLocalScale(Vec3(locked ? 0 : 1));
    levelText->SetEnabled(!locked);
}
