// Stretches the scene over the target; with post-processing, adds the bloom and darkens the corners a little.
uniform sampler2D uMainTexture;
uniform sampler2D uBloom;
in vec2 vTexCoord;
out vec4 oColor;

void main()
{
    vec3 color = texture(uMainTexture, vTexCoord).rgb;
#ifdef POST_PROCESSING
    color += (1.0 - color) * min(1.4 * texture(uBloom, vTexCoord).rgb, 1.0);
    vec2 fromCentre = vTexCoord - 0.5;
    float edge = dot(fromCentre, fromCentre);
    color *= 1.0 - 0.6 * edge * edge;
#endif
    oColor = vec4(color, 1.0);
}
