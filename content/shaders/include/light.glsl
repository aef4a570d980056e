// Sun, sky, street lamps and head lights.

uniform sampler2D lightMap; // the ground from above: sun in red, sky in green, lamps in blue

const vec3 lampLight = vec3(1.0, 0.78, 0.46);

vec2 LightMapUv(vec3 world) {
    return world.xz * lightMapPlacing.xy + lightMapPlacing.zw;
}

/// Rises quickly, as displayed brightness does with the amount of light.
vec3 SunOn(vec3 facing) {
    float share = Saturate(dot(facing, towardsSun));
    return sunLight * (share * (2.0 - share) * (0.88 + 0.12 * facing.y));
}

/// The sky from above and the warm ground from below. Walls differ a little, so that corners show in the shade too.
vec3 SkyOn(vec3 facing) {
    return skyLight * (0.9 + 0.1 * facing.y + 0.05 * facing.x) + sunLight * (0.2 * Saturate(1.0 - facing.y));
}

/// How much artificial light shows: all of it after dark, and by day where the sky is shut out.
float Gloom(float skyShare) {
    return max(darkness * darkness, Saturate(1.6 - 4.0 * skyShare));
}

vec3 LocalLightsOn(vec3 world, vec3 facing) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 ray = world - lights[i].positionAndRange.xyz;
        float span = length(ray) + 1e-3;
        float edge = lights[i].directionAndEdge.w;
        float cone = Saturate((dot(ray, lights[i].directionAndEdge.xyz) / span - edge) * 1.4 / min(1.0 - edge, 1.0));
        float reach = Saturate(1.0 - span / lights[i].positionAndRange.w);
        // A head light only grazes the road, yet has to show on it.
        float slant = Saturate(0.75 - dot(ray, facing) / span);
        sum += lights[i].color.rgb * (cone * cone * reach * slant);
    }
    return sum;
}
