/*
 * Keeps the garage's facts, item marks and camera in step with the bus on show. The components
 * read the current record or model through the garage after each frame, so a change of bus or
 * equipment needs no message to them. The price is that their lookups must stay cheap enough to
 * run each frame.
 */
#include "frontend/garage/garage_displays.h"

#include "driving/cameras/smooth_follow_data.h"
#include "driving/vehicle/side_rails.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/ground_shadow.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "frontend/garage/item_buy_button.h"

using namespace engine;

void BusFacts::OnAfterFrame() {
    const CarRecord& bus = garage->GetNowCar();
    const auto model = std::ranges::find(models, bus.Key(), &Model::key);
    // A key without an entry in `models` is shown as it stands, with an empty kind.
    name->SetText(model != models.end() ? model->name : bus.Key());
    kind->SetText(model != models.end() ? model->kind : "");

    speed->SetText(fmt::format("{:.0f} km/h", bus.SpeedAt(bus.nowLevel)));
    handling->SetText(fmt::format("{:.0f}°", bus.HandlingAt(bus.nowLevel)));
    for (int level = 0; level < std::ssize(upgradeMarks); ++level)
        upgradeMarks[level]->SetActive(level < bus.nowLevel);
}

void ItemPreview::OnFirstFrame() {
    garage = FindFirst<Garage>();
    const ItemRecord& item = *Get<ItemBuyButton>()->data;
    if (icon)
        icon->sprite = Resources::Load<Texture>("Icon/" + item.icon.Get());
    if (swatch)
        swatch->color = item.paintcolor;
}

void ItemPreview::OnAfterFrame() {
    const CarRecord& bus = garage->GetNowCar();
    const std::string& item = Get<ItemBuyButton>()->data->Key();
    // An empty slot holds null and so matches no item.
    const auto isItem = [&](const std::shared_ptr<ItemRecord>& worn) { return worn && worn->Key() == item; };
    mark->SetActive(isItem(bus.nowpaint) || isItem(bus.nowwheel) || isItem(SideRails::WornBy(bus)));
}

void BusFraming::OnAfterFrame() {
    const Ref body = garage->carShows.at(garage->nowCar)->Get<GroundShadow>();
    const Vec2 screen(Input::ScreenSize());
    const float viewHeight = 2 * std::tan(glm::radians(camera->fieldOfView / 2)); // metres, one metre away
    const Vec2 freeView = room * viewHeight * Vec2(screen.x / screen.y, 1);
    // The larger distance lets both length and height fit. If the free view is 2 by 1 at one
    // metre, a body 10 long and 3 high needs max(5, 3) = 5 metres.
    const float distance = std::max(body->size.z / freeView.x, body->size.y / freeView.y);

    // The first frame takes the full share and jumps into place; later ones cover only a damped
    // part of the way.
    const float share = std::exchange(isPlaced, true) ? DampedShare(damping) : 1;
    Pose().SetPosition(Blend(Pose().Position(), body->Pose().ToWorld(body->center), share));
    camera->Pose().SetLocalPosition(Blend(camera->Pose().LocalPosition(), -forwardAxis * distance, share));
}
