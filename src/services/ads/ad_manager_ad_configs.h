/*
 * Keeps the ad network key and, for each of four kinds of ad, one unit id per platform. The id
 * accessors hand both ids of their kind to GetAdUnitId, which picks one by isAndroidPlatform, so a
 * caller gets the id for the platform in force without asking which it is.
 */
#pragma once

#include "engine/scene/scene.h"

/// The game's account with the ad network.
class AdManagerAdConfigs : public engine::Component {
public:
    enum class Geography { Unknown, Gdpr, Other };
    BOOST_DESCRIBE_NESTED_ENUM(Geography, Unknown, Gdpr, Other)

    static inline engine::PerRun<bool> isAndroidPlatform{[](bool& flag) { flag = true; }};

    /// Never logged.
    std::string account_SDKKey;
    std::string account_PrivacyPolicyURL;
    Geography DebugUserGeography = Geography::Unknown;
    std::string android_InterstitialAdUnitId;
    std::string android_RewardedAdUnitId;
    std::string android_RewardedInterstitialAdUnitId;
    std::string android_BannerAdUnitId;
    std::string ios_InterstitialAdUnitId;
    std::string ios_RewardedAdUnitId;
    std::string ios_RewardedInterstitialAdUnitId;
    std::string ios_BannerAdUnitId;

    const std::string& SDKKey() const { return account_SDKKey; }
    std::string InterstitialAdUnitId() const {
        return GetAdUnitId(android_InterstitialAdUnitId, ios_InterstitialAdUnitId);
    }
    std::string RewardedAdUnitId() const { return GetAdUnitId(android_RewardedAdUnitId, ios_RewardedAdUnitId); }
    std::string RewardedInterstitialAdUnitId() const {
        return GetAdUnitId(android_RewardedInterstitialAdUnitId, ios_RewardedInterstitialAdUnitId);
    }
    std::string BannerAdUnitId() const { return GetAdUnitId(android_BannerAdUnitId, ios_BannerAdUnitId); }

    // The flag is read on every call, so a change to it shows in the next id asked for. The chosen
    // id is returned even if it is empty; the other platform's id never stands in for it. With "a"
    // for android and "b" for ios, a true flag gives "a".
    static std::string GetAdUnitId(const std::string& android, const std::string& ios) {
        return *isAndroidPlatform ? android : ios;
    }

    DESCRIBE(AdManagerAdConfigs, Component, isAndroidPlatform, account_SDKKey, account_PrivacyPolicyURL,
             DebugUserGeography, android_InterstitialAdUnitId, android_RewardedAdUnitId,
             android_RewardedInterstitialAdUnitId, android_BannerAdUnitId, ios_InterstitialAdUnitId,
             ios_RewardedAdUnitId, ios_RewardedInterstitialAdUnitId, ios_BannerAdUnitId)
};
