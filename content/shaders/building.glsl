// The town's standing things, whose shadows are baked into their vertices. The texture is laid over the vertex colour:
// where it is clear, the wall's own colour shows.
#include "include/surface"
#include "include/light"

property sampler2D glowTexture = Sky/black;
property float glow = 0;

between vec3 paint;
between vec3 shading;

#if VERTEX

void main() {
    PlaceVertex();
    shading = SunOn(worldNormal) * color.a + SkyOn(worldNormal);
#if DARK
    float lamps = textureLod(lightMap, LightMapUv(worldPosition + worldNormal), 0.0).b;
    shading += lampLight * (darkness * 0.75 * lamps * Saturate(1.2 - worldPosition.y / 10.0));
    shading = max(shading, glow * darkness * 1.15);
#endif
    paint = color.rgb * _Color.rgb;
}

#else

void main() {
    vec4 texel = Texel();
#if TEXTURED && !SEE_THROUGH
    vec3 surface = texel.rgb + paint * (1.0 - texel.a);
#else
    vec3 surface = texel.rgb * paint;
#endif
    vec3 shade = surface * shading;
#if DARK
    shade += surface * LocalLightsOn(worldPosition, worldNormal) * darkness;
#if TEXTURED
    vec3 lit = texture(glowTexture, surfaceUv, -0.5).rgb * Saturate(1.8 * darkness);
    shade = shade * (1.0 - 0.9 * lit.r) + lit;
#endif
#endif
#if SEE_THROUGH
    WritePixel(shade * _Color.a, texel.a * _Color.a);
#else
    WritePixel(shade, 1.0);
#endif
}

#endif
