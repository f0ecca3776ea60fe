#ifdef LAMPS
// Three vectors a lamp: position and 1 / range squared; colour and cone offset; direction times cone scale.
layout(std140) uniform Lamps { vec4 uLamps[3 * MAX_LAMPS]; };
// For each cell of the view, up to eight lamp numbers (from 1) packed as bytes. See LightGrid.h.
uniform highp usampler2D uLampCells;

vec3 LampLight(vec3 position, vec3 normal)
{
    float depth = dot(position - uCameraPosition.xyz, uCameraForward.xyz);
    ivec3 cell = ivec3(vec3(gl_FragCoord.xy, sqrt(max(depth, 0.0))) * uLightGrid.xyz);
    uvec2 lamps = texelFetch(uLampCells, ivec2(cell.x, cell.y + GRID_ROWS * min(cell.z, GRID_SLICES - 1)), 0).xy;

    vec3 light = vec3(0.0);
    while (lamps.x != 0u) {
        uint first = 3u * ((lamps.x & 255u) - 1u);
        lamps = uvec2((lamps.x >> 8) | (lamps.y << 24), lamps.y >> 8);
        vec4 place = uLamps[first];
        vec4 color = uLamps[first + 1u];

        vec3 toLamp = place.xyz - position;
        float squaredDistance = max(dot(toLamp, toLamp), 1e-4);
        toLamp *= inversesqrt(squaredDistance);
        float reach = Saturate(1.0 - squaredDistance * place.w);
        float cone = Saturate(color.w - dot(toLamp, uLamps[first + 2u].xyz));
        // Light wraps a little round the edge, or headlights would hardly show on the road that they graze.
        float facing = Saturate(dot(normal, toLamp) * 0.8 + 0.2);
        light += color.rgb * (reach * reach * cone * cone * facing / (1.0 + 0.15 * squaredDistance));
    }
    return light;
}
#endif
