// From a mesh's space to the world, for one instance or through a skeleton. Matrices come as their three upper rows.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aColor;
layout(location = 6) in mat3x4 aPlacement;
// A material's values arrive with the instance: software GL pays dearly for each change of a fragment uniform.
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aEmission;
layout(location = 11) in vec4 aFinish; // smoothness, cutoff, 1 when it covers and 0 when it adds
layout(location = 12) in vec4 aTile;   // the main texture's coordinates are scaled by xy and moved by zw

#ifdef SKINNED
layout(location = 4) in uvec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(std140) uniform Skeleton { vec4 uJointRows[3 * MAX_JOINTS]; };

mat3x4 Joint(uint index) { return mat3x4(uJointRows[3u * index], uJointRows[3u * index + 1u], uJointRows[3u * index + 2u]); }

mat3x4 Placement()
{
    return Joint(aJoints.x) * aWeights.x + Joint(aJoints.y) * aWeights.y + Joint(aJoints.z) * aWeights.z
        + Joint(aJoints.w) * aWeights.w;
}
#else
mat3x4 Placement() { return aPlacement; }
#endif

// Dividing by the squared scale gives the inverse transpose of any matrix without shear.
vec3 WorldNormal(mat3x4 placement)
{
    mat3 rows = mat3(placement);
    vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    return normalize((aNormal / max(squaredScale, 1e-12)) * rows);
}
