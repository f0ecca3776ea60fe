/*
 * Turns shapes into triangles grouped by material. Solids are reduced to a stack of cross-sections
 * for Loft, which settles their orientation and sends the sides through Face or VertexFace and the
 * ends through Cap. These paths, like Append, finish in Emit, the one place that applies the
 * placement and adds vertices and indices. Colour, joints, material, smoothing and placement are
 * state that is read while a shape is drawn, so they must be set before it. The order of the
 * corners decides which side is visible, and the cross products here rely on it.
 */
#include "sandbox/content/kit/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace Quarro::Sandbox {

namespace {

constexpr float NoArea = 1e-9f;

/// Points to the side from which the corners run clockwise; its length is twice the area.
Vec3 AreaVector(const Ring& corners)
{
    // A fan around the first corner. In a concave outline the triangles that fall outside count
    // negative, so the sum still holds. Fewer than three corners give zero.
    Vec3 sum(0.0f);
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

Vec3 Unit(Vec3 vector)
{
    const float length = glm::length(vector);
    // A vector too short to have a direction becomes up, which keeps NaN out of the normals.
    return length > NoArea ? vector / length : Vec3(0, 1, 0);
}

Ring Reversed(Ring ring)
{
    std::ranges::reverse(ring);
    return ring;
}

Ring LevelRectangle(Vec3 center, Vec2 size)
{
    const Vec3 x(size.x / 2, 0, 0);
    const Vec3 z(0, 0, size.y / 2);
    // Clockwise as seen from above, so the area vector points up.
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

/// Two unit vectors across a direction: sideways, and as near to up as may be.
std::pair<Vec3, Vec3> Across(Vec3 direction)
{
    const Vec3 along = Unit(direction);
    // Along the vertical the cross product with up would vanish, so x serves as the sideways
    // direction.
    const Vec3 side = std::abs(along.y) > 0.999f ? Vec3(1, 0, 0) : Unit(glm::cross(Vec3(0, 1, 0), along));
    return {side, glm::cross(along, side)};
}

Ring LoftQuad(const std::vector<Ring>& rings, std::size_t ring, std::size_t point)
{
    const std::size_t next = (point + 1) % rings[ring].size();
    return {rings[ring][point], rings[ring][next], rings[ring + 1][next], rings[ring + 1][point]};
}

/// Negative when the loft's faces would look inwards.
float SignedVolume(const std::vector<Ring>& rings)
{
    // Sums distance from the origin times area over the faces, which gives six times the volume.
    // For a unit cube the top adds 2 and the two sides away from the origin add 2 each, 6 in all.
    // A flat first ring contains the origin and would add nothing, so it is left out.
    const Vec3 origin = rings.front().front();
    float volume = glm::dot(rings.back().front() - origin, AreaVector(rings.back()));
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (std::size_t point = 0; point < rings[ring].size(); ++point) {
            const Ring quad = LoftQuad(rings, ring, point);
            volume += glm::dot((quad[0] + quad[1] + quad[2] + quad[3]) / 4.0f - origin, AreaVector(quad));
        }
    }
    return volume;
}

/// The mean normal of the up to four faces around a point of a loft.
Vec3 LoftNormal(const std::vector<Ring>& rings, std::size_t ring, std::size_t point)
{
    const std::size_t count = rings[ring].size();
    Vec3 sum(0.0f);
    // The bands below and above the ring, of which the first and last ring have only one. The area
    // vectors are not normalized before they are added, so larger faces weigh more.
    for (std::size_t band = ring == 0 ? 0 : ring - 1; band <= ring && band + 1 < rings.size(); ++band)
        sum +=
            AreaVector(LoftQuad(rings, band, point)) + AreaVector(LoftQuad(rings, band, (point + count - 1) % count));
    return Unit(sum);
}

bool IsEar(const Ring& outline, Vec3 normal, std::array<std::uint32_t, 3> ear)
{
    // Positive when the point lies on the inner side of the line between two corners, zero when it
    // lies on the line.
    const auto turn = [&](std::uint32_t from, std::uint32_t to, Vec3 point) {
        return glm::dot(glm::cross(outline[to] - outline[from], point - outline[from]), normal);
    };
    const auto isCovered = [&](Vec3 point) {
        // Compared by position, not by index, so another point at the same place as a corner does
        // not count as covered.
        const bool isCorner = point == outline[ear[0]] || point == outline[ear[1]] || point == outline[ear[2]];
        return !isCorner && turn(ear[0], ear[1], point) >= 0 && turn(ear[1], ear[2], point) >= 0 &&
               turn(ear[2], ear[0], point) >= 0;
    };
    return turn(ear[0], ear[1], outline[ear[2]]) > 0 && std::ranges::none_of(outline, isCovered);
}

/// Ear clipping: cuts off corners that cover no other, until none is left.
std::vector<std::uint32_t> Triangulate(const Ring& outline, Vec3 normal)
{
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<std::uint32_t> indices;
    // Cutting a corner can turn an earlier one into an ear, so the search starts over after each
    // cut. A square yields 3, 0, 1 and then 3, 1, 2. Each step either moves on or removes a
    // corner, so the loop ends.
    for (std::size_t at = 0; left.size() >= 3 && at < left.size();) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        if (!IsEar(outline, normal, ear)) {
            ++at;
            continue;
        }
        indices.insert(indices.end(), ear.begin(), ear.end());
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        at = 0;
    }
    return indices;
}

} // namespace

Ring Ellipse(Vec3 center, Vec3 firstAxis, Vec3 secondAxis, int sides)
{
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // The half step puts the corners beside the axes: four sides have theirs at 45, 135, 225
        // and 315 degrees. Corners lie on the ellipse and flats inside it, at about 0.92 of the
        // radius for a circle of eight sides.
        const float angle = 2 * Math::Pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        ring.push_back(center + firstAxis * std::cos(angle) + secondAxis * std::sin(angle));
    }
    return ring;
}

MeshBuilder::Placement::Placement(MeshBuilder& builder, const Mat4& local)
    : m_Builder(builder), m_Previous(builder.m_Placement)
{
    // The new placement applies to a point first and the enclosing one after it, which is what
    // makes placements nest.
    builder.m_Placement = m_Previous * local;
}

MeshBuilder::Placement::~Placement()
{
    // Puts back what was in force at construction, so placements must end in the reverse order of
    // their creation, and before the builder does.
    m_Builder.m_Placement = m_Previous;
}

MeshBuilder& MeshBuilder::Paint(Color color)
{
    m_Pen.Tint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Use(std::string_view material)
{
    m_Material = material;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool smooth)
{
    m_Smooth = smooth;
    return *this;
}

MeshBuilder& MeshBuilder::Bind(int joint, int other, float otherShare)
{
    // Joints are stored as bytes and must lie between 0 and 255. With `otherShare` between 0 and 1
    // the weights add up to one: 0.25 gives 0.75 and 0.25.
    m_Pen.Joints = {static_cast<std::uint8_t>(joint), static_cast<std::uint8_t>(other), 0, 0};
    m_Pen.Weights = {1.0f - otherShare, otherShare, 0.0f, 0.0f};
    return *this;
}

MeshBuilder::Placement MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale)
{
    return At(position, Math::FromEuler(euler), scale);
}

MeshBuilder::Placement MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale)
{
    return {*this, Math::Compose(position, rotation, scale)};
}

MeshBuilder& MeshBuilder::BothSides(const std::function<void()>& draw)
{
    draw();
    // Lives until the return, so only the second run is mirrored, across x = 0 of the placement in
    // force. Pen changes made by the first run still hold in the second, and a joint bound inside
    // `draw` is the same for both.
    const Placement mirrored = At({}, Vec3(0.0f), {-1, 1, 1});
    draw();
    return *this;
}

MeshBuilder& MeshBuilder::Face(const Ring& corners)
{
    const Vec3 normal = Unit(AreaVector(corners));
    std::vector<MeshVertex> vertices;
    for (const Vec3& corner : corners)
        vertices.push_back(PenVertex(corner, normal));
    return VertexFace(std::move(vertices));
}

MeshBuilder& MeshBuilder::Face(const Ring& corners, Vec3 facing)
{
    return glm::dot(AreaVector(corners), facing) < 0 ? Face(Reversed(corners)) : Face(corners);
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec3 right, Vec3 up, Vec2 uvTopLeft, Vec2 uvBottomRight)
{
    const Vec3 normal = Unit(glm::cross(up, right));
    std::vector<MeshVertex> vertices;
    // Bottom left, top left, top right, bottom right: clockwise for the viewer. The picture's y
    // runs down while `up` runs up, hence the opposite signs below.
    for (const Vec2& corner : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        vertices.push_back(PenVertex(center + right * (2 * corner.x - 1) + up * (1 - 2 * corner.y), normal));
        vertices.back().Uv = uvTopLeft + (uvBottomRight - uvTopLeft) * corner;
    }
    return VertexFace(std::move(vertices));
}

MeshBuilder& MeshBuilder::Floor(Vec2 min, Vec2 max, float height)
{
    return Face({{min.x, height, min.y}, {min.x, height, max.y}, {max.x, height, max.y}, {max.x, height, min.y}},
                {0, 1, 0});
}

MeshBuilder& MeshBuilder::VertexFace(std::vector<MeshVertex> corners)
{
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        const Vec3 first = corners[0].Position;
        // Quads of a loft shrink to triangles where a ring closes to a point, and the empty half
        // is dropped here. When nothing remains, Emit adds no vertices either.
        if (glm::length(glm::cross(corners[i - 1].Position - first, corners[i].Position - first)) > NoArea)
            indices.insert(indices.end(), {0, i - 1, i});
    }
    Emit(m_Material, corners, indices);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size)
{
    return Taper(center - Vec3(0, size.y / 2, 0), {size.x, size.z}, {size.x, size.z}, size.y);
}

MeshBuilder& MeshBuilder::BoxBetween(Vec3 corner, Vec3 opposite)
{
    return Box((corner + opposite) / 2.0f, glm::abs(opposite - corner));
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel)
{
    const Vec3 half = size / 2.0f;
    const auto ring = [&](float y, float inset) {
        // `inner` is where the cut corners begin and `outer` is the ring's reach. For a half size
        // of 1 and a bevel of 0.2, the rings at heights -0.8 and 0.8 reach 1, and those at -1 and
        // 1 reach 0.8.
        const Vec2 inner(half.x - bevel, half.z - bevel);
        const Vec2 outer(half.x - inset, half.z - inset);
        Ring points{{-outer.x, y, -inner.y}, {-outer.x, y, inner.y}, {-inner.x, y, outer.y}, {inner.x, y, outer.y},
                    {outer.x, y, inner.y},   {outer.x, y, -inner.y}, {inner.x, y, -outer.y}, {-inner.x, y, -outer.y}};
        for (Vec3& point : points)
            point += center;
        return points;
    };
    return Loft({ring(-half.y, bevel), ring(bevel - half.y, 0), ring(half.y - bevel, 0), ring(half.y, bevel)});
}

MeshBuilder& MeshBuilder::Taper(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Vec2 topShift)
{
    // Averaged normals would shade the flat sides as if they were curved, so smoothing is off for
    // this shape and then put back.
    const bool wasSmooth = std::exchange(m_Smooth, false);
    Loft({LevelRectangle(base, baseSize), LevelRectangle(base + Vec3(topShift.x, height, topShift.y), topSize)});
    return Smooth(wasSmooth);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section)
{
    const auto [side, up] = Across(to - from);
    const Vec3 x = side * (section.x / 2);
    const Vec3 y = up * (section.y / 2);
    return Extrude({from - x - y, from - x + y, from + x + y, from + x - y}, to - from);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides)
{
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    const auto [side, up] = Across(to - from);
    return Loft(
        {Ellipse(from, side * fromRadius, up * fromRadius, sides), Ellipse(to, side * toRadius, up * toRadius, sides)});
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, int sides, int bands)
{
    std::vector<Vec2> profile{{0, -1}};
    // The poles are added separately as rings of radius 0. Five bands give four rings in between,
    // the first with radius 0.59 at height -0.81.
    for (int band = 1; band < bands; ++band) {
        const float angle = Math::Pi * static_cast<float>(band) / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    // The profile describes a unit sphere and the placement stretches it. No radius may be zero,
    // since Emit inverts this matrix for the normals.
    const Placement placed = At(center, Vec3(0.0f), radii);
    return Lathe({}, profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides, Ends ends)
{
    std::vector<Ring> rings;
    for (const Vec2& point : profile)
        rings.push_back(Ellipse(base + Vec3(0, point.y, 0), {point.x, 0, 0}, {0, 0, point.x}, sides));
    return Loft(rings, ends);
}

MeshBuilder& MeshBuilder::Extrude(const Ring& outline, Vec3 offset)
{
    Ring moved = outline;
    for (Vec3& point : moved)
        point += offset;
    const bool wasSmooth = std::exchange(m_Smooth, false);
    Loft({outline, moved});
    return Smooth(wasSmooth);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& givenRings, Ends ends)
{
    std::vector<Ring> rings = givenRings;
    // Reversing the order of the rings flips every side face, so callers may list them from either
    // end. Rings must not be empty and must have equal numbers of points.
    if (SignedVolume(rings) < 0)
        std::ranges::reverse(rings);

    const std::size_t count = rings.front().size();
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        const auto rounded = [&](std::size_t at, std::size_t point) {
            return PenVertex(rings[at][point % count], LoftNormal(rings, at, point % count));
        };
        for (std::size_t point = 0; point < count; ++point) {
            if (m_Smooth) {
                VertexFace({rounded(ring, point), rounded(ring, point + 1), rounded(ring + 1, point + 1),
                            rounded(ring + 1, point)});
            } else {
                Face(LoftQuad(rings, ring, point));
            }
        }
    }
    if (ends == Ends::Closed) {
        // The rings now face from the first towards the last, so the first must be turned round to
        // look outwards.
        Cap(Reversed(rings.front()));
        Cap(rings.back());
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& other)
{
    // The vertices already carry the other mesh's placements, and the current one is applied on
    // top. `other` must be a different builder, because Emit grows the lists that are being read.
    for (const MeshSurface& surface : other.m_Surfaces)
        Emit(surface.Material, surface.Vertices, surface.Indices);
    return *this;
}

MeshBuilder& MeshBuilder::Edit(const std::function<void(MeshVertex&)>& change)
{
    // Positions are those of the finished mesh, after placement. Normals are not recomputed when a
    // change moves a vertex.
    for (MeshSurface& surface : m_Surfaces)
        std::ranges::for_each(surface.Vertices, change);
    return *this;
}

MeshBuilder& MeshBuilder::Edit(std::string_view material, const std::function<void(MeshVertex&)>& change)
{
    if (const auto found = std::ranges::find(m_Surfaces, material, &MeshSurface::Material); found != m_Surfaces.end())
        std::ranges::for_each(found->Vertices, change);
    return *this;
}

MeshVertex MeshBuilder::PenVertex(Vec3 position, Vec3 normal) const
{
    MeshVertex vertex = m_Pen;
    vertex.Position = position;
    vertex.Normal = normal;
    return vertex;
}

MeshSurface& MeshBuilder::SurfaceOf(std::string_view material)
{
    const auto found = std::ranges::find(m_Surfaces, material, &MeshSurface::Material);
    if (found != m_Surfaces.end())
        return *found;
    // Adding a surface may move the others, so a reference returned earlier does not survive this.
    m_Surfaces.push_back({std::string(material), {}, {}});
    return m_Surfaces.back();
}

void MeshBuilder::Emit(std::string_view material, const std::vector<MeshVertex>& vertices,
                       const std::vector<std::uint32_t>& indices)
{
    // Leaves before a surface is created, so each surface holds at least one triangle and IsEmpty
    // can go by the list of surfaces alone.
    if (indices.empty())
        return;

    MeshSurface& surface = SurfaceOf(material);
    const glm::mat3 linear(m_Placement);
    // Keeps normals upright on stretched faces: at scale (2, 1, 1) the normal (1, 1, 0) becomes
    // (0.5, 1, 0) before it is normalized.
    const glm::mat3 normalPlacement = glm::transpose(glm::inverse(linear));
    const auto first = static_cast<std::uint32_t>(surface.Vertices.size());
    for (MeshVertex vertex : vertices) {
        vertex.Position = Vec3(m_Placement * Vec4(vertex.Position, 1.0f));
        vertex.Normal = Unit(normalPlacement * vertex.Normal);
        surface.Vertices.push_back(vertex);
    }

    // A mirror would turn the triangles inside out.
    const bool mirrored = glm::determinant(linear) < 0;
    // Indices are offset by the vertices already there: after ten of them, 0, 1, 2 becomes 10, 11,
    // 12, or 10, 12, 11 under a mirror.
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        surface.Indices.insert(surface.Indices.end(), {first + indices[i], first + indices[i + (mirrored ? 2 : 1)],
                                                       first + indices[i + (mirrored ? 1 : 2)]});
    }
}

void MeshBuilder::Cap(const Ring& outline)
{
    const Vec3 area = AreaVector(outline);
    // The tip of a cone or the pole of a sphere needs no lid.
    if (glm::length(area) <= NoArea)
        return;

    const Vec3 normal = Unit(area);
    std::vector<MeshVertex> vertices;
    for (const Vec3& corner : outline)
        vertices.push_back(PenVertex(corner, normal));
    // A fan would spill over the edge of a concave outline, so it is cut into ears. The lid has
    // one normal even when the sides are smooth.
    Emit(m_Material, vertices, Triangulate(outline, normal));
}

} // namespace Quarro::Sandbox
