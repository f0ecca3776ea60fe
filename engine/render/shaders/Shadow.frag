#ifdef CUTOUT
uniform sampler2D uMainTexture;
in vec2 vTexCoord;
flat in float vCutoff;
#endif

void main()
{
#ifdef CUTOUT
    if (texture(uMainTexture, vTexCoord).a < vCutoff)
        discard;
#endif
}
