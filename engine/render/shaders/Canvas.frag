uniform sampler2D uMainTexture;

in vec2 vTexCoord;
in vec4 vColor;
in vec4 vBox;  // pixels from the box's centre, half its size
in vec2 vEdge; // corner radius, border width
out vec4 oColor;

// Text that is drawn smaller than its glyphs would otherwise be blurred by the coarser mipmap.
const float SharpeningBias = -0.7;

void main()
{
    // The signed distance to a rounded box gives both its smooth outline and its border.
    vec2 beyond = abs(vBox.xy) - vBox.zw + vEdge.x;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vEdge.x;
    float coverage = clamp(0.5 - outside, 0.0, 1.0);
    if (vEdge.y > 0.0)
        coverage *= clamp(0.5 + outside + vEdge.y, 0.0, 1.0);

    // A plain box lies outside the picture.
    vec4 color = mix(texture(uMainTexture, vTexCoord, SharpeningBias), vec4(1.0), step(vTexCoord.x, -0.5)) * vColor;
    oColor = vec4(color.rgb, 1.0) * (color.a * coverage);
}
