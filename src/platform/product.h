#pragma once

#include "engine/scene/reflection/describe.h"

namespace platform {

/// Who the game is to stores and services: data/product.yaml. Every installation has the same values.
struct Product {
    std::string name;
    std::string identifier;
    std::string androidStoreHost;
    std::string iosStoreHost;
    std::string analyticsUserId;
    std::string analyticsSignUpMethod;

    static const Product& Get();

    DESCRIBE_RECORD(Product, name, identifier, androidStoreHost, iosStoreHost, analyticsUserId, analyticsSignUpMethod)
};

} // namespace platform
