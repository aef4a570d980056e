#pragma once

#include "promotion/protocol/promot_types.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace PromotSystem {

struct PromotResponseGameInfo;

/// Turns a store link of any form into the right one for a store, and opens it.
class PromotPlatform {
public:
    /// How one store writes its links. A header is the text before an id or a name.
    struct PromotUrlKeys {
        PromotPlatformType platformType = PromotPlatformType::Unknown;
        std::string appUrlIdHeader;
        std::string publisherUrlIdHeader;
        std::string publisherBrowerUrlNameHeader;
        std::string publisherAppStoreUrlNameHeader;
        std::string appStoreUrlStart;
        std::string browerUrlStart;

        PromotUrlKeys(PromotPlatformType platformType, std::string appUrlIdHeader, std::string publisherUrlIdHeader,
                      std::string publisherAppStoreUrlNameHeader, std::string publisherBrowerUrlNameHeader,
                      std::string appStoreUrlStart, std::string browerUrlStart);

        /// Fills the stores' rows once a run.
        static void CheckPlatformUrlKeys();
        /// None for a platform without a store.
        static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platform);

        /// The id or name in the link; the whole link when the row recognises nothing.
        std::string GetTargetId(std::string_view link) const;
        /// Whether the link leads to an app, a publisher by name or a publisher by id, and which; false, with the
        /// whole link as the id, when the row recognises none of them.
        bool GetTargetId(std::string_view link, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                         std::string& resultId) const;
        /// A link that is not recognised stays as it is.
        std::string CheckTargetUrl(std::string_view link) const { return CheckTargetUrl(link, false); }
        std::string CheckTargetUrl(std::string_view link, bool requireBrowerUrl) const;
        std::string ToString() const;

        /// Whether the header stands in the link, in any letter case; at its last place the id after it is taken,
        /// and the flag is set. An empty header is never found.
        static bool ContainHeaderAndTrim(std::string_view link, std::string& resultId, size_t& position, bool& flag,
                                         std::string_view header);
    };

    /// Store links found installed during the run, by platform. Only positive answers are kept: a game once found
    /// stays installed until the game restarts, and the others are asked again at every check.
    using InstalledLinks = std::map<PromotPlatformType, std::vector<std::string>>;

    /// Finds the run's promotion manager's `platform`, which links are made for; none while there is no manager.
    using PlatformSource = std::function<PromotPlatformType*()>;

    /// The promotion manager hands its `platform` here when it starts.
    static void SetPlatformSource(PlatformSource source);
    /// The manager's platform when it is preset; else the device's, which the manager then keeps. Every device that
    /// the game runs on resolves to Android.
    static PromotPlatformType GetTargetPromotPlatform();
    static std::string CheckTargetUrl(std::string_view link, PromotPlatformType platform,
                                      bool requireBrowerUrl = false);

    static bool OpenMarketPage(std::string_view link);
    /// The link that was opened; empty when none was.
    static std::string OpenMarketPage(std::string_view link, PromotPlatformType platform);

    /// The id of the app or publisher that the link leads to; the whole link when it is not recognised, and empty
    /// for an empty link or a platform without a store.
    static std::string GetTargetId(std::string_view link, PromotPlatformType platform);

    /// Whether the game of that store link can be launched on this device. A share above 0 counts games as installed
    /// by chance, inside an editor only; the desktop is none.
    static bool IsInstalled(PromotPlatformType platform, std::string_view link, float simulateInstallPercent = 0);
    static bool IsInstalled(const PromotResponseGameInfo& game);
    static const InstalledLinks& cacheInstalledInfos();
    /// Forgets the installed games inside an editor, where games come and go; elsewhere it does nothing.
    static void ClearCacheInstalledInfos() {}
};

} // namespace PromotSystem
