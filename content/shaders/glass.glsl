// Window panes. The alpha of _Color is how much they hide when seen straight on.
#include "include/moving"

property float gloss = 1;

#if !VERTEX
void main() {
    vec3 glint;
    vec4 mirrored = Mirrored(glint);
    float sheen = gloss * (0.13 + 0.45 * mirrored.a);

    vec4 texel = Texel();
#if SEE_THROUGH
    vec4 pane = vec4(Diffuse(texel.rgb), texel.a) * _Color.a;
#else
    vec4 pane = vec4(Diffuse(texel.rgb), 1.0);
#endif
    WritePixel(mix(pane.rgb, mirrored.rgb, sheen) + glint * gloss, mix(pane.a, 1.0, sheen));
}
#endif
