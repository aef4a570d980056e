/*
 * Markers and map blocks are images on the layer `map`, which lies inside `center`. Blocks are
 * laid out once, when they are added, and markers anew each frame. On the small map the player's
 * marker then slides `map` and turns `center` the opposite way, so the world moves under a bus
 * that stays in the middle. A press stops the turning and starts the growth, the end of which
 * stops the following; closing brings both back.
 */
#include "driving/world/minimap/mini_map.h"

#include "driving/world/minimap/mini_map_marks.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio_time/time_manager.h"

using namespace engine;

namespace {

// The order of the `limits` list, which these values index.
enum Limit { top, bottom, left, right };

const Vec2 bigSize{600, 350};
const Vec2 bigPosition{400, -240};
constexpr float growTime = 0.5f; // seconds

// World x and z become x and y on the map. Headings run clockwise seen from above and map angles
// counter-clockwise, so a subject facing 90 degrees is drawn at -90.
void LayOnMap(UiRect& image, const Transform& subject, float scale = 1, Vec2 offset = Vec2(0)) {
    image.SetPosition(offset + Vec2(subject.Position().x, subject.Position().z) * scale);
    image.Pose().SetLocalAngles({0, 0, -subject.Angles().y});
}

} // namespace

void MiniMap::OnCreate() {
    single = this;
    rectTransform = Get<UiRect>();
    // The small map's layout is noted before anything can enlarge it, as CloseBigMap returns to
    // it.
    oldPos = rectTransform->Position();
    oldSize = rectTransform->Size();

    drager->SetEnabled(false);
    closeButton->onClick.Add(this, &MiniMap::OnClose);
    closeButton->Object().SetActive(false);
}

void MiniMap::OnFirstFrame() {
    // Half the height between the limits, so the circle touches the top and bottom edges. This
    // replaces a range set beforehand.
    range = (limits.at(top)->Position().y - limits.at(bottom)->Position().y) / 2;
    closePanel->SetActive(false);
}

UiImage& MiniMap::AddImage(const Component& subject, Asset<Texture> sprite, Vec2 size, Color color) {
    SceneObject& object = SceneObject::Create(subject.Object().name, &map->Object());
    object.Add<UiRect>().SetSize(size);

    UiImage& image = object.Add<UiImage>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.takesPointer = false;
    return image;
}

void MiniMap::AddPoint(MiniMapPoint& point) {
    // A second image would leave the first one on the map with nothing pointing to it.
    if (std::ranges::count(points, Ref(&point)) > 0)
        return;
    point.inMiniMapUI = &AddImage(point, point.pointSptite, {point.width, point.height}, point.uiColor);
    points.push_back(&point);
}

void MiniMap::RemovePoint(MiniMapPoint& point) {
    if (point.inMiniMapUI)
        point.inMiniMapUI->Object().Destroy();
    std::erase(points, Ref(&point));
}

void MiniMap::AddMapKuai(MiniMapKuai& block) {
    if (block.inMiniMapUI)
        return;
    block.inMiniMapUI = &AddImage(block, block.mapSprite, Vec2(block.size), block.uiColor);
    // Blocks go to the front of the child list, so that the markers are drawn over them.
    block.inMiniMapUI->Object().SetSiblingIndex(0);
    LayOnMap(block.inMiniMapUI->Rectangle(), block.Pose());
}

void MiniMap::FreashPoints() {
    for (const Ref<MiniMapPoint> point : points) {
        UiRect& marker = point->inMiniMapUI->Rectangle();
        LayOnMap(marker, point->Pose(), scale, centeroffset);
        *angleSave = marker.Pose().LocalAngles();
        // The limits are places on the screen, so the marker is held within them there; its place
        // on the map is read back afterwards.
        if (point->alwaysShow) {
            *vec3Save = WithinEdge(marker.Pose().Position());
            marker.Pose().SetPosition(*vec3Save);
        }
        *positionSave = marker.Position();

        if (point->type != MiniMapPoint::MiniPointType::Player)
            continue;
        // A marker at (30, 40) moves the layer to (-30, -40), which brings the marker to the
        // centre.
        if (followPlayer)
            map->SetPosition(-*positionSave);
        // The opposite of the marker's own turn, so that the bus points up.
        if (isAngleFollowPlayer)
            center->Pose().SetLocalAngles(-*angleSave);
    }
}

Vec3 MiniMap::WithinEdge(Vec3 pixel) const {
    // Goes from the centre towards the marker by `range` at most. With a range of 100, a marker
    // 250 pixels away waits at 100 in the same direction, and one 60 away stays where it is.
    if (useRange)
        return Approach(center->Pose().Position(), pixel, range);
    return {glm::clamp(pixel.x, limits.at(left)->Position().x, limits.at(right)->Position().x),
            glm::clamp(pixel.y, limits.at(bottom)->Position().y, limits.at(top)->Position().y), pixel.z};
}

void MiniMap::OnPressed(const Pointer&) {
    if (!isOpen)
        OpenBigMap();
}

/// The map goes on following the bus while it grows, so it opens centred on it.
void MiniMap::OpenBigMap() {
    // Set before the growth begins, so that a second press meanwhile does not start it again.
    isOpen = true;
    isAngleFollowPlayer = false;
    ResetLayers();
    drager->SetEnabled(true);

    TweenSize(*rectTransform, bigSize, growTime);
    TweenAnchoredPosition(*rectTransform, bigPosition, growTime).Then(this, &MiniMap::OpenOver);
}

void MiniMap::OpenOver() {
    // If the map still followed the bus, the next refresh would undo the player's drag.
    followPlayer = false;
    // The button appears only now, so it cannot close a map that is still growing.
    closeButton->Object().SetActive(true);
    closePanel->SetActive(true);
    openButton->SetActive(false);
    if (setTimeScale)
        TimeManager::SetScale(0);
}

void MiniMap::CloseBigMap() {
    isOpen = false;
    // Following has to resume, or the small map would stay where ResetLayers puts it.
    followPlayer = isAngleFollowPlayer = true;
    ResetLayers();
    drager->SetEnabled(false);

    TweenSize(*rectTransform, oldSize, growTime);
    TweenAnchoredPosition(*rectTransform, oldPos, growTime);
    closeButton->Object().SetActive(false);
    closePanel->SetActive(false);
    openButton->SetActive(true);
    TimeManager::SetScale(1);
}

// Clears what following, turning or dragging has left on the two layers. Without it the big map
// would open at the angle of the bus's last heading.
void MiniMap::ResetLayers() {
    map->SetPosition(Vec2(0));
    center->SetPosition(Vec2(0));
    center->Pose().SetLocalRotation(noRotation);
}
