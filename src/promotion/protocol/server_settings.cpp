#include "promotion/protocol/server_settings.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <algorithm>

namespace PromotSystem {
namespace {

bool IsLowerHex(std::string_view text, size_t length) {
    return text.size() == length && std::ranges::all_of(text, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

/// "https://", a host, ":" and a port, and nothing after them.
bool IsServerAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (!address.starts_with(scheme))
        return false;

    address.remove_prefix(scheme.size());
    const size_t colon = address.rfind(':');
    if (colon == 0 || colon == std::string_view::npos || colon + 1 == address.size())
        return false;
    const std::string_view host = address.substr(0, colon), port = address.substr(colon + 1);
    return host.find_first_of("/?#@ ") == std::string_view::npos &&
           std::ranges::all_of(port, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// The server refuses an account of another form, so a mistake in the file is said at once; the values themselves
/// are never shown.
void Check(const ServerSettings& settings) {
    if (!IsServerAddress(settings.baseAddress))
        engine::LogError("data/promotion.yaml: baseAddress is to be an https address with a port and no path");
    if (!IsLowerHex(settings.appKey, 32))
        engine::LogError("data/promotion.yaml: appKey is to be 32 lower-case hexadecimal digits");
    if (!IsLowerHex(settings.signingSecret, 64))
        engine::LogError("data/promotion.yaml: signingSecret is to be 64 lower-case hexadecimal digits");
}

} // namespace

ServerSettings& ServerSettings::Current() {
    static engine::PerRun<ServerSettings> settings([](ServerSettings& read) {
        ReadValue(engine::Resources::Require<engine::DataFile>(engine::Node::Scalar("promotion"))->root, read);
        Check(read);
    });
    return *settings;
}

} // namespace PromotSystem
