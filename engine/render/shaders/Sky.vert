// The view's rays through the centre, and from there to the right edge and to the top edge.
uniform mat3 uRays;
out vec3 vDirection;

void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vDirection = uRays * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
