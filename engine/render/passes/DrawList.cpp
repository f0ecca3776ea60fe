/*
 * Collects the sub-meshes of drawables, sorts them and draws those of equal state together. `Add`
 * turns each sub-mesh into an item with its state and an instance; `Finish` sorts the items, joins
 * equal neighbours into instanced batches and uploads instances and joints; the draw methods then
 * walk the batches. The order is `Clear`, `Add`, `Finish`, draw. Batches point into the item
 * lists, so these must not change between `Finish` and the last draw.
 */
#include "engine/render/passes/DrawList.h"

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/ShaderLimits.h"

#include <algorithm>
#include <tuple>

namespace Quarro {

namespace {

using Gl::Shader;
namespace Feature = Gl::Feature;

// A joint takes three rows of one Vec4 each, so this is 3 * 256 = 768 rows or 12,288 bytes.
constexpr std::size_t RowsPerSkeleton = std::size_t{3} * ShaderLimits::MaxJoints;

/// Leaves out what a shader ignores, which would only compile it again.
Gl::Features LightingFor(Shader shader, Gl::Features lighting)
{
    if (shader == Shader::Water)
        return lighting & Feature::Lamps;
    return shader == Shader::Lit ? lighting : 0;
}

void SetWaterUniforms(const Gl::Program& program, const WaterShape& water)
{
    std::array<Vec4, Waves::Swells.size()> swells;
    std::ranges::transform(Waves::Swells, swells.begin(), [](const Waves::Swell& swell) {
        return Vec4(swell.WaveVector, swell.AngularSpeed, swell.Amplitude);
    });
    program.Set("uSwells", swells);
    program.Set("uCornerLevels", water.CornerLevels);
    program.Set("uCornerWaves", water.CornerWaveHeights);
    program.Set("uPlaneSize", water.Size);
}

} // namespace

void DrawList::Clear()
{
    m_Solid.clear();
    m_Blended.clear();
    m_Instances.clear();
    m_JointRows.clear();
}

void DrawList::Add(const Drawable& drawable, float distance)
{
    const Mesh& mesh = *drawable.SharedMesh();
    State geometry{.Geometry = mesh.Indices.empty() ? nullptr : m_Device.Request(mesh)};
    if (!geometry.Geometry)
        return;

    const Mat4 placement = drawable.Placement();
    // A mirroring scale such as (-1, 1, 1) has a negative determinant and reverses the winding of
    // each triangle, so the front face must be swapped when drawing.
    geometry.IsMirrored = glm::determinant(Mat3(placement)) < 0.0f;
    if (!mesh.Joints.empty() && AppendJoints(drawable, geometry))
        geometry.Traits = Feature::Skinned;

    const std::size_t firstOfDrawable = m_Solid.size();
    const Drawable::MaterialList& materials = drawable.SharedMaterials();
    for (std::size_t slot = 0; slot < std::min(mesh.SubMeshes.size(), materials.size()); ++slot) {
        const SubMesh& part = mesh.SubMeshes[slot];
        if (!materials[slot] || std::size_t{part.FirstIndex} + part.IndexCount > mesh.Indices.size())
            continue;
        const Gl::Surface& surface = m_Device.SurfaceOf(*materials[slot]);
        if (m_Purpose == Purpose::Shadow && !surface.CastsShadows())
            continue;

        geometry.FirstIndex = part.FirstIndex;
        geometry.IndexCount = part.IndexCount;
        // The instance index is the place that the push below will fill. The vertex count is a
        // share by indices: 600 of 3000 indices in a mesh of 1000 vertices count as 200.
        const Item item{Describe(surface, geometry, drawable.IsMadeOfDiscs()), distance, m_Instances.size(),
                        mesh.Positions.size() * part.IndexCount / mesh.Indices.size()};
        if (!AreTexturesReady(item.Common) || TryExtendLast(item, firstOfDrawable))
            continue;
        (surface.IsBlended() ? m_Blended : m_Solid).push_back(item);
        m_Instances.push_back({Gl::RowsOf(placement), surface.Tint, surface.Emission, surface.Finish, surface.Tile});
    }
}

void DrawList::Finish()
{
    // Equal states end up side by side, ready for `MakeBatches`, with the nearest first among
    // them.
    std::ranges::sort(m_Solid, {}, [](const Item& item) { return std::tie(item.Common, item.Distance); });
    // Within a queue the farthest comes first, as blending needs; equal distances keep the order
    // in which they were added.
    std::ranges::stable_sort(m_Blended, {},
                             [](const Item& item) { return std::pair(item.Common.Queue, -item.Distance); });

    m_SortedInstances.clear();
    m_SolidBatches = MakeBatches(m_Solid);
    m_BlendedBatches = MakeBatches(m_Blended);
    // Batches of one program come together, then the nearest first, so that the depth test can
    // reject what lies behind. The instances stay where they are, as each batch knows its first
    // one.
    std::ranges::sort(m_SolidBatches, {}, [](const Batch& batch) {
        const State& state = batch.First->Common;
        return std::tuple(state.Queue, state.Kind, state.Traits, state.IsTwoSided, batch.First->Distance,
                          batch.First->Instance);
    });

    Gl::Upload(GL_ARRAY_BUFFER, m_InstanceBuffer, m_SortedInstances);
    if (!m_JointRows.empty()) {
        // Each skeleton is bound with the block's whole size, so the last needs room behind it.
        m_JointRows.resize(m_JointRows.size() + RowsPerSkeleton);
        Gl::Upload(GL_UNIFORM_BUFFER, m_JointBuffer, m_JointRows);
    }
}

void DrawList::DrawSolid(Gl::Features lighting, const ProgramSetup& setUp)
{
    glDisable(GL_BLEND);
    Draw(m_SolidBatches, lighting, setUp);
}

void DrawList::DrawBlended(Gl::Features lighting)
{
    // Whatever covers a pixel also dims its glow.
    glEnable(GL_BLEND);
    // The source colour is added whole, so it must come multiplied by its alpha. The alpha already
    // there is only scaled: 0.8 under a source alpha of 0.5 becomes 0.4.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    Draw(m_BlendedBatches, lighting, {});
}

DrawList::State DrawList::Describe(const Gl::Surface& surface, State geometry, bool asDiscs) const
{
    State state = geometry;
    state.IsTwoSided = surface.IsTwoSided;
    // Of the surface, a shadow keeps only what changes its shape: sidedness and a cutout's texture
    // with its tile trait. The rest stays unset, so that different materials can share a batch.
    if (m_Purpose == Purpose::Shadow) {
        state.Kind = Shader::Shadow;
        state.MainTexture = (surface.Traits & Feature::Cutout) != 0 ? surface.MainTexture : nullptr;
        state.Traits |=
            state.MainTexture ? Feature::Cutout | (surface.Traits & Feature::MainTextureTile) : Gl::Features();
        return state;
    }

    state.Queue = surface.Queue;
    state.Kind = surface.Kind;
    state.Traits |= surface.Traits | (asDiscs ? Feature::SoftDisc : Gl::Features());
    state.MainTexture = surface.MainTexture;
    state.EmissionMap = surface.EmissionMap;
    state.IgnoresDepth = surface.IgnoresDepth;
    // Points into the surface that the device returned, so that must stay in place until the draw.
    state.Water = surface.Kind == Shader::Water ? &surface.Water : nullptr;
    return state;
}

bool DrawList::AreTexturesReady(const State& state)
{
    return (!state.MainTexture || m_Device.Request(*state.MainTexture)) &&
           (!state.EmissionMap || m_Device.Request(*state.EmissionMap));
}

bool DrawList::AppendJoints(const Drawable& drawable, State& state)
{
    m_Joints.clear();
    drawable.AppendJoints(m_Joints);
    if (m_Joints.empty())
        return false;

    // Rounds up to the alignment that GL demands of a uniform buffer offset, counted here in rows.
    // With an alignment of 16 rows, 300 becomes (300 + 15) / 16 * 16 = 304, a byte offset of 4864.
    m_JointRows.resize((m_JointRows.size() + m_BlockAlignment - 1) / m_BlockAlignment * m_BlockAlignment);
    state.JointOffset = m_JointRows.size() * sizeof(Vec4);
    for (const Mat4& joint : m_Joints)
        std::ranges::copy(Gl::RowsOf(joint), std::back_inserter(m_JointRows));
    return true;
}

/// Materials make no difference to a solid shadow, so neighbouring sub-meshes cast theirs in one draw.
bool DrawList::TryExtendLast(const Item& item, std::size_t firstOfDrawable)
{
    // Only sub-meshes of the same drawable may join, since they share one placement; a cutout
    // needs its own texture and stays apart.
    if (m_Purpose != Purpose::Shadow || m_Solid.size() == firstOfDrawable || item.Common.MainTexture)
        return false;

    Item& last = m_Solid.back();
    State continued = last.Common;
    // Moves the start to where the last item ends and takes the new item's count, so the
    // comparison asks whether the new one follows on directly. A last item at 0 with 300 indices
    // and a new one at 300 with 60 match, and the last grows to 360.
    continued.FirstIndex += std::exchange(continued.IndexCount, item.Common.IndexCount);
    if (continued != item.Common)
        return false;
    last.Common.IndexCount += item.Common.IndexCount;
    last.Vertices += item.Vertices;
    return true;
}

std::vector<DrawList::Batch> DrawList::MakeBatches(const std::vector<Item>& items)
{
    std::vector<Batch> batches;
    for (const Item& item : items) {
        // Looks no further back than the last batch, so the sorted order of blended items holds:
        // states A, B, A make three batches.
        if (batches.empty() || batches.back().First->Common != item.Common)
            batches.push_back({.First = &item, .FirstInstance = m_SortedInstances.size()});
        ++batches.back().InstanceCount;
        m_SortedInstances.push_back(m_Instances[item.Instance]);
    }
    return batches;
}

void DrawList::Draw(std::span<const Batch> batches, Gl::Features lighting, const ProgramSetup& setUp)
{
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    const State* previous = nullptr;
    const Gl::Program* program = nullptr;
    for (const Batch& batch : batches) {
        const State& state = batch.First->Common;
        // The first batch has no previous one and so always chooses a program, which the water
        // uniforms below rely on.
        if (!previous || previous->Kind != state.Kind || previous->Traits != state.Traits ||
            previous->IsTwoSided != state.IsTwoSided) {
            program = &UseProgram(state, lighting);
            if (setUp)
                setUp(*program);
        }
        if (!previous || previous->MainTexture != state.MainTexture || previous->EmissionMap != state.EmissionMap)
            ApplyTextures(state);
        ApplyRasterState(state);
        if (state.Water)
            SetWaterUniforms(*program, *state.Water);
        if ((state.Traits & Feature::Skinned) != 0) {
            // The range spans the whole block even for a small skeleton: 20 joints fill 60 of the
            // 768 rows, and the others reach into whatever follows in the buffer.
            glBindBufferRange(GL_UNIFORM_BUFFER, static_cast<GLuint>(Gl::Block::Skeleton), m_JointBuffer,
                              static_cast<GLintptr>(state.JointOffset), RowsPerSkeleton * sizeof(Vec4));
        }

        state.Geometry->Draw({state.FirstIndex, state.IndexCount}, batch.FirstInstance, batch.InstanceCount);
        ++m_Device.Statistics.Batches;
        m_Device.Statistics.Triangles += state.IndexCount / 3 * batch.InstanceCount;
        m_Device.Statistics.Vertices += batch.First->Vertices * batch.InstanceCount;
        previous = &state;
    }
}

const Gl::Program& DrawList::UseProgram(const State& state, Gl::Features lighting)
{
    // With no shadow, lamp or picture on it, a plain face is lit the same all over: its corners can do the work.
    const bool isPlain = state.Kind == Shader::Lit && (state.Traits & ~Feature::Skinned) == 0 && !state.IsTwoSided;
    // `Skinned` is the one trait that a plain face may have, and it is passed on. Any lighting bit
    // rules this short cut out.
    if (isPlain && lighting == 0)
        return m_Device.Use(Shader::Unlit, state.Traits | Feature::VertexLit | Feature::Fogged);
    return m_Device.Use(state.Kind, state.Traits | LightingFor(state.Kind, lighting));
}

void DrawList::ApplyTextures(const State& state)
{
    if (state.MainTexture)
        m_Device.Bind(Gl::Unit::Main, *state.MainTexture, Gl::Sampling::Scene);
    if (state.EmissionMap)
        m_Device.Bind(Gl::Unit::Second, *state.EmissionMap, Gl::Sampling::Scene);
}

void DrawList::ApplyRasterState(const State& state)
{
    Gl::SetEnabled(GL_CULL_FACE, !state.IsTwoSided);
    Gl::SetEnabled(GL_DEPTH_TEST, !state.IgnoresDepth);
    glFrontFace(state.IsMirrored ? GL_CCW : GL_CW);
    // Water writes depth so that a near wave hides a far one.
    glDepthMask((state.Traits & Feature::Blended) == 0 || state.Water);
}

} // namespace Quarro
