/*
 * Writes field values to the stored settings and reads them back, with a Store and a Recall for
 * each type. Numbers and texts go straight through, flags become integers, and colours and lists
 * become text. Recall falls back on the value passed in, so callers set the default first.
 */
#include "foundation/data/field_formats.h"

#include "engine/core/text.h"
#include "engine/storage/stored_settings.h"
#include "foundation/data/stored_flags.h"

using namespace engine;

namespace field_formats {

void Store(const std::string& key, int value) {
    StoredSettings::SetInt(key, value);
}

void Store(const std::string& key, float value) {
    StoredSettings::SetFloat(key, value);
}

void Store(const std::string& key, bool value) {
    BoolToStoredInt(key, value);
}

void Store(const std::string& key, const std::string& value) {
    StoredSettings::SetText(key, value);
}

void Store(const std::string& key, Color value) {
    Store(key, ToText(value));
}

void Store(const std::string& key, const std::vector<std::string>& values) {
    // The comma is the separator, so an entry "a,b" comes back as two.
    Store(key, Join(values, ","));
}

void Recall(const std::string& key, int& value) {
    value = StoredSettings::Int(key, value);
}

void Recall(const std::string& key, float& value) {
    value = StoredSettings::Float(key, value);
}

void Recall(const std::string& key, bool& value) {
    value = StoredIntToBool(key, value ? 1 : 0);
}

void Recall(const std::string& key, std::string& value) {
    value = StoredSettings::Text(key, value);
}

void Recall(const std::string& key, Color& value) {
    value = ParseColor(StoredSettings::Text(key)).value_or(value);
}

void Recall(const std::string& key, std::vector<std::string>& values) {
    // The default is joined before the list is cleared, and the local keeps the text alive for the
    // pieces.
    const std::string joined = StoredSettings::Text(key, Join(values, ","));
    values.clear();
    // Skipping empty pieces makes an empty text an empty list, not one blank entry.
    for (std::string_view piece : Split(joined, ','))
        if (!piece.empty())
            values.emplace_back(piece);
}

} // namespace field_formats
