#include "promotion/protocol/server_settings.h"

#include "engine/core/resources.h"

namespace PromotSystem {

ServerSettings& ServerSettings::Current() {
    static engine::PerRun<ServerSettings> settings([](ServerSettings& read) {
        ReadValue(engine::Resources::Require<engine::DataFile>(engine::Node::Scalar("promotion"))->root, read);
    });
    return *settings;
}

} // namespace PromotSystem
