// The user interface.

property sampler2D _MainTex = none;

between vec2 surfaceUv;
between vec4 tint;

#if VERTEX

uniform mat4 placement;
layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

void main() {
    gl_Position = placement * vec4(position, 0.0, 1.0);
    surfaceUv = uv;
    tint = vec4(color.rgb * color.a, color.a);
}

#else

out vec4 pixel;

void main() {
    pixel = texture(_MainTex, surfaceUv, -0.45) * tint;
}

#endif
