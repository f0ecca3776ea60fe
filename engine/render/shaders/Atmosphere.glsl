// The colour of the air in a direction. The sky and the fog share it, so far things fade into exactly what is behind them.
vec3 AirColor(vec3 direction)
{
    float sunward = dot(direction, uToSun.xyz) * 0.5 + 0.5;
    vec3 front = uSkyFront[0].rgb;
    vec3 back = uSkyBack[0].rgb;
    for (int stop = 1; stop < 6; ++stop) {
        float share = Saturate((direction.y - uSkyFront[stop - 1].w) * uSkyBack[stop].w);
        front = mix(front, uSkyFront[stop].rgb, share);
        back = mix(back, uSkyBack[stop].rgb, share);
    }
    vec3 air = mix(back, front, sunward * sunward);

    // Forward scattering, screened onto the gradient so that it never clips.
    float halo = uToSun.w / (1.0 + 90.0 * (1.0 - sunward));
    air += (1.0 - air) * min(uSunColor.rgb * halo, 1.0);
    return mix(air, uFogColor.rgb, uFogColor.w);
}

// Haze thickens late, which keeps the middle distance clear; murk thickens at once.
float FogAmount(float distance)
{
    float depth = Saturate((distance - uFogRange.x) * uFogRange.y);
    float clear = (1.0 - depth) * (1.0 - depth);
    return mix(depth * depth * (2.0 - depth), 1.0 - clear * clear * clear, uFogColor.w);
}

// Thin fog has its own tint; full fog is the sky.
vec3 ApplyFog(vec3 color, vec3 direction, float amount)
{
    if (amount > 0.0) {
        vec3 tint = mix(uFogColor.rgb, vec3(1.0), max(amount, uFogColor.w));
        color = mix(color, AirColor(direction) * tint, amount);
    }
    return color;
}
