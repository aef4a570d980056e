/*
 * Takes a list of permissions, adapts it to the Android level, drops those already granted or
 * asked for, and requests the rest from the system. What is still unanswered sits in
 * m_waitCheckPermissions; each answer removes its entry, and the finish callback runs once the
 * list is empty. The list and the callback are single members, so one check must end before the
 * next begins. The Android level has to be read before the grants are checked, since the all-files
 * check depends on it.
 */
#include "services/startup/permission_manager.h"

#include "engine/storage/stored_settings.h"

#include <algorithm>

using namespace engine;
using namespace platform;

namespace {

// Android levels.
constexpr int firstWithAllFilesAccess = 30;
constexpr int firstWithMediaPermissions = 33;

// For "android.permission.CAMERA" the key is "HasRequestPermission_(android.permission.CAMERA)".
std::string AskedKey(std::string_view permission) {
    return fmt::format(PermissionManager::PrefsKey_HasRequestPermission, permission);
}

} // namespace

bool PermissionManager::CheckHasRequestPermission(std::string_view permission) {
    return StoredSettings::Int(AskedKey(permission)) == 1;
}

void PermissionManager::SetHasRequestPermission(std::string_view permission, bool value) {
    StoredSettings::SetInt(AskedKey(permission), value);
}

// When the query throws, the level stays at noAndroid and the check goes on with that.
int PermissionManager::GetAndroidSdkVersion() {
    int level = OsServices::noAndroid;
    try {
        level = Os().AndroidLevel();
    } catch (const std::exception& failure) {
        LogError("PermissionManager.GetAndroidSdkVersion exception:\n{}", failure.what());
    }
    LogInfo("GetAndroidSdkVersion. Android Version: {}", level);
    return level;
}

void PermissionManager::CheckPermission(const Permissions& requirePermissions, LoggedCallback callback) {
    m_finishAction = std::move(callback);
    LogInfo("PermissionManager.CheckPermission. requirePermissions:\n{}\n\n, finishCallback:({})",
            requirePermissions.empty() ? "Null" : Join(requirePermissions, "\n"), m_finishAction.name);
    StartTask(StartCheckPermission(requirePermissions));
}

// The list is taken by value because the coroutine outlives the call: a reference to the caller's
// list could dangle after the first wait.
Task PermissionManager::StartCheckPermission(Permissions required) {
    LogInfo("PermissionManager.StartCheckPermission. wait for first paint");
    co_await EndOfFrame();

    m_waitCheckPermissions = std::move(required);
    // Must come before the version check and DropWhatNeedsNoAsking, which both read this member.
    m_curAndroidSDKVersion = GetAndroidSdkVersion();
    if (!m_waitCheckPermissions.empty()) {
        LogWaitList("before android version check");
        CheckPermissionVerions(m_waitCheckPermissions, ReadStotrage_Less33, ReadStotrageMedias_EqualOrBig33,
                               m_curAndroidSDKVersion < firstWithMediaPermissions);
        LogWaitList("after android version check");
    }
    DropWhatNeedsNoAsking();

    LogWaitList("before requestPermission");
    // With nothing left to ask there will be no answer to wait for, so the callback has to be run
    // from here.
    if (m_waitCheckPermissions.empty()) {
        FinishCheckPermission();
        co_return;
    }
    // Answers may come after this component is gone; the captured Ref lets the handler notice that
    // and do nothing.
    Os().RequestPermissions(m_waitCheckPermissions, [self = Ref(this)](const auto& permission, auto answer) {
        if (self)
            self->OnAnswer(permission, answer);
    });
}

void PermissionManager::LogWaitList(std::string_view moment) const {
    LogInfo("PermissionManager.StartCheckPermission. {} m_waitCheckPermissions:\n{}\n\n", moment,
            Join(m_waitCheckPermissions, "\n"));
}

void PermissionManager::DropWhatNeedsNoAsking() {
    Permissions& list = m_waitCheckPermissions;
    // The index moves on only when an entry stays, because erasing shifts the next entry into its
    // place. With a granted entry followed by a new one, the first is erased at index 0 and the
    // second is then examined at index 0 too.
    for (size_t index = 0; index < list.size();) {
        const bool granted = HasUserAuthorizedPermission(list[index]);
        const bool askedBefore = CheckHasRequestPermission(list[index]);
        LogInfo("PermissionManager.StartCheckPermission. m_waitCheckPermissions[{}/{}]:({}).\n"
                " curHasPermission:({}), hasRequestFlag:({})",
                index, list.size(), list[index], ToText(granted), ToText(askedBefore));

        // The old flag has to be read before this line, or every entry would look as if asked
        // before. Granted entries are marked as well. A repeated new permission is kept once: its
        // second occurrence finds the flag set by the first.
        SetHasRequestPermission(list[index], true);
        if (granted || askedBefore)
            list.erase(list.begin() + index);
        else
            ++index;
    }
}

bool PermissionManager::HasUserAuthorizedPermission(std::string_view permission) const {
    return permission == ManageExternalStoragePermission ? CheckIsManageExternalStoragePermissionGranted()
                                                         : Os().HasPermission(permission);
}

bool PermissionManager::CheckIsManageExternalStoragePermissionGranted() const {
    // Below level 30 the result is false without asking the system.
    return m_curAndroidSDKVersion >= firstWithAllFilesAccess && Os().HasAllFilesAccess();
}

void PermissionManager::OnAnswer(const std::string& permission, PermissionAnswer answer) {
    if (answer == PermissionAnswer::Granted)
        OnPermissionGranted(permission);
    else if (answer == PermissionAnswer::Denied)
        OnPermissionDenied(permission);
    else
        OnPermissionDeniedAndDontAskAgain(permission);
}

void PermissionManager::OnPermissionGranted(const std::string& permission) {
    LogInfo("PermissionManager.OnPermissionGranted. permission:({})", permission);
    OnPermissionCallbacks(permission);
}

void PermissionManager::OnPermissionDenied(const std::string& permission) {
    LogInfo("PermissionManager.OnPermissionDenied. permission:({})", permission);
    OnPermissionCallbacks(permission);
    // Comes after the bookkeeping, so when this was the last open answer, the finish callback has
    // already run before the settings page opens.
    CheckShowManagerFileSettingsDialog(permission);
}

void PermissionManager::OnPermissionDeniedAndDontAskAgain(const std::string& permission) {
    LogInfo("PermissionManager.OnPermissionDeniedAndDontAskAgain. permission:({})", permission);
    OnPermissionCallbacks(permission);
    CheckShowManagerFileSettingsDialog(permission);
}

void PermissionManager::OnPermissionCallbacks(const std::string& permission) {
    // Removes every equal entry, so one answer settles a permission however often it is listed.
    std::erase(m_waitCheckPermissions, permission);
    if (m_waitCheckPermissions.empty())
        FinishCheckPermission();
}

void PermissionManager::CheckShowManagerFileSettingsDialog(std::string_view permission) const {
    LogInfo("PermissionManager.CheckShowManagerFileSettingsDialog. permission:({})", permission);
    if (permission == ManageExternalStoragePermission)
        ShowManagerFileSettingsDialog();
}

void PermissionManager::ShowManagerFileSettingsDialog() const {
    LogInfo("PermissionManager.ShowManagerFileSettingsDialog.");
    if (m_curAndroidSDKVersion >= firstWithAllFilesAccess)
        Os().OpenAllFilesAccessSettings();
}

void PermissionManager::FinishCheckPermission() {
    // The member is emptied before the call, so the callback can start a new check whose own
    // callback is not wiped out, and a further finish does not run this one again.
    const LoggedCallback callback = std::exchange(m_finishAction, {});
    LogInfo("PermissionManager.FinishCheckPermission. finishCallback:({})", callback.name);
    if (callback.call)
        callback.call();
}

// Does nothing unless the list names something of the other range. On level 34 a list of
// READ_EXTERNAL_STORAGE and X becomes just X, as the newer list is empty and adds nothing. On
// level 30 the same list is left as it is.
void PermissionManager::CheckPermissionVerions(Permissions& list, const Permissions& older, const Permissions& newer,
                                               bool isOlderRange) {
    if (!CheckPerListContain(list, isOlderRange ? newer : older))
        return;

    // Both ranges are removed before one is added, so the names that are added end up at the back
    // of the list.
    RemovePerList(list, older);
    RemovePerList(list, newer);
    AddPerListByCheckContain(list, isOlderRange ? older : newer);
}

// An empty second list matches nothing and gives false.
bool PermissionManager::CheckPerListContain(const Permissions& list, const Permissions& anyOf) {
    return std::ranges::find_first_of(list, anyOf) != list.end();
}

void PermissionManager::RemovePerList(Permissions& list, const Permissions& unwanted) {
    for (const std::string& permission : unwanted)
        std::erase(list, permission);
}

void PermissionManager::AddPerListByCheckContain(Permissions& list, const Permissions& wanted) {
    for (const std::string& permission : wanted)
        if (std::ranges::count(list, permission) == 0)
            list.push_back(permission);
}
