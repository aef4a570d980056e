/*
 * Passes each question on to the platform's OS services; only the location zone turns a standard
 * exception into a log line and an empty string.
 */
#include "services/startup/device_info.h"

#include "engine/core/log.h"
#include "platform/os/os_services.h"

std::string DeviceInfo::GetUniqueIdentifier() {
    return platform::Os().DeviceId();
}

std::string DeviceInfo::GetLanguage() {
    return platform::Os().Language();
}

std::string DeviceInfo::GetLocationZoneName() {
    try {
        return platform::Os().LocationZone();
    } catch (const std::exception& failure) {
        engine::LogInfo("GetLocal Exption: {}", failure.what());
        return "";
    }
}
