#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;

// How much of the main light reaches a point, 0 to 1.
float Sunlight(vec3 position, vec3 normal, float distance)
{
    vec4 cascade = uCascades[0];
#ifdef CASCADES
    cascade = distance > uCascadeEnds.x ? uCascades[1] : cascade;
    cascade = distance > uCascadeEnds.y ? uCascades[2] : cascade;
    cascade = distance > uCascadeEnds.z ? uCascades[3] : cascade;
#endif
    // Looking up a little off the surface keeps it from shadowing itself.
    vec3 place = (uShadowFromWorld * vec4(position + normal * (1.1 * cascade.w), 1.0)).xyz;
    place.xy = place.xy * cascade.z + cascade.xy;

#ifdef SOFT_SHADOWS
    vec3 across = vec3(0.7, 0.3, 0.0) * uShadowShape.x;
    vec3 along = vec3(-across.y, across.x, 0.0);
    float lit = 0.25 * (textureLod(uShadowMap, place + across, 0.0) + textureLod(uShadowMap, place - across, 0.0)
        + textureLod(uShadowMap, place + along, 0.0) + textureLod(uShadowMap, place - along, 0.0));
#else
    float lit = textureLod(uShadowMap, place, 0.0);
#endif
    float fade = Saturate(5.0 - 5.0 * distance / uShadowShape.y);
    return 1.0 - (1.0 - lit) * fade * uToLight.w;
}
#endif
