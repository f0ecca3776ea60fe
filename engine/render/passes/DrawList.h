#pragma once

#include "engine/render/gl/Device.h"

#include <functional>
#include <span>
#include <vector>

namespace Quarro {

class Drawable;

/// Turns drawables into as few draws as it can, in a good order: solid things by shader and then near to far, so that
/// hidden pixels are not shaded; blended things far to near.
class DrawList {
public:
    enum class Purpose { Color, Shadow };
    /// Sets a pass's own uniforms whenever another program comes into use.
    using ProgramSetup = std::function<void(const Gl::Program&)>;

    DrawList(Gl::Device& device, Purpose purpose) : m_Device(device), m_Purpose(purpose) {}

    void Clear();
    void Add(const Drawable& drawable, float distance);
    /// Sorts and uploads what was added.
    void Finish();

    /// `lighting` holds the features of this view's shadows and lamps.
    void DrawSolid(Gl::Features lighting, const ProgramSetup& setUp = {});
    void DrawBlended(Gl::Features lighting);

private:
    /// All that the instances of one draw have in common.
    struct State {
        int Queue = 0;
        Gl::Shader Kind = Gl::Shader::Lit;
        Gl::Features Traits = 0;
        const Texture* MainTexture = nullptr;
        const Texture* EmissionMap = nullptr;
        bool IsTwoSided = false;
        bool IsMirrored = false;
        bool IgnoresDepth = false;
        const WaterShape* Water = nullptr;
        std::size_t JointOffset = 0;
        const Gl::GpuMesh* Geometry = nullptr;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;

        auto operator<=>(const State&) const = default;
    };

    struct Item {
        State Common;
        float Distance = 0.0f;
        std::size_t Instance = 0;
        std::size_t Vertices = 0;
    };

    struct Batch {
        const Item* First = nullptr;
        std::size_t FirstInstance = 0;
        std::size_t InstanceCount = 0;
    };

    State Describe(const Gl::Surface& surface, State geometry, bool asDiscs) const;
    bool AreTexturesReady(const State& state);
    bool AppendJoints(const Drawable& drawable, State& state);
    bool TryExtendLast(const Item& item, std::size_t firstOfDrawable);
    std::vector<Batch> MakeBatches(const std::vector<Item>& items);

    void Draw(std::span<const Batch> batches, Gl::Features lighting, const ProgramSetup& setUp);
    const Gl::Program& UseProgram(const State& state, Gl::Features lighting);
    void ApplyTextures(const State& state);
    void ApplyRasterState(const State& state);

    Gl::Device& m_Device;
    Purpose m_Purpose;

    std::vector<Item> m_Solid;
    std::vector<Item> m_Blended;
    std::vector<Batch> m_SolidBatches;
    std::vector<Batch> m_BlendedBatches;
    /// In the order of adding, and in the order of drawing.
    std::vector<Gl::Instance> m_Instances;
    std::vector<Gl::Instance> m_SortedInstances;
    std::vector<Mat4> m_Joints;
    std::vector<Vec4> m_JointRows;

    Gl::Buffer m_InstanceBuffer;
    Gl::Buffer m_JointBuffer;
    /// In vectors.
    std::size_t m_BlockAlignment = std::max<std::size_t>(Gl::GetInteger(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT) / 16, 1);
};

} // namespace Quarro
