/*
 * Draws an SVG file into a PNG or JPEG, returning 2 for wrong usage and 1 for a failure.
 */
#include "bake/art/picture.h"

#include <iostream>

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: bake_art DRAWING.svg PICTURE.png|PICTURE.jpg\n";
        return 2;
    }

    try {
        bake::Picture picture = bake::Picture::FromSvgFile(arguments[1]);
        // Needed for JPEG too, which drops alpha and would show the colour of clear pixels.
        picture.BleedColors();
        const std::filesystem::path output = arguments[2];
        if (output.extension() == ".jpg")
            picture.WriteJpeg(output);
        else
            picture.WritePng(output);
    } catch (const std::exception& error) {
        std::cerr << arguments[1] << ": " << error.what() << '\n';
        return 1;
    }
}
