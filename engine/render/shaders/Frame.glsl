// What every draw of one view shares. It mirrors FrameUniforms.h.
//
// Pictures hold display colours. Light is added up on their squares, which is close enough to linear light and costs a
// multiplication and a square root where the sRGB curve would cost two powers.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uShadowFromWorld;
    vec4 uCameraPosition; // w: the waves' time
    vec4 uCameraForward;  // w: the light level at which highlights begin to roll off
    vec4 uToLight;        // w: shadow strength
    vec4 uLightColor;
    vec4 uAmbientColor;
    vec4 uFogColor; // w: 1 when the fog hides the sky
    vec4 uFogRange; // start, 1 / length; zw: 1 / the picture's size
    vec4 uToSun;    // w: strength of the halo
    vec4 uSunColor;
    vec4 uSkyFront[6]; // w: the height of this stop
    vec4 uSkyBack[6];  // w: 1 / the height gained since the stop below
    vec4 uCascades[4]; // offset into the atlas, scale, metres per texel
    vec4 uCascadeEnds;
    vec4 uShadowShape; // 1 / atlas size, shadow distance
    vec4 uLightGrid;   // columns and rows per pixel, slices per root of a metre
};

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
float Peak(vec3 color) { return max(color.r, max(color.g, color.b)); }

// Leaves light below the knee alone and squeezes all the rest into what remains below white.
vec3 ToDisplay(vec3 light)
{
    float knee = uCameraForward.w;
    vec3 excess = max(light - knee, 0.0);
    return sqrt(min(light, knee) + excess * (1.0 - knee) / (excess + 1.0 - knee));
}

// The scene's alpha channel tells the bloom how much brighter than white a pixel was.
float GlowOf(vec3 light) { return Saturate((Peak(light) - 0.7) * 0.4); }
