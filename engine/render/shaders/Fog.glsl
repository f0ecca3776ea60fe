// A small picture of the air behind this view. Far things fade into it, and so into just what the sky shows there.
uniform mediump sampler2D uAir;

// Haze thickens late, which keeps the middle distance clear; murk thickens at once.
float FogAmount(float distance)
{
    float depth = Saturate((distance - uFogRange.x) * uFogRange.y);
    float clear = (1.0 - depth) * (1.0 - depth);
    return mix(depth * depth * (2.0 - depth), 1.0 - clear * clear * clear, uFogColor.w);
}

// Thin fog has its own tint; full fog is the sky.
vec3 ApplyFog(vec3 color, float amount)
{
    if (amount > 0.0) {
        vec3 tint = mix(uFogColor.rgb, vec3(1.0), max(amount, uFogColor.w));
        color = mix(color, textureLod(uAir, gl_FragCoord.xy * uFogRange.zw, 0.0).rgb * tint, amount);
    }
    return color;
}
