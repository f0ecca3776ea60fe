// Shrinks the scene to a quarter, keeping what its alpha marks as brighter than white.
uniform sampler2D uMainTexture;
uniform vec2 uStep;
in vec2 vTexCoord;
out vec4 oColor;

vec3 Glow(vec2 offset)
{
    vec4 scene = texture(uMainTexture, vTexCoord + offset * uStep);
    return scene.rgb * scene.rgb * scene.a;
}

void main()
{
    oColor = vec4(0.25 * (Glow(vec2(-1, -1)) + Glow(vec2(1, -1)) + Glow(vec2(-1, 1)) + Glow(vec2(1, 1))), 1.0);
}
