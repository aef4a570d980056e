/*
 * Logs an error naming its object, then deactivates that object.
 */
#include "services/house_ads/houseadnew.h"

#include "services/log_words.h"

void houseadnew::OnCreate() {
    engine::LogError("{} should be delete :{}", Object().name, RealTimeText());
    Object().SetActive(false);
}
