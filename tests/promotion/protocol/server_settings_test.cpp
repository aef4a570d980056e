/*
 * Checks the settings as they ship, then writes one faulty data/promotion.yaml after another and
 * restarts, so that ServerSettings::Current() meets each file anew. The error has to name the
 * refused value, while the log must stay free of the secret.
 */
#include "promotion/protocol/server_settings.h"

#include "support/engine_test.h"

using namespace PromotSystem;

namespace {

using PromotionServerSettings = EngineTest;

TEST_F(PromotionServerSettings, ShipPlaceholdersOnAHostThatNeverResolves) {
    const ServerSettings& settings = ServerSettings::Current();
    EXPECT_EQ(settings.baseAddress, "https://ker.invalid:8090");
    EXPECT_EQ(settings.baseAddress.size(), 24u);
    EXPECT_EQ(settings.appKey.size(), 32u);
    EXPECT_EQ(settings.signingSecret.size(), 64u);
    EXPECT_EQ(settings.caFile, "");
}

TEST_F(PromotionServerSettings, SayWhichValueTheServerWouldRefuseWithoutShowingIt) {
    // Each row spoils one value: a capital A, 63 characters instead of 64, or g, which is no
    // hexadecimal digit.
    const std::string key(32, 'a'), secret(64, 'b');
    const struct {
        std::string address, key, secret, error;
    } cases[] = {
        {"http://ker.invalid:8090", key, secret, "baseAddress"},
        {"https://ker.invalid", key, secret, "baseAddress"},
        {"https://ker.invalid:8090/api", key, secret, "baseAddress"},
        {"https://:8090", key, secret, "baseAddress"},
        {"https://127.0.0.1:40123", std::string(32, 'A'), secret, "appKey"},
        {"https://127.0.0.1:40123", key, std::string(63, 'b'), "signingSecret"},
        {"https://127.0.0.1:40123", key, std::string(64, 'g'), "signingSecret"},
    };
    for (const auto& row : cases) {
        // Doubled braces are fmt's escape for the single ones of the YAML map.
        WriteContent("data/promotion.yaml", fmt::format("{{baseAddress: '{}', appKey: '{}', signingSecret: '{}', "
                                                        "caFile: ''}}",
                                                        row.address, row.key, row.secret));
        Restart();
        ServerSettings::Current();
        EXPECT_TRUE(TakeError("data/promotion.yaml: " + row.error + " is to be")) << row.address;
        // Looked for in every row, also where the address or the key is at fault.
        EXPECT_EQ(Logged(row.secret), 0);
    }
}

} // namespace
