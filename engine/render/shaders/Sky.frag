#include "Frame.glsl"

uniform vec4 uToMoon;    // w: phase, 0 new, 0.5 full, 1 new again
uniform vec4 uMoonColor; // w: how bright the stars are
uniform vec2 uDiscRadii; // of the sun and the moon, in radians
uniform sampler2D uSunTexture;
uniform sampler2D uMoonTexture;
uniform sampler2D uStarsTexture;

in vec3 vDirection;
out vec4 oColor;

const float Pi = 3.14159265;

// The colour of the air in a direction.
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

vec3 Hash(vec3 cell)
{
    cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    cell += dot(cell, cell.yxz + 33.33);
    return fract((cell.xxy + cell.yxx) * cell.zyx);
}

// Space is cut into cubes, and a few of those that the sphere of directions crosses hold a star.
vec3 Stars(vec3 direction)
{
#ifdef STARS_TEXTURE
    vec2 place = vec2(atan(direction.x, direction.z) / (2.0 * Pi) + 0.5, acos(direction.y) / Pi);
    return textureLod(uStarsTexture, place, 0.0).rgb;
#else
    vec3 place = direction * 110.0;
    vec3 cell = floor(place);
    vec3 random = Hash(cell);
    float core = Saturate(1.0 - 4.5 * length(place - cell - 0.25 - 0.5 * random));
    float brightness = Saturate(fract(random.x * 37.0 + random.y * 91.0) * 4.0 - 3.0);
    return mix(vec3(0.7, 0.8, 1.0), vec3(1.0, 0.9, 0.75), random.z) * (2.0 * core * brightness);
#endif
}

// Where a direction falls on a disc in the sky: inside it while the length is below 1.
vec2 OnDisc(vec3 direction, vec3 centre, float radius)
{
    vec3 right = normalize(vec3(centre.z, 0.0, -centre.x) + vec3(1e-5, 0.0, 0.0));
    return vec2(dot(direction, right), dot(direction, cross(centre, right))) / radius;
}

vec4 Sun(vec3 direction)
{
    vec2 place = OnDisc(direction, uToSun.xyz, uDiscRadii.x);
    vec4 sun = vec4(min(uSunColor.rgb + 0.35, 1.0), smoothstep(0.0, 0.2, 1.0 - length(place)));
#ifdef SUN_TEXTURE
    sun *= textureLod(uSunTexture, place * vec2(0.5, -0.5) + 0.5, 0.0);
#endif
    return sun;
}

// A ball lit from the side that its phase gives.
vec4 Moon(vec3 direction)
{
    vec2 place = OnDisc(direction, uToMoon.xyz, uDiscRadii.y);
    vec3 normal = vec3(place, sqrt(Saturate(1.0 - dot(place, place))));
    float angle = 2.0 * Pi * uToMoon.w;
    float lit = smoothstep(-0.05, 0.25, dot(normal, vec3(sin(angle), 0.0, -cos(angle))));
    vec4 moon = vec4(uMoonColor.rgb, smoothstep(0.0, 0.08, 1.0 - length(place)) * (0.06 + 0.94 * lit));
#ifdef MOON_TEXTURE
    moon *= textureLod(uMoonTexture, place * vec2(0.5, -0.5) + 0.5, 0.0);
#endif
    return moon;
}

void main()
{
    vec3 direction = normalize(vDirection);
    oColor = vec4(AirColor(direction), 0.0);

    // The air alone is for fog, and for reflections, which get their glint from the light itself.
#ifndef CUBEMAP_RENDERING
    float clearSky = Saturate(direction.y * 60.0) * (1.0 - uFogColor.w);
#ifdef NIGHT_SKY
    oColor.rgb += Stars(direction) * (uMoonColor.w * clearSky * Saturate(direction.y * 5.0));
    if (distance(direction, uToMoon.xyz) < 1.1 * uDiscRadii.y) {
        vec4 moon = Moon(direction);
        oColor = mix(oColor, vec4(moon.rgb, 0.25), moon.a * clearSky);
    }
#endif
    if (distance(direction, uToSun.xyz) < 1.1 * uDiscRadii.x) {
        vec4 sun = Sun(direction);
        oColor = mix(oColor, vec4(sun.rgb, 0.7), sun.a * clearSky);
    }
#endif

    // Half a step of noise breaks up the bands of an eight-bit gradient.
    oColor.rgb += (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
}
