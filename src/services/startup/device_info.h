#pragma once

#include <string>

/// What the device says of itself.
class DeviceInfo {
public:
    static std::string GetUniqueIdentifier();
    /// In English, as in "German".
    static std::string GetLanguage();
    /// Empty when it is not known.
    static std::string GetLocationZoneName();
};
