uniform mediump samplerCube uSkyCube;

// Schlick's approximation of how much a surface mirrors at an angle.
float Fresnel(float cosine, float headOn)
{
    float grazing = 1.0 - Saturate(cosine);
    float squared = grazing * grazing;
    return headOn + (1.0 - headOn) * squared * squared * grazing;
}

// Below the horizon there is ground to mirror, not sky.
vec3 MirroredSky(vec3 direction)
{
    vec3 sky = textureLod(uSkyCube, direction, 0.0).rgb;
    return sky * sky * (0.25 + 0.75 * Saturate(direction.y * 8.0 + 1.0));
}

// A rational stand-in for a power lobe: as tight, with a longer tail and no exponential.
float Glint(vec3 mirrored, float tightness)
{
    float lobe = 1.0 / (1.0 + tightness * (1.0 - dot(mirrored, uToLight.xyz)));
    return lobe * lobe;
}
