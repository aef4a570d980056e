#pragma once

#include "engine/scene/reflection/describe.h"

namespace PromotSystem {

/// The promotion server and the game's account with it: data/promotion.yaml, read once a run. The shipped file names a
/// host that never resolves. The secret is never logged, shown, sent or stored.
struct ServerSettings {
    /// An https address with an explicit port and no path.
    std::string baseAddress;
    /// 32 lower-case hexadecimal digits, sent in every request address.
    std::string appKey;
    /// 64 lower-case hexadecimal digits that sign each request.
    std::string signingSecret;
    /// PEM certificates trusted besides the system's; none when empty.
    std::string caFile;

    /// The run's; a test or the scripted player may change it before the first request.
    static ServerSettings& Current();

    DESCRIBE_RECORD(ServerSettings, baseAddress, appKey, signingSecret, caFile)
};

} // namespace PromotSystem
