#pragma once

#include "engine/render/RenderStatistics.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/ProgramCache.h"
#include "engine/render/gl/ResourceCopies.h"
#include "engine/render/gl/Samplers.h"
#include "engine/render/gl/Surface.h"

namespace Quarro::Gl {

/// What the passes share: the programs, the copies of meshes, textures and materials, and the frame's counters.
class Device {
public:
    /// Frees what has died, restarts the counters and allows this many bytes of first uploads.
    void BeginFrame(std::size_t uploadBudget);
    /// Lifts the upload budget: whatever is drawn between frames is drawn only once and must be whole.
    void EndFrame();
    /// Frees what has died and counts what is held. Frames that are not drawn need it too, since pictures are still
    /// painted into targets then.
    void FreeDeadCopies();

    const Program& Use(Shader shader, Features features = 0);
    const Surface& SurfaceOf(const Material& material);

    /// Up to date, or null when it is not on the GPU yet and the budget is spent.
    const GpuMesh* Request(const Mesh& mesh);
    const GpuTexture* Request(const Texture& texture);
    /// Up to date, whatever the budget.
    const GpuTexture& Require(const Texture& texture);

    void Bind(Unit unit, const Texture& texture, Sampling sampling);

    RenderStatistics Statistics;

private:
    bool Spend(std::size_t bytes);
    void EvictIdleTextures();
    void CollectDead();
    void CountHeld();

    ProgramCache m_Programs;
    Samplers m_Samplers;
    ResourceCopies<GpuMesh> m_Meshes;
    ResourceCopies<GpuTexture> m_Textures;
    ResourceCopies<Surface> m_Surfaces;
    std::size_t m_UploadBytesLeft = SIZE_MAX;
    std::uint64_t m_Frame = 0;
};

} // namespace Quarro::Gl
