// What every shader of the scene knows. Colours are as displayed, not linear.
// docs/rendering.md lists what the engine defines.

struct LocalLight {
    vec4 positionAndRange;
    vec4 directionAndEdge;
    vec4 color;
};

layout(std140) uniform View {
    mat4 worldToClip;
    vec3 eye;
    float seconds;
    vec3 towardsSun;
    float darkness;
    vec3 sunLight;
    float overcast;
    vec3 skyLight;
    float hazeStart;
    vec3 zenith;
    float hazePerMetre;
    vec3 horizon;
    float marksTriangles; // 1 when the shader smooth_edges follows
    vec4 lightMapPlacing;
    LocalLight lights[2];
};

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

/// The cloudless sky in a direction of this height, from 0 at the horizon to 1 overhead.
vec3 SkyAt(float height) {
    float low = 1.0 - Saturate(height);
    low *= low;
    return mix(zenith, horizon, low * low);
}

#if VERTEX
uniform mat4 placement;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
#else
out vec4 pixel;
#endif
