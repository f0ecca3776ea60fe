uniform sampler2D uMainTexture;
in vec2 vTexCoord;
out vec4 oColor;

void main()
{
    oColor = texture(uMainTexture, vTexCoord).bgra;
}
