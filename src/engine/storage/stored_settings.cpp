#include "engine/storage/stored_settings.h"

#include "engine/core/per_run.h"
#include "engine/storage/settings_file.h"

#include <optional>

namespace engine {
namespace {

struct Store {
    StoredSettings::Entries entries;
    /// They stay listed until a commit succeeds.
    SettingsFile::Keys changed;
    std::optional<SettingsFile> file;
};

PerRun<Store> store;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = store->entries.find(key);
    return entry == store->entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, StoredSettings::Value value) {
    store->entries.insert_or_assign(std::string(key), std::move(value));
    store->changed.emplace(key);
}

} // namespace

int StoredSettings::Int(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float StoredSettings::Float(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string StoredSettings::Text(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void StoredSettings::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool StoredSettings::Has(std::string_view key) {
    return store->entries.contains(key);
}

void StoredSettings::Remove(std::string_view key) {
    store->changed.emplace(key);
    store->entries.erase(std::string(key));
}

void StoredSettings::RemoveAll() {
    for (const auto& [key, value] : store->entries)
        store->changed.insert(key);
    store->entries.clear();
}

const StoredSettings::Entries& StoredSettings::All() {
    return store->entries;
}

void StoredSettings::Open(const std::filesystem::path& file) {
    *store = {};
    if (!file.empty())
        store->entries = store->file.emplace(file).Load();
}

void StoredSettings::Commit() {
    if (!store->changed.empty() && (!store->file || store->file->Store(store->changed, store->entries)))
        store->changed.clear();
}

} // namespace engine
