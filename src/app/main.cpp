/*
 * Runs the player's game, and turns an exception into a message and a failing exit code.
 */
#include "app/game.h"

#include <iostream>

int main() {
    try {
        Game(GameSetup::ForPlayer()).Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
