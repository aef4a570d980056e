#include "bake/art/picture.h"

#include <iostream>

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: bake_art DRAWING.svg TEXTURE.png\n";
        return 2;
    }

    try {
        bake::Picture picture = bake::Picture::FromSvgFile(arguments[1]);
        picture.BleedColors();
        picture.WritePng(arguments[2]);
    } catch (const std::exception& error) {
        std::cerr << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
