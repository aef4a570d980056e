// Streaks of rain in a box around the eye. A drop's four corners share a position from 0 to 1 within that box.
#include "include/view"

property vec4 _Color = white;

between vec2 streak; // across it from -1 to 1, and its opacity

#if VERTEX

const vec3 boxSize = vec3(26.0, 14.0, 26.0);
const vec3 velocity = vec3(1.6, -14.0, 0.8);
const float exposureTime = 0.05;
const float nearest = 2.4; // metres; keeps the rain out of a cab

void main() {
    vec3 fallen = position + velocity / boxSize * (seconds * (0.8 + 0.4 * color.a));
    vec3 offset = (fract(fallen - eye / boxSize) - 0.5) * boxSize;
    float span = length(offset);

    vec3 sideways = normalize(cross(velocity, offset)) * (0.004 + 0.0009 * span);
    gl_Position = worldToClip * vec4(eye + offset + sideways * uv.x - velocity * (exposureTime * uv.y), 1.0);
    if (length(offset.xz) < nearest)
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    streak = vec2(uv.x, _Color.a * (1.0 - uv.y) * Saturate(2.0 - span / 8.0));
}

#else

void main() {
    pixel = vec4(_Color.rgb * (skyLight + 0.35), 1.0) * streak.y * (1.0 - streak.x * streak.x);
}

#endif
