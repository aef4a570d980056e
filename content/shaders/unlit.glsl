// Whatever shines by itself: lamps, arrows, bay markings, halos.
#include "include/surface"

property vec4 _TintColor = white;
property vec2 scroll = 0;
property float afterDark = 0;

between vec4 tint;

#if VERTEX

void main() {
    PlaceVertex();
    surfaceUv += fract(scroll * seconds);

    tint = color * _Color * _TintColor;
#if SEE_THROUGH
    tint.a *= mix(1.0, darkness, afterDark);
    tint.rgb *= tint.a;
#if !DARK
    if (afterDark >= 1.0)
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0); // out of view, so that no pixel is spent on it
#endif
#endif
}

#else

void main() {
    vec4 shade = Texel() * tint;
    WritePixel(shade.rgb, shade.a);
}

#endif
