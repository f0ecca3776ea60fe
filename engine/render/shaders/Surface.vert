#include "Frame.glsl"
#include "Ambient.glsl"
#include "Placement.glsl"

out vec3 vPosition;
out vec3 vNormal;
out vec4 vColor;
#if defined(MAIN_TEXTURE) || defined(EMISSION_MAP) || defined(SOFT_DISC)
out vec2 vTexCoord;
#endif
#ifdef EMISSION
flat out vec3 vEmission;
#endif
#if defined(REFLECTIONS) || defined(CUTOUT) || defined(BLENDED)
flat out vec3 vFinish;
#endif

void main()
{
    mat3x4 placement = Placement();
    vPosition = vec4(aPosition, 1.0) * placement;
    vNormal = WorldNormal(placement);
    vColor = aColor * aTint;
#ifdef VERTEX_LIT
    vec3 incoming = Ambient(vNormal) + uLightColor.rgb * Saturate(dot(vNormal, uToLight.xyz));
    vColor.rgb = ToDisplay(vColor.rgb * vColor.rgb * incoming);
#endif
#if defined(MAIN_TEXTURE_TILE)
    vTexCoord = aTexCoord * aTile.xy + aTile.zw;
#elif defined(MAIN_TEXTURE) || defined(EMISSION_MAP) || defined(SOFT_DISC)
    vTexCoord = aTexCoord;
#endif
#ifdef EMISSION
    vEmission = aEmission.rgb;
#endif
#if defined(REFLECTIONS) || defined(CUTOUT) || defined(BLENDED)
    vFinish = aFinish.xyz;
#endif
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
