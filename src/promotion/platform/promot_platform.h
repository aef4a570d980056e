#pragma once

#include "promotion/protocol/promot_types.h"

namespace PromotSystem {

/// Turns a store link of any form into the right one for a store, and opens it.
class PromotPlatform {
public:
    /// How one store writes its links. A header is the text before an id or a name.
    struct PromotUrlKeys {
        /// What a link leads to.
        struct Target {
            enum class Kind { App, PublisherName, PublisherId };

            Kind kind = Kind::App;
            std::string id;
        };

        PromotPlatformType platformType = PromotPlatformType::Unknown;
        std::string appUrlIdHeader;
        std::string publisherUrlIdHeader;
        std::string publisherBrowerUrlNameHeader;
        std::string publisherAppStoreUrlNameHeader;
        std::string appStoreUrlStart;
        std::string browerUrlStart;

        /// None for a platform without a store.
        static const PromotUrlKeys* GetPromotUrlKeys(PromotPlatformType platform);

        std::optional<Target> GetTargetId(std::string_view link) const;
        /// A link that is not recognised stays as it is.
        std::string CheckTargetUrl(std::string_view link, bool requireBrowerUrl = false) const;
        std::string ToString() const;
    };

    static PromotPlatformType GetTargetPromotPlatform() { return PromotPlatformType::Android; }
    static std::string CheckTargetUrl(std::string_view link, PromotPlatformType platform,
                                      bool requireBrowerUrl = false);

    static bool OpenMarketPage(std::string_view link);
    /// The link that was opened; empty when none was.
    static std::string OpenMarketPage(std::string_view link, PromotPlatformType platform);
};

} // namespace PromotSystem
