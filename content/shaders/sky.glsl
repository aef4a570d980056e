// The dome around the eye. The engine turns _Tint and _Exposure into the zenith and horizon that all shaders share.
// _MainTex is a strip of sky: fair-weather clouds in red, their sunlit parts in green, rain clouds in blue.
#include "include/view"

property sampler2D _MainTex = none;
property vec4 _Tint = "#4085EB";
property float _Exposure = 1.73;

between vec3 clearSky;
between vec2 stripUv;
between vec3 direction;

#if VERTEX

const float stripsAround = 2.0;
const float stripsPerQuarterTurn = 2.4;
const float driftPerSecond = 0.0005;

void main() {
    direction = position;
    gl_Position = (worldToClip * vec4(position, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    stripUv = vec2(uv.x * stripsAround + fract(seconds * driftPerSecond), 1.0 - uv.y * stripsPerQuarterTurn);

    float nearSun = Saturate(dot(position, towardsSun));
    clearSky = SkyAt(position.y) + sunLight * (0.55 * pow(nearSun, 8.0) * Saturate(position.y * 4.0));
}

#else

float Stars() {
    vec3 place = normalize(direction) * 110.0;
    vec3 cell = floor(place);
    vec3 mixed = fract(cell * vec3(0.1031, 0.1130, 0.0973));
    mixed += dot(mixed, mixed.yzx + 33.33);
    float luck = fract((mixed.x + mixed.y) * mixed.z);
    return Saturate(luck * 14.0 - 13.0) * Saturate(1.6 - 7.0 * length(place - cell - 0.5)) * Saturate(direction.y * 5.0);
}

void main() {
    vec3 strip = texture(_MainTex, vec2(stripUv.x, clamp(stripUv.y, 0.004, 0.996))).rgb;
    vec3 shade = clearSky;
#if DARK
    shade += Stars() * Saturate(darkness * 3.0 - 2.0);
#endif

    vec3 cloudShade = 0.55 * horizon + 0.42 * skyLight;
    shade = mix(shade, cloudShade, strip.r * (1.0 - 0.75 * overcast)) + sunLight * (0.72 * strip.g);
#if WET
    shade *= 1.0 - 0.5 * overcast * strip.b;
#endif
    pixel = vec4(shade, 1.0);
}

#endif
