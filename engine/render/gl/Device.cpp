/*
 * Keeps GPU copies of meshes, textures and materials in step with their sources by comparing
 * revisions, and limits how much is newly uploaded in a frame. `BeginFrame` sets the byte budget,
 * the `Request` methods spend it, and `EndFrame` lifts it and evicts idle textures. Only a copy at
 * revision 0, which holds nothing yet, is charged; a stale one is refreshed whatever the budget.
 */
#include "engine/render/gl/Device.h"

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Texture.h"
#include "engine/render/GraphicsSettings.h"

#include <algorithm>

namespace Quarro::Gl {

namespace {

constexpr std::size_t BytesPerMegabyte = 1 << 20;

} // namespace

void Device::BeginFrame(std::size_t uploadBudget)
{
    CollectDead();
    m_UploadBytesLeft = uploadBudget;
    Statistics = {};
    // Eviction spares textures stamped with the current number, so it has to move on with each
    // frame.
    ++m_Frame;
}

void Device::EndFrame()
{
    m_UploadBytesLeft = SIZE_MAX;
    // Evicts before counting, so that the statistics leave out what has just been freed.
    EvictIdleTextures();
    CountHeld();
}

void Device::FreeDeadCopies()
{
    CollectDead();
    CountHeld();
}

void Device::CollectDead()
{
    m_Meshes.Collect();
    m_Textures.Collect();
    m_Surfaces.Collect();
}

const Program& Device::Use(Shader shader, Features features)
{
    ++Statistics.SetPassCalls;
    return m_Programs.Use(shader, features);
}

const Surface& Device::SurfaceOf(const Material& material)
{
    Surface& surface = m_Surfaces.For(material);
    if (surface.Revision != material.Revision())
        surface = Surface::Of(material);
    return surface;
}

const GpuMesh* Device::Request(const Mesh& mesh)
{
    GpuMesh& copy = m_Meshes.For(mesh);
    if (copy.Revision() == 0 && !Spend(GpuMesh::BytesFor(mesh)))
        return nullptr;
    if (copy.Revision() != mesh.Revision())
        copy.Upload(mesh);
    return &copy;
}

const GpuTexture* Device::Request(const Texture& texture)
{
    // The cost is charged here, while the upload and the stamp of last use happen in `Require`.
    if (m_Textures.For(texture).Revision() == 0 && !Spend(GpuTexture::BytesFor(texture)))
        return nullptr;
    return &Require(texture);
}

const GpuTexture& Device::Require(const Texture& texture)
{
    GpuTexture& copy = m_Textures.For(texture);
    if (copy.Revision() != texture.Revision())
        copy.Upload(texture);
    copy.LastUsedFrame = m_Frame;
    return copy;
}

void Device::Bind(Unit unit, const Texture& texture, Sampling sampling)
{
    const GpuTexture& copy = Require(texture);
    BindTexture(unit, copy.Name(), m_Samplers.For(texture, sampling), copy.Target());
}

/// The upload that breaks the budget still goes through, or a large one never would.
bool Device::Spend(std::size_t bytes)
{
    if (m_UploadBytesLeft == 0) {
        ++Statistics.Postponed;
        return false;
    }
    // Clamped because the unsigned count would wrap: with 10 bytes left, a request for 25 leaves
    // 0, and the next one is postponed.
    m_UploadBytesLeft -= std::min(bytes, m_UploadBytesLeft);
    return true;
}

void Device::CountHeld()
{
    Statistics.Meshes = m_Meshes.All().size();
    Statistics.Materials = m_Surfaces.All().size();
    // An evicted texture keeps its entry at revision 0, so the number of entries would be too
    // high.
    Statistics.Textures =
        std::ranges::count_if(m_Textures.All(), [](const auto& entry) { return entry.second.Revision() != 0; });
}

void Device::EvictIdleTextures()
{
    // A negative setting would turn into a huge unsigned budget; taken as 0, it lets every idle
    // texture go.
    const std::size_t budget = BytesPerMegabyte * std::max(GraphicsSettings::Get().TextureBudgetMegabytes, 0);
    std::size_t held = 0;
    std::vector<GpuTexture*> idle;
    for (auto& [id, texture] : m_Textures.All()) {
        held += texture.Bytes();
        // What this frame has used stays, even if the budget remains exceeded.
        if (texture.CanEvict() && texture.LastUsedFrame != m_Frame)
            idle.push_back(&texture);
    }
    if (held <= budget)
        return;

    std::ranges::sort(idle, {}, &GpuTexture::LastUsedFrame);
    for (auto texture = idle.begin(); texture != idle.end() && held > budget; ++texture) {
        // The size is read before `Evict`, which resets it to 0.
        held -= (*texture)->Bytes();
        (*texture)->Evict();
    }
}

} // namespace Quarro::Gl
