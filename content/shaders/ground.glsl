// Roads, pavements and lawns, on which the light map draws the town's shadows and pools of lamp light.
// The texture holds three grains, which lie across the world: grit in red, slabs in green and grass in blue. A vertex
// asks for slabs with its u and for grass with its v.
#include "include/surface"
#include "include/light"

between vec3 paint;
between float sunShare;
between vec3 grains;

#if VERTEX

void main() {
    PlaceVertex();
    surfaceUv = worldPosition.xz * _MainTexPlacing.xy;
    grains = vec3(1.0 - uv.x - uv.y, uv);
    paint = color.rgb * _Color.rgb;
    float slant = Saturate(dot(worldNormal, towardsSun));
    sunShare = slant * (2.0 - slant) * color.a;
}

#else

/// Goes smoothly from 1 to 0 and back.
vec2 Wave(vec2 phase) {
    return smoothstep(0.0, 0.5, abs(fract(phase) - 0.5));
}

void main() {
    vec3 map = texture(lightMap, LightMapUv(worldPosition)).rgb;
    vec3 artificial = (lampLight * map.b + LocalLightsOn(worldPosition, vec3(0.0, 1.0, 0.0))) * Gloom(map.g);
    vec3 shading = sunLight * (sunShare * map.r) + skyLight * (0.3 + 0.7 * map.g) + artificial * 1.15;

    vec4 texel = Texel();
    vec3 shade = dot(texel.rgb, grains) * paint * shading;
#if DARK || LIGHTS_IN_VIEW
    shade += artificial * (0.07 * texel.a); // or dark asphalt would swallow it
#endif
#if WET
    float grazing = 1.0 - abs(normalize(worldPosition - eye).y);
    grazing *= grazing;
    // Two crossed waves, each bent by the other, make puddles for less than a texture would cost.
    vec2 waves = Wave(worldPosition.xz * vec2(0.083, 0.071) + worldPosition.zx * vec2(0.047, -0.061));
    waves = Wave(worldPosition.xz * vec2(0.171, 0.193) + 0.45 * waves.yx);
    float puddle = Saturate(3.0 * waves.x * waves.y - 1.0);
    float wetness = overcast * map.g * map.g * (1.0 - 0.8 * grains.z); // grass soaks it up
    float sheen = wetness * (0.11 * puddle + 0.5 * grazing * grazing * grazing);
    shade = mix(shade * (1.0 - 0.2 * overcast), 1.15 * horizon * texel.a, sheen);
#endif
#if SEE_THROUGH
    WritePixel(shade * _Color.a, texel.a * _Color.a);
#else
    WritePixel(shade, 1.0);
#endif
}

#endif
