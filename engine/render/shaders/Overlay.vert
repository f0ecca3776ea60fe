// One instance for each run of tiles that shows something: left, top, right and bottom as shares of the picture.
layout(location = 0) in vec4 aRun;
uniform float uRowOrder;
out vec2 vTexCoord;

void main()
{
    vTexCoord = mix(aRun.xy, aRun.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    gl_Position = vec4((vTexCoord * 2.0 - 1.0) * vec2(1.0, -uRowOrder), 0.0, 1.0);
}
