#pragma once

#include "engine/storage/stored_settings.h"

/// True exactly when the stored integer, or the fallback for an absent one, is 1.
inline bool StoredIntToBool(std::string_view key, int fallback = 0) {
    return engine::StoredSettings::Int(key, fallback) == 1;
}

inline void BoolToStoredInt(std::string_view key, bool value) {
    engine::StoredSettings::SetInt(key, value ? 1 : 0);
}
