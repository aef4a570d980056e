/*
 * Checks how the ad manager loads ads, retries failures, grants rewards, starts up and logs,
 * against a scripted ad network. What the network can fill and which units are configured has to
 * be set before StartHub, which begins the loading.
 */
#include "services/ads/ad_manager.h"

#include "services/ads/ad_manager_ad_configs.h"
#include "services/services_test.h"

using namespace engine;
using platform::AdKind;

namespace {

using AdManagerTest = ServicesTest;

TEST_F(AdManagerTest, RetriesAFailedLoadAfterADoublingDelay) {
    framesPerSecond = 10;
    Network().fills.clear();
    StartHub();
    const AdManager& ads = *AdManager::Instance();

    // The delay doubles from 2 seconds and stays at 64 once it gets there.
    for (int attempt = 1; const double delay : {2, 4, 8, 16, 32, 64, 64}) {
        ASSERT_EQ(ads.rewardedRetryAttempt, attempt++);
        const double failedAt = Clock::RealTime();
        // The limit of 100 seconds exceeds the longest delay, so a missing retry fails the test
        // instead of hanging it.
        while (ads.rewardedRetryAttempt < attempt && Clock::RealTime() < failedAt + 100)
            Frames();
        EXPECT_NEAR(Clock::RealTime() - failedAt, delay, 0.45);
    }

    Network().fills = {AdKind::Rewarded};
    // The wait follows game time: 70 seconds at scale zero bring no retry, although the delay is
    // 64.
    Clock::SetTimeScale(0);
    Pass(70);
    EXPECT_FALSE(AdManager::IsRewardAdReady());
    Clock::SetTimeScale(1);
    Pass(65);
    EXPECT_TRUE(AdManager::IsRewardAdReady());
    EXPECT_EQ(ads.rewardedRetryAttempt, 0);
}

TEST_F(AdManagerTest, ARewardedInterstitialServesOnlyWhenItHasAUnit) {
    // With an empty unit the ad is not requested, so no reward can come even though the network
    // could fill it.
    for (const std::string unit : {"", "spare"}) {
        Restart();
        Network().fills = {AdKind::RewardedInterstitial};
        AdManager::Instance()->adConfig->android_RewardedInterstitialAdUnitId = unit;
        StartHub();

        bool rewarded = false;
        AdManager::Instance()->ShowRewardAd([&] { rewarded = true; });
        Pass(6);
        EXPECT_EQ(rewarded, !unit.empty());
    }
}

TEST_F(AdManagerTest, OnlyTheFirstStartCallsBack) {
    std::string called;
    AdManager::Instance()->InitAdSDK({"first", [&] { called += "first"; }});
    AdManager::Instance()->InitAdSDK({"second", [&] { called += "second"; }});
    // The callback comes later, not from within InitAdSDK.
    EXPECT_EQ(called, "");
    Pass(1);
    EXPECT_EQ(called, "first");
}

TEST_F(AdManagerTest, ItsLogSurvivesABadFormatAndCanBeSilenced) {
    AdManager& ads = *AdManager::Instance();
    std::vector<std::string> heard;
    ads.additionLogInfo.Add(&ads, [&](std::string line) { heard.push_back(line); });

    // The second argument is missing, so the raw pattern is logged along with an error.
    ads.AppendLog("{0} and {1}", "one");
    ads.showDebugLog = false;
    ads.AppendLog("unheard");

    EXPECT_TRUE(TakeError("cannot format"));
    EXPECT_THAT(heard, testing::ElementsAre("AdManager.{0} and {1} --> Time:0"));
    EXPECT_EQ(Logged("unheard"), 0);
}

} // namespace
