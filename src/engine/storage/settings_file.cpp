#include "engine/storage/settings_file.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

#include <limits>
#include <sqlite3.h>
#include <utility>

namespace engine {
namespace {

// How long to wait for a second copy of the game that is in the middle of a write.
constexpr int openingPatience = 2000; // milliseconds
constexpr int writingPatience = 5;    // milliseconds

struct DatabaseFailure : std::runtime_error {
    DatabaseFailure(int code) : runtime_error(sqlite3_errstr(code)), code(code) {}

    /// The plain error is that of a database whose table is not ours.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

int Check(int code) {
    return code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE ? code : throw DatabaseFailure(code);
}

void Execute(sqlite3* database, const char* commands) {
    Check(sqlite3_exec(database, commands, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* command) {
        Check(sqlite3_prepare_v2(database, command, -1, &handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;

    void Bind(int slot, int value) { Check(sqlite3_bind_int(handle, slot, value)); }
    void Bind(int slot, float value) { Check(sqlite3_bind_double(handle, slot, value)); }
    void Bind(int slot, const std::string& text) {
        Check(sqlite3_bind_text(handle, slot, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }

    /// True while it has a row.
    bool Step() { return Check(sqlite3_step(handle)) == SQLITE_ROW; }

    std::string TextAt(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : "";
    }

    StoredSettings::Value ValueAt(int column) const {
        switch (sqlite3_column_type(handle, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(handle, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(handle, column));
        case SQLITE_NULL: // what the database makes of not-a-number
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return TextAt(column);
        }
    }

private:
    sqlite3_stmt* handle = nullptr;
};

void StoreEntry(sqlite3* database, const std::string& key, const StoredSettings::Entries& entries) {
    const auto entry = entries.find(key);
    const bool exists = entry != entries.end();
    Statement change(database, exists ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    change.Bind(1, key);
    if (exists)
        std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
    change.Step();
}

std::string ToUri(const std::filesystem::path& path) {
    return "file:" + ReplaceAll(ReplaceAll(ReplaceAll(path.string(), "%", "%25"), "?", "%3F"), "#", "%23");
}

} // namespace

StoredSettings::Entries SettingsFile::Load() {
    try {
        return LoadOrStartAfresh();
    } catch (const std::runtime_error& failure) {
        ReportOnce(failure.what());
        return LoadUntouched();
    }
}

bool SettingsFile::Store(const Keys& keys, const StoredSettings::Entries& entries) {
    if (!database)
        return false;

    try {
        Execute(database.get(), "BEGIN IMMEDIATE");
        for (const std::string& key : keys)
            StoreEntry(database.get(), key, entries);
        Execute(database.get(), "COMMIT");
        return true;
    } catch (const DatabaseFailure& failure) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (failure.code != SQLITE_BUSY)
            ReportOnce(failure.what());
        return false;
    }
}

StoredSettings::Entries SettingsFile::LoadOrStartAfresh() {
    try {
        return LoadForWriting();
    } catch (const DatabaseFailure& failure) {
        if (!failure.MeansDamage())
            throw;
    }
    SetAside();
    return LoadForWriting();
}

StoredSettings::Entries SettingsFile::LoadForWriting() {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    Connect(ToUri(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

    // In this mode a commit outlives the process without waiting for the disk.
    Execute(database.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    StoredSettings::Entries entries = ReadEntries();
    sqlite3_busy_timeout(database.get(), writingPatience);
    return entries;
}

/// Reads without making the side files, for which a read-only or full disk has no room.
StoredSettings::Entries SettingsFile::LoadUntouched() {
    StoredSettings::Entries entries;
    try {
        Connect(ToUri(path) + "?immutable=1", SQLITE_OPEN_READONLY);
        entries = ReadEntries();
    } catch (const DatabaseFailure&) {
        // The player has already been told that the file is of no use.
    }
    database.reset();
    return entries;
}

void SettingsFile::Connect(const std::string& address, int flags) {
    database.reset();
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(address.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
    database.reset(opened, sqlite3_close);
    Check(code);
    sqlite3_busy_timeout(opened, openingPatience);
}

StoredSettings::Entries SettingsFile::ReadEntries() {
    Statement inspection(database.get(), "PRAGMA quick_check");
    if (!inspection.Step() || inspection.TextAt(0) != "ok")
        throw DatabaseFailure(SQLITE_CORRUPT);

    StoredSettings::Entries entries;
    Statement rows(database.get(), "SELECT key, value FROM settings");
    while (rows.Step())
        entries[rows.TextAt(0)] = rows.ValueAt(1);
    return entries;
}

void SettingsFile::SetAside() {
    // Closing must not fold the journal into the file: both are kept as they were found.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();

    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);

    for (const char* suffix : {"", "-wal", "-shm"})
        if (std::filesystem::exists(path.string() + suffix))
            std::filesystem::rename(path.string() + suffix, aside + suffix);
    LogError("The saved game was damaged. It is kept as {}, and the game starts afresh.", aside);
}

void SettingsFile::ReportOnce(std::string_view problem) {
    if (!std::exchange(hasReported, true))
        LogError("Progress cannot be saved to {}: {}", path.string(), problem);
}

} // namespace engine
