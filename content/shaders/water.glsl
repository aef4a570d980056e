// Open water. _Color is its colour seen from above, and _MainTex holds the slopes of its ripples in red and green.
#include "include/surface"

property vec4 _horizonColor = white;

#if VERTEX

void main() {
    PlaceVertex();
}

#else

void main() {
    vec2 place = worldPosition.xz;
    vec2 slope = texture(_MainTex, place / 23.0 + seconds * vec2(0.013, 0.008)).rg +
                 texture(_MainTex, place.yx / 41.0 - seconds * vec2(0.009, 0.005)).rg - 1.0;

    vec3 ray = normalize(worldPosition - eye);
    vec3 bounced = reflect(ray, normalize(vec3(slope.x, 2.2, slope.y)));
    float grazing = 1.0 - Saturate(0.5 * (bounced.y - ray.y));
    grazing *= grazing;

    vec3 body = mix(_Color.rgb * (skyLight + sunLight), _horizonColor.rgb, grazing);
    vec3 shade = mix(body, SkyAt(bounced.y), 0.55 * grazing * grazing);
    float glitter = Saturate(dot(bounced, towardsSun) * 30.0 - 28.6);
    float crest = Saturate((slope.x + slope.y) * 7.0 - 2.6);
    WritePixel(shade + sunLight * (1.6 * glitter + 0.6 * crest), 1.0);
}

#endif
