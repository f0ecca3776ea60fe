layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBox;
layout(location = 4) in vec2 aEdge;

// From pixels to clip space: scale, then offset.
uniform vec4 uProjection;

out vec2 vTexCoord;
out vec4 vColor;
out vec4 vBox;
out vec2 vEdge;

void main()
{
    vTexCoord = aTexCoord;
    vColor = aColor;
    vBox = aBox;
    vEdge = aEdge;
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
