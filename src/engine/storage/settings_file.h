#pragma once

#include "engine/storage/stored_settings.h"

#include <memory>
#include <set>

struct sqlite3;

namespace engine {

/// The database behind the stored settings. Whatever is wrong with it, the game goes on: a damaged file is set aside,
/// and one that cannot be written is reported once.
class SettingsFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    explicit SettingsFile(std::filesystem::path path) : path(std::move(path)) {}

    StoredSettings::Entries Load();
    /// In one transaction, stores these keys' entries, and deletes the keys that have none. False when it failed.
    bool Store(const Keys& keys, const StoredSettings::Entries& entries);

private:
    StoredSettings::Entries LoadOrStartAfresh();
    StoredSettings::Entries LoadForWriting();
    StoredSettings::Entries LoadUntouched();
    void Connect(const std::string& address, int flags);
    StoredSettings::Entries ReadEntries();
    void SetAside();
    void ReportOnce(std::string_view problem);

    std::filesystem::path path;
    std::shared_ptr<sqlite3> database;
    bool hasReported = false;
};

} // namespace engine
