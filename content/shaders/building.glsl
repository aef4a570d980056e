// The town's standing things, whose shadows are baked into their vertices.
#include "include/surface"
#include "include/light"

property sampler2D glowTexture = Sky/black;
property float glow = 0;

between vec3 paint;
between vec3 shadedPaint;

#if VERTEX

void main() {
    PlaceVertex();
    vec3 shading = SunOn(worldNormal) * color.a + SkyOn(worldNormal);
#if DARK
    float lamps = textureLod(lightMap, LightMapUv(worldPosition + worldNormal), 0.0).b;
    shading += lampLight * (darkness * 0.75 * lamps * Saturate(1.2 - worldPosition.y / 10.0));
    shading = max(shading, glow * darkness * 1.15);
#endif
    paint = color.rgb * _Color.rgb;
    shadedPaint = paint * shading;
}

#else

void main() {
    vec4 texel = Texel();
    vec3 shade = texel.rgb * shadedPaint;
#if DARK
    shade += texel.rgb * paint * LocalLightsOn(worldPosition, worldNormal) * darkness;
#if TEXTURED
    shade += texture(glowTexture, surfaceUv, -0.5).rgb * darkness;
#endif
#endif
#if SEE_THROUGH
    WritePixel(shade * _Color.a, texel.a * _Color.a);
#else
    WritePixel(shade, 1.0);
#endif
}

#endif
