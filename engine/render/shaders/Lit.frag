#include "Frame.glsl"
#include "Ambient.glsl"
#include "Fog.glsl"
#include "Lamps.glsl"
#include "Reflections.glsl"
#include "Shadows.glsl"
#include "Surface.glsl"

#ifdef EMISSION
flat in vec3 vEmission;
uniform sampler2D uEmissionMap;
#endif

void main()
{
    vec4 base = BaseColor();
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 view = vPosition - uCameraPosition.xyz;
    float distance = length(view);
    view /= distance;

    float sun = Saturate(dot(normal, uToLight.xyz));
    float unshadowed = 1.0;
#ifdef SHADOWS
    if (sun > 0.0 && distance < uShadowShape.y)
        unshadowed = Sunlight(vPosition, normal, distance);
#endif
    vec3 incoming = Ambient(normal) + uLightColor.rgb * (sun * unshadowed);
#ifdef LAMPS
    incoming += LampLight(vPosition, normal);
#endif
    vec3 light = base.rgb * base.rgb * incoming;
    vec3 shine = vec3(0.0);

#ifdef REFLECTIONS
    float smoothness = vFinish.x;
    vec3 mirrored = reflect(view, normal);
    float mirror = Fresnel(-dot(view, normal), 0.07) * smoothness * 0.7;
    light = mix(light, MirroredSky(mirrored), mirror);
    base.a = mix(base.a, 1.0, mirror);
    shine += uLightColor.rgb * (Glint(mirrored, 20.0 + 200.0 * smoothness) * smoothness * unshadowed * Saturate(8.0 * sun));
#endif

#if defined(EMISSION_MAP)
    vec3 mask = texture(uEmissionMap, vTexCoord).rgb;
    shine += vEmission * mask * mask;
#elif defined(EMISSION)
    shine += vEmission;
#endif

    float fog = FogAmount(distance);
    Emit(ApplyFog(ToDisplay(light + shine), fog), base.a, GlowOf(shine) * (1.0 - fog));
}
