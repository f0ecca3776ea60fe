#include "Frame.glsl"
#include "Fog.glsl"
#include "Surface.glsl"

void main()
{
    vec4 base = BaseColor();
    vec3 view = vPosition - uCameraPosition.xyz;
    float distance = length(view);
    view /= distance;

#ifdef DAYLIT
    base.rgb = ToDisplay(base.rgb * base.rgb * (uAmbientColor.rgb + 0.6 * uLightColor.rgb));
#endif

#if defined(CLOUD)
    base.a *= smoothstep(0.02, 0.2, view.y) * (1.0 - uFogColor.w);
#elif defined(FOGGED) && defined(BLENDED)
    base.a *= 1.0 - FogAmount(distance);
#elif defined(FOGGED)
    base.rgb = ApplyFog(base.rgb, FogAmount(distance));
#endif
    Emit(base.rgb, base.a, 0.0);
}
