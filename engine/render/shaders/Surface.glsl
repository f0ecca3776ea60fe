// What the fragment shaders behind Surface.vert share.
in vec3 vPosition;
in vec3 vNormal;
in vec4 vColor;
#if defined(MAIN_TEXTURE) || defined(EMISSION_MAP) || defined(SOFT_DISC)
in vec2 vTexCoord;
#endif
#if defined(REFLECTIONS) || defined(CUTOUT) || defined(BLENDED)
flat in vec3 vFinish;
#endif
uniform sampler2D uMainTexture;
out vec4 oColor;

vec4 BaseColor()
{
    vec4 color = vColor;
#if defined(MAIN_TEXTURE)
    color *= texture(uMainTexture, vTexCoord);
#elif defined(SOFT_DISC)
    color.a *= smoothstep(0.0, 1.0, 1.0 - length(vTexCoord * 2.0 - 1.0));
#endif
#ifdef CUTOUT
    if (color.a < vFinish.y)
        discard;
#endif
    return color;
}

// Blended colour is premultiplied, so covering and adding are one blend function.
void Emit(vec3 color, float opacity, float glow)
{
#ifdef BLENDED
    oColor = vec4(color, vFinish.z) * opacity;
#else
    oColor = vec4(color, glow);
#endif
}
