// A surface that takes its light from the part of the light map that it stands on.
#include "include/surface"
#include "include/light"

property float glow = 0;

between vec3 paint;
between vec3 shading;
between vec3 exposure; // to the sun, the sky and artificial light

#if VERTEX

void main() {
    PlaceVertex();

    // The sunlight that reaches a point in the air would have met the ground further on.
    vec3 map = textureLod(lightMap, LightMapUv(worldPosition - towardsSun), 0.0).rgb;
    exposure = vec3(map.r * color.a, 0.5 + 0.5 * map.g, Gloom(map.g));

    paint = color.rgb * _Color.rgb;
    shading = SunOn(worldNormal) * exposure.x + SkyOn(worldNormal) * exposure.y;
    shading += lampLight * (exposure.z * map.b * (0.6 + 0.2 * worldNormal.y));
    shading = max(shading, glow * exposure.z * vec3(1.0, 0.94, 0.8));
}

#else

vec3 Diffuse(vec3 texel) {
    return texel * paint * (shading + LocalLightsOn(worldPosition, worldNormal) * exposure.z);
}

/// The surroundings and the sun as a polished surface mirrors them. Alpha is how nearly it is seen edge on.
vec4 Mirrored(out vec3 glint) {
    vec3 facing = normalize(worldNormal);
    vec3 ray = normalize(worldPosition - eye);
    vec3 bounced = reflect(ray, facing);

    float sun = Saturate(dot(bounced, towardsSun) * 14.0 - 13.0);
    glint = sunLight * (sun * sun * exposure.x);

    vec3 ground = skyLight * 0.45;
    float grazing = 1.0 - abs(dot(ray, facing));
    return vec4(mix(ground, SkyAt(bounced.y), Saturate(bounced.y * 3.0 + 0.8)) * exposure.y, grazing * grazing);
}

#endif
