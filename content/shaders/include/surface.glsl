// A textured surface that fades into the haze.
#include "include/view"

property sampler2D _MainTex = none;
property vec4 _Color = white;

between vec2 surfaceUv;
between vec3 worldPosition;
between vec3 worldNormal;
between float hazeDepth;
flat between float triangleMark; // all but certain to differ from that of the triangles around it

#if VERTEX

void PlaceVertex() {
    worldPosition = (placement * vec4(position, 1.0)).xyz;
    worldNormal = normalize(mat3(placement) * normal + 1e-9);
    surfaceUv = uv * _MainTexPlacing.xy + _MainTexPlacing.zw;
    gl_Position = worldToClip * vec4(worldPosition, 1.0);
    hazeDepth = (gl_Position.w - hazeStart) * hazePerMetre;
    triangleMark = 1.0 - marksTriangles * fract(dot(position + normal, vec3(7.31, 11.77, 5.93)) + color.g + uv.x);
}

#else

/// The texture, its colour multiplied by its alpha.
vec4 Texel() {
#if TEXTURED
    vec4 texel = texture(_MainTex, surfaceUv, -0.5);
#if CUTOUT
    if (texel.a < 0.5)
        discard;
    texel /= texel.a;
#endif
    return texel;
#else
    return vec4(1.0);
#endif
}

/// Takes a colour that is multiplied by its alpha.
void WritePixel(vec3 shade, float alpha) {
    float haze = Saturate(hazeDepth);
#if ADDITIVE
    pixel = vec4(shade * (1.0 - haze), 0.0);
#elif SEE_THROUGH
    pixel = vec4(mix(shade, horizon * alpha, haze), alpha);
#else
    pixel = vec4(mix(shade, horizon, haze), triangleMark);
#endif
}

#endif
