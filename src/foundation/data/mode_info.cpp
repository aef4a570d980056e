/*
 * Keeps the play mode and the last free-ride pose in the stored settings rather than in members,
 * so each getter reads what was last stored. Flags are kept as integers and each vector as three
 * floats. GameStartSet runs on the component's first frame and clears the flags unless its marker
 * is already set.
 */
#include "foundation/data/mode_info.h"

#include "foundation/data/kept_instance.h"
#include "foundation/data/main.h"
#include "foundation/data/stored_flags.h"

using namespace engine;

namespace {

// Changing this text would make existing installations clear their flags once more.
constexpr std::string_view firstRunDoneKey = "FristTime_Set";

using VectorKeys = std::array<std::string_view, 3>;
// The order must stay X, Y, Z, since the axis number picks the key.
constexpr VectorKeys positionKeys{ModeInfo::carPosition_X, ModeInfo::carPosition_Y, ModeInfo::carPosition_Z};
constexpr VectorKeys angleKeys{ModeInfo::carAngle_X, ModeInfo::carAngle_Y, ModeInfo::carAngle_Z};

void StoreVector(const VectorKeys& keys, Vec3 vector) {
    for (int axis = 0; axis < Vec3::length(); ++axis)
        StoredSettings::SetFloat(keys[axis], vector[axis]);
}

Vec3 StoredVector(const VectorKeys& keys) {
    return {StoredSettings::Float(keys[0]), StoredSettings::Float(keys[1]), StoredSettings::Float(keys[2])};
}

} // namespace

Ref<ModeInfo> ModeInfo::GetSington() {
    return KeptInstance(sington, "ModeInfoSington");
}

bool ModeInfo::IsFreeMode() const {
    return StoredIntToBool(IsFreeModePrefsKey);
}

void ModeInfo::SetIsFreeMode(bool free) {
    BoolToStoredInt(IsFreeModePrefsKey, free);
}

bool ModeInfo::IsFreeModeIsUnLock() const {
    return StoredIntToBool(FreeModeIsUnLockPrefsKey);
}

void ModeInfo::SetIsFreeModeIsUnLock(bool unlocked) {
    BoolToStoredInt(FreeModeIsUnLockPrefsKey, unlocked);
}

bool ModeInfo::HaveEnteredFreeMode() const {
    return StoredIntToBool(HaveEnteredFreeModePrefsKey);
}

void ModeInfo::SetHaveEnteredFreeMode(bool entered) {
    BoolToStoredInt(HaveEnteredFreeModePrefsKey, entered);
}

void ModeInfo::StoreCarPosition(Vec3 position, Vec3 angles) {
    StoreVector(positionKeys, position);
    StoreVector(angleKeys, angles);
}

Vec3 ModeInfo::oldCarPosition() const {
    return StoredVector(positionKeys);
}

Vec3 ModeInfo::oldCarAngle() const {
    return StoredVector(angleKeys);
}

void ModeInfo::GameStartSet() {
    if (StoredSettings::Int(firstRunDoneKey) != 0)
        return;

    SetIsFreeMode(false);
    SetIsFreeModeIsUnLock(false);
    SetHaveEnteredFreeMode(false);
    // The marker is written last, so a run that stops before this point clears the flags again
    // next time.
    StoredSettings::SetInt(firstRunDoneKey, 1);
}

bool ModeInfo::UnlockFreeMode() {
    // The unlock is stored, so it holds even if the number of stars rises above 0 later. A
    // positive number leaves the flag as it was.
    if (Main::User().unlockStarsNumber <= 0)
        SetIsFreeModeIsUnLock(true);
    return IsFreeModeIsUnLock();
}
