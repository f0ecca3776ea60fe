#include "Frame.glsl"
#include "Fog.glsl"
#include "Lamps.glsl"
#include "Reflections.glsl"

in vec3 vPosition;
in vec2 vSlope;
flat in vec4 vColor;
out vec4 oColor;

// Ripples too small to move anything. The swell bends them and each bends the next, which hides that they are straight waves.
vec2 RippleSlope(vec2 place, float time, float distance)
{
    vec2 slope = vec2(0.0);
    vec2 wave = vec2(0.9, 0.55);
    float bend = 0.0;
    for (int octave = 0; octave < 5; ++octave) {
        float frequency = length(wave);
        bend = cos(dot(wave, place) + time * (0.9 + 0.45 * float(octave)) + 1.4 * bend);
        // A ripple fades before it gets smaller than a few pixels.
        slope += wave * (bend * 0.04 / frequency * Saturate(1.5 - distance * frequency * 0.004));
        wave = mat2(-1.02, 1.28, -1.28, -1.02) * wave;
    }
    return slope;
}

void main()
{
    vec3 view = vPosition - uCameraPosition.xyz;
    float distance = length(view);
    view /= distance;

    vec2 slope = vSlope + RippleSlope(vPosition.xz + 70.0 * vSlope.yx, uCameraPosition.w, distance);
    vec3 normal = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 incoming = uAmbientColor.rgb + uLightColor.rgb * Saturate(dot(normal, uToLight.xyz));
#ifdef LAMPS
    incoming += LampLight(vPosition, normal);
#endif

    vec3 mirrored = reflect(view, normal);
    mirrored.y = abs(mirrored.y);
    float mirror = Fresnel(abs(dot(view, normal)), 0.03) * 0.75;
    vec3 light = mix(vColor.rgb * vColor.rgb * incoming, MirroredSky(mirrored), mirror);
    light += uLightColor.rgb * (3.0 * Glint(mirrored, 500.0));

    // A slanting look passes through more water.
    float opacity = mix(1.0, vColor.a, Saturate(1.6 * abs(view.y)) * Saturate(1.5 - distance / 40.0));
    oColor = vec4(ApplyFog(ToDisplay(light), FogAmount(distance)), 1.0) * opacity;
}
