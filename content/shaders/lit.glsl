// Whatever is matt and moves or is placed by hand.
#include "include/moving"

#if !VERTEX
void main() {
    vec4 texel = Texel();
#if SEE_THROUGH
    WritePixel(Diffuse(texel.rgb) * _Color.a, texel.a * _Color.a);
#else
    WritePixel(Diffuse(texel.rgb), 1.0);
#endif
}
#endif
