// Copies a picture, and turns the steps of its edges into ramps by blurring each edge along its own length.
// Its alpha tells the triangles apart, so that lettering and other texture within one stays sharp.

property sampler2D _MainTex = none;

#if VERTEX

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}

#else

out vec4 pixel;

const float faintest = 0.02; // a smaller difference in brightness is grain, not an edge

float Brightness(vec4 shade) {
    return 0.35 * shade.r + 0.65 * shade.g;
}

vec4 At(vec2 place) {
    return texelFetch(_MainTex, ivec2(place), 0);
}

void main() {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 place = gl_FragCoord.xy;

    // Reading is what costs. Pixels are shaded in blocks of two by two, so each reads only the neighbours outside its
    // block, and gets the others from the differences across the block.
    vec2 inwards = 2.0 - 4.0 * fract(place * 0.5);
    vec2 outside = clamp(place - inwards, vec2(0.5), size - 0.5);
    vec4 own = At(place);
    vec4 beside = own - At(vec2(outside.x, place.y));
    vec4 beyond = own - At(vec2(place.x, outside.y));
    float onEdge = min((fwidth(own.a) + abs(beside.a) + abs(beyond.a)) * 255.0, 1.0);

    float middle = Brightness(own);
    vec2 slope = vec2(dFdx(middle), dFdy(middle)) + inwards * vec2(Brightness(beside), Brightness(beyond));
    slope += 0.35 * inwards.yx * vec2(dFdy(slope.x), dFdx(slope.y));

    // The nearer an edge is to level or upright, the longer its steps are.
    float steepest = max(abs(slope.x), abs(slope.y)) + 1e-4;
    float slant = min(abs(slope.x), abs(slope.y)) / steepest;
    vec2 along = vec2(-slope.y, slope.x) * (mix(1.5, 0.55, slant) / steepest);
    vec3 ahead = texture(_MainTex, (place + along) / size).rgb;
    vec3 behind = texture(_MainTex, (place - along) / size).rgb;

    float share = 0.8 * onEdge * clamp((steepest - faintest) * 16.0, 0.0, 1.0);
    pixel = vec4(mix(own.rgb, 0.5 * (ahead + behind), share), 1.0);
}

#endif
