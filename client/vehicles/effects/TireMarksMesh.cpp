/*
 * Tyre marks are kept in a ring of points, and each pair of neighbouring marks in a strip becomes
 * one quad in a ring of segments inside a preallocated mesh. AddMark decides whether a mark is
 * strong and distant enough, then AddSegment writes its vertices. OnLateUpdate publishes the
 * changes once, however many segments were added since its last call. Callers must hand back the
 * index they last received, as it is the only link between the marks of a strip.
 */
#include "client/vehicles/effects/TireMarksMesh.h"

#include "engine/assets/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro::Vehicles {
namespace {

/// Metres between two marks of a wheel, and above the ground.
constexpr float MinDistance = 0.1f;
constexpr float GroundOffset = 0.01f;
/// Keeps the picture's edge out of the joints between segments.
constexpr float TextureOffsetY = 0.05f;
constexpr float FaintestMark = 0.1f;
constexpr std::uint32_t VerticesPerSegment = 4;

// Texture coordinates and indices are laid out once and AddSegment never touches them. Each quad
// has its left and right corners at the first mark, then at the second; segment 1 therefore uses
// vertices 4 to 7 and the indices 4, 6, 5, 6, 7, 5.
std::shared_ptr<Mesh> MakeEmptySegments(std::uint32_t count)
{
    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t segment = 0; segment < count; ++segment) {
        for (const float along : {TextureOffsetY, 1.0f - TextureOffsetY})
            mesh->TexCoords.insert(mesh->TexCoords.end(), {{0.0f, along}, {1.0f, along}});
        for (const std::uint32_t corner : {0, 2, 1, 2, 3, 1})
            mesh->Indices.push_back(segment * VerticesPerSegment + corner);
    }
    mesh->Positions.resize(mesh->TexCoords.size());
    mesh->Normals.resize(mesh->TexCoords.size(), Axis::Up);
    mesh->Colors.resize(mesh->TexCoords.size());
    mesh->SubMeshes = {{0, static_cast<std::uint32_t>(mesh->Indices.size())}};
    return mesh;
}

} // namespace

// There are twice as many points as segments, because a mark that starts a strip takes a point but
// adds no segment.
TireMarksMesh::TireMarksMesh(std::shared_ptr<Material> material)
    : m_Material(std::move(material)), m_Mesh(MakeEmptySegments(MarksLimit)), m_MarkPoints(std::size_t{2} * MarksLimit)
{}

// Old indices are refused by count. After 3000 marks the 2048 points hold marks 952 to 2999, and
// 952 is refused too, since mark 3000 is about to take its slot.
TireMarksMesh::MarkIndex TireMarksMesh::AddMark(Vec3 position, const Vec3& normal, float pressureRatio, float skidRatio,
                                                float width, MarkIndex lastIndex)
{
    const float intensity = std::min(pressureRatio * skidRatio, 1.0f);
    // The negated test also turns away a NaN intensity, which std::min passes through.
    if (!(intensity > FaintestMark))
        return NoMark;

    position += normal * GroundOffset;
    // A mark whose predecessor has been overwritten starts a new strip.
    if (lastIndex <= m_MarksCount - std::ssize(m_MarkPoints))
        lastIndex = NoMark;
    TireMarkPoint mark{.Position = position, .Normal = normal, .Intensity = intensity, .LastIndex = lastIndex};

    if (lastIndex != NoMark) {
        TireMarkPoint& previous = MarkAt(lastIndex);
        // The end mark stays where it is until the wheel is far enough from it, so slow movement
        // still adds up to a segment. This also keeps a zero direction out of the normalisation
        // below.
        if (glm::distance(position, previous.Position) < MinDistance)
            return lastIndex;
        mark.ToLeft = Math::Normalized(glm::cross(position - previous.Position, normal)) * (0.5f * width);
        // The first mark of a strip has no direction until the second arrives, so it borrows that
        // one. Later segments reuse the stored edge of their shared mark, which leaves no gap
        // between them.
        if (previous.LastIndex == NoMark)
            previous.ToLeft = mark.ToLeft;
        AddSegment(previous, mark);
    }
    MarkAt(m_MarksCount) = mark;
    return m_MarksCount++;
}

void TireMarksMesh::OnCreate()
{
    Object().AddComponent<MeshRenderer>(m_Mesh, Drawable::MaterialList{m_Material}).CastsShadows = false;
}

void TireMarksMesh::OnLateUpdate()
{
    if (!std::exchange(m_SegmentsUpdated, false))
        return;
    m_Mesh->RecalculateBounds();
    m_Mesh->MarkChanged();
}

void TireMarksMesh::AddSegment(const TireMarkPoint& first, const TireMarkPoint& second)
{
    // Segments that are not written yet collapse onto the first mark, which keeps the bounds tight.
    if (m_SegmentsCount == 0)
        std::ranges::fill(m_Mesh->Positions, first.Position + first.ToLeft);

    // The count grows without wrapping and only the slot wraps: segment 1500 goes to slot 476, at
    // vertex 1904.
    std::size_t vertex = m_SegmentsCount++ % MarksLimit * VerticesPerSegment;
    // This order of corners must match the one in MakeEmptySegments. The intensity travels in the
    // alpha of a black vertex colour.
    for (const TireMarkPoint* mark : {&first, &second}) {
        for (const float side : {1.0f, -1.0f}) {
            m_Mesh->Positions[vertex] = mark->Position + mark->ToLeft * side;
            m_Mesh->Normals[vertex] = mark->Normal;
            m_Mesh->Colors[vertex++] = {0.0f, 0.0f, 0.0f, mark->Intensity};
        }
    }
    m_SegmentsUpdated = true;
}

} // namespace Quarro::Vehicles
