// A quad over the whole target. 1 keeps the source's rows as they are, -1 turns them over.
uniform float uRowOrder;
out vec2 vTexCoord;

void main()
{
    vTexCoord = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4((vTexCoord * 2.0 - 1.0) * vec2(1.0, uRowOrder), 0.0, 1.0);
}
