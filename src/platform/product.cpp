/*
 * Fills the product record from the "product" data file, through a PerRun holder that is given the
 * loader.
 */
#include "platform/product.h"

#include "engine/core/resources.h"

namespace platform {

using namespace engine;

const Product& Product::Get() {
    static PerRun<Product> product(
        [](Product& read) { ReadValue(Resources::Require<DataFile>(Node::Scalar("product"))->root, read); });
    return *product;
}

} // namespace platform
