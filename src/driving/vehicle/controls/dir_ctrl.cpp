/*
 * Sets the throttle's direction and shows the button that matches it.
 */
#include "driving/vehicle/controls/dir_ctrl.h"

void DirCtrl::Engage(float direction) {
    button->SetAxisMultiplier(direction);
    dButton->Object().SetActive(direction > 0);
    rButton->Object().SetActive(direction < 0);
}
