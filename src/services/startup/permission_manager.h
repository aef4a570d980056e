#pragma once

#include "engine/scene/scene.h"
#include "platform/os/os_services.h"
#include "services/log_words.h"

/// Asks the device for permissions, each at most once on an installation.
class PermissionManager : public engine::Component {
public:
    using Permissions = std::vector<std::string>;

    static constexpr std::string_view PrefsKey_HasRequestPermission = "HasRequestPermission_({0})";
    static constexpr std::string_view ManageExternalStoragePermission = "android.permission.MANAGE_EXTERNAL_STORAGE";

    /// The last one made.
    static engine::Ref<PermissionManager> Get() { return s_instance; }
    static bool CheckHasRequestPermission(std::string_view permission);
    static void SetHasRequestPermission(std::string_view permission, bool value);
    static int GetAndroidSdkVersion();

    /// The callback runs when all that had to be asked is answered, whatever the answers and however long they take.
    void CheckPermission(const Permissions& requirePermissions, LoggedCallback callback);

private:
    void OnCreate() override { s_instance = this; }

    engine::Task StartCheckPermission(Permissions required);
    void LogWaitList(std::string_view moment) const;
    void DropWhatNeedsNoAsking();
    bool HasUserAuthorizedPermission(std::string_view permission) const;
    bool CheckIsManageExternalStoragePermissionGranted() const;

    void OnAnswer(const std::string& permission, platform::PermissionAnswer answer);
    void OnPermissionGranted(const std::string& permission);
    void OnPermissionDenied(const std::string& permission);
    void OnPermissionDeniedAndDontAskAgain(const std::string& permission);
    void OnPermissionCallbacks(const std::string& permission);
    void CheckShowManagerFileSettingsDialog(std::string_view permission) const;
    void ShowManagerFileSettingsDialog() const;
    void FinishCheckPermission();

    /// Where the list asks for what the other range of Android levels calls a thing, asks for this range's instead.
    static void CheckPermissionVerions(Permissions& list, const Permissions& older, const Permissions& newer,
                                       bool isOlderRange);
    static bool CheckPerListContain(const Permissions& list, const Permissions& anyOf);
    static void RemovePerList(Permissions& list, const Permissions& unwanted);
    static void AddPerListByCheckContain(Permissions& list, const Permissions& wanted);

    static inline engine::StaticRef<PermissionManager> s_instance;
    const Permissions ReadStotrage_Less33{"android.permission.READ_EXTERNAL_STORAGE"};
    const Permissions ReadStotrageMedias_EqualOrBig33;
    Permissions m_waitCheckPermissions;
    LoggedCallback m_finishAction;
    int m_curAndroidSDKVersion = platform::OsServices::noAndroid;

    DESCRIBE(PermissionManager, Component, s_instance, m_waitCheckPermissions, m_curAndroidSDKVersion)
};
