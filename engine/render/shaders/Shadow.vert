#include "Placement.glsl"

uniform mat4 uCascadeFromWorld;

#ifdef CUTOUT
out vec2 vTexCoord;
flat out float vCutoff;
#endif

void main()
{
    gl_Position = uCascadeFromWorld * vec4(vec4(aPosition, 1.0) * Placement(), 1.0);
    // Whatever lies between the light and the cascade is flattened onto its front, where it still casts.
    gl_Position.z = max(gl_Position.z, -1.0);
#if defined(CUTOUT) && defined(MAIN_TEXTURE_TILE)
    vTexCoord = aTexCoord * aTile.xy + aTile.zw;
#elif defined(CUTOUT)
    vTexCoord = aTexCoord;
#endif
#ifdef CUTOUT
    vCutoff = aFinish.y;
#endif
}
