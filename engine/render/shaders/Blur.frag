// One direction of a nine-texel Gaussian blur, in five samples that each fall between two texels.
uniform sampler2D uMainTexture;
uniform vec2 uStep;
in vec2 vTexCoord;
out vec4 oColor;

vec4 Pair(float offset)
{
    return texture(uMainTexture, vTexCoord + offset * uStep) + texture(uMainTexture, vTexCoord - offset * uStep);
}

void main()
{
    oColor = 0.227027 * texture(uMainTexture, vTexCoord) + 0.316216 * Pair(1.384615) + 0.070270 * Pair(3.230769);
}
