// Bodywork and chrome.
#include "include/moving"

property float gloss = 0.5;

#if !VERTEX
void main() {
    vec3 glint;
    vec4 mirrored = Mirrored(glint);
    vec3 shade = mix(Diffuse(Texel().rgb), mirrored.rgb, gloss * (0.08 + 0.55 * mirrored.a * mirrored.a));
    WritePixel(shade + glint * gloss, 1.0);
}
#endif
