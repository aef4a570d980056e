/*
 * Sets the sky's exposure for each weather and, for the two snowy ones, activates the matching
 * snow object.
 */
#include "driving/world/weather/weather_ctrl.h"

#include "driving/world/weather/sky_exposure.h"

void WeatherCtrl::SetNormal() {
    ExposeSky(sky, Snowfall::None);
}

void WeatherCtrl::SetSmallSnow() {
    ExposeSky(sky, Snowfall::Light);
    snow1->SetActive(true);
}

void WeatherCtrl::SetBigSnow() {
    ExposeSky(sky, Snowfall::Heavy);
    snow2->SetActive(true);
}
