#include "Frame.glsl"
#include "Placement.glsl"

// The corners run right top, left top, right bottom, left bottom. Waves.cpp does the same sums for whatever floats.
uniform vec4 uCornerLevels;
uniform vec4 uCornerWaves;
uniform vec2 uPlaneSize;
uniform vec4 uSwells[SWELL_COUNT]; // wave vector, radians a second, amplitude

out vec3 vPosition;
out vec2 vSlope;
flat out vec4 vColor;

float BlendCorners(vec4 corners, vec2 share)
{
    return mix(mix(corners.w, corners.z, share.x), mix(corners.y, corners.x, share.x), share.y);
}

void main()
{
    vPosition = vec4(aPosition, 1.0) * aPlacement;
    vec2 share = clamp(aPosition.xz / uPlaneSize + 0.5, 0.0, 1.0);
    float waveHeight = BlendCorners(uCornerWaves, share);

    vSlope = vec2(0.0);
    vPosition.y += BlendCorners(uCornerLevels, share);
    for (int index = 0; index < SWELL_COUNT; ++index) {
        vec4 swell = uSwells[index];
        float phase = dot(swell.xy, vPosition.xz) + swell.z * uCameraPosition.w;
        vPosition.y += waveHeight * swell.w * sin(phase);
        vSlope += swell.xy * (waveHeight * swell.w * cos(phase));
    }
    vColor = aTint;
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
