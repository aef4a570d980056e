/*
 * Renders the patch file named first into the FLAC file named second. Exits with 2 on wrong usage
 * and 1 on an exception.
 */
#include "bake/sound/patch.h"

#include <fmt/core.h>

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        fmt::print(stderr, "Usage: bake_sound PATCH.yaml CLIP.flac\n");
        return 2;
    }
    try {
        bake::RenderPatch(engine::Node::ReadFile(arguments[1])).Write(arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
