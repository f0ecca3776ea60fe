// One ambient colour, a little stronger from the sky and from one side so that shapes still read in the shade.
// Sunlit ground adds a warm share of its light to whatever faces it, which keeps shaded walls from going grey.
vec3 Ambient(vec3 normal)
{
    const vec3 groundColor = vec3(0.58, 0.5, 0.38);
    vec3 bounce = uLightColor.rgb * groundColor * (Saturate(uToLight.y) * (0.5 - 0.5 * normal.y));
    return uAmbientColor.rgb * (0.82 + dot(normal, vec3(0.06, 0.18, -0.1))) + bounce;
}
