// The soft shadow of a box on the ground. The mesh is a square from -1 to 1 that the placement lays over the box's
// footprint, and the placement's y axis is the box's height.
#include "include/view"
#include "include/light"

property float roundness = 0;

between vec2 spot; // metres from the middle of the footprint, along the box's own sides
flat between vec4 box; // half the footprint, and how far the top's shadow falls from it
between vec3 strength; // of the sun's shadow, of the dark beneath the body, and of the haze

const float softness = 0.35; // metres

#if VERTEX

void main() {
    vec2 halfSize = vec2(length(placement[0].xyz), length(placement[2].xyz));
    vec3 across = placement[0].xyz / halfSize.x;
    vec3 along = placement[2].xyz / halfSize.y;
    vec3 thrown = -towardsSun * (length(placement[1].xyz) / max(towardsSun.y, 0.4));
    box = vec4(halfSize, dot(thrown, across), dot(thrown, along));

    spot = position.xz * (halfSize + softness + 0.5 * abs(box.zw)) + 0.5 * box.zw;
    vec3 world = placement[3].xyz + across * spot.x + along * spot.y;

    // Drawn nearer along the line of sight, it also covers a kerb or a bend in the slope.
    vec3 toEye = eye - world;
    gl_Position = worldToClip * vec4(world + toEye * min(0.14 / max(toEye.y, 0.01), 0.2), 1.0);

    vec3 sun = sunLight * textureLod(lightMap, LightMapUv(world), 0.0).r;
    strength = vec3(sun.g / (sun.g + skyLight.g + darkness), 0.5, (gl_Position.w - hazeStart) * hazePerMetre);
}

#else

/// Negative inside.
float DistanceToRectangle(vec2 point, vec2 halfSize) {
    vec2 beyond = abs(point) - halfSize;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0);
}

void main() {
    float radius = min(box.x, box.y) * mix(0.3, 1.0, roundness);
    vec2 core = box.xy - radius;
    float fromFootprint = DistanceToRectangle(spot, core) - radius;

    // The footprint, swept away from the sun, is a rectangle with two corners cut off.
    vec2 sideways = normalize(vec2(-box.w, box.z) + 1e-6);
    float fromSweep = max(DistanceToRectangle(spot - 0.5 * box.zw, core + 0.5 * abs(box.zw)),
                          abs(dot(spot, sideways)) - dot(core, abs(sideways))) - radius;

    float thrown = Saturate(0.35 - fromSweep / (0.12 + 0.07 * max(fromFootprint, 0.0)));
    float beneath = Saturate(0.55 - fromFootprint / (1.8 * softness));
    float shade = 1.0 - (1.0 - thrown * strength.x) * (1.0 - beneath * beneath * strength.y);
    pixel = vec4(skyLight * vec3(0.0, 0.02, 0.07), 1.0) * (shade * (1.0 - Saturate(strength.z)));
}

#endif
