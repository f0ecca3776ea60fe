/*
 * Sorts the lamps of a view into a grid of cells. `FindLamps` picks them, nearest first, `Pack`
 * writes each into the uniform block, and `Enter` puts its number into the cells that it may
 * reach. The order by distance decides which lamps stay when the list or a cell is full. Numbers
 * are places in the block plus one, so that a zero byte in a cell means no lamp.
 */
#include "engine/render/passes/LightGrid.h"

#include "engine/render/Frustum.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/render/View.h"
#include "engine/render/gl/ShaderLimits.h"
#include "engine/render/gl/Surface.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bit>

namespace Quarro {

namespace {

using namespace ShaderLimits;

// The slices lie one above another in a flat texture. The two 32-bit channels of a texel hold the
// eight bytes of a cell.
constexpr Vec2i CellTextureSize(GridColumns, GridRows* GridSlices);
// No entry may exceed `MaxLamps`, the length of the block that `Update` fills.
constexpr std::array<std::size_t, 5> LampsByQuality = {24, 64, 96, MaxLamps, MaxLamps};

/// Lamps fade out between these distances from the camera, so that none is seen to go off.
constexpr float FadeStart = 90.0f;
constexpr float FadeEnd = 125.0f;
/// This puts the start of the last slice, which has no end, at about 130 m.
constexpr float SlicesPerRootMetre = 1.3f;
constexpr float NearestDepth = 0.01f;

// Depths behind the camera count as 0, and those past the grid fall into the last slice. A depth
// of 4 m gives 2 * 1.3 = 2.6, so slice 2.
int SliceAt(float depth)
{
    return std::min(Math::FloorToInt(std::sqrt(std::max(depth, 0.0f)) * SlicesPerRootMetre), GridSlices - 1);
}

// The inverse of `SliceAt`, for the near end of a slice: slice 2 begins at about 2.37 m. The end
// of the last slice is infinitely far.
float DepthOf(int slice)
{
    return slice < GridSlices ? Math::Square(static_cast<float>(slice) / SlicesPerRootMetre) : Math::Infinity;
}

// Takes -1 to 1 across the view. Points outside it land in the border cells, so a ball that is
// partly in view still gets a whole range of cells.
Vec2i CellAt(const Vec2& fromCenter)
{
    const Vec2 cells(GridColumns, GridRows);
    return glm::clamp((fromCenter * 0.5f + 0.5f) * cells, Vec2(0.0f), cells - 1.0f);
}

float CosineOfHalf(float degrees)
{
    return std::cos(0.5f * Math::Clamp(degrees, 0.0f, 180.0f) * Math::DegreesToRadians);
}

/// As Lamps.glsl reads them.
std::array<Vec4, 3> Pack(const Light& light, float distance)
{
    // A lamp 107.5 m away keeps half its strength.
    const float fade = 1.0f - Math::InverseLerp(FadeStart, FadeEnd, distance);
    // The range is above zero here, since `FindLamps` lets no other lamp through.
    const Vec4 place(light.Object().Position(), 1.0f / Math::Square(light.Range));
    const Vec3 color = Gl::ToLight(light.Tint) * (light.Intensity * fade);
    if (light.Kind == LightKind::Point)
        return {place, Vec4(color, 1.0f), Vec4(0.0f)};

    // With c the cosine between the spot's axis and a direction, c * scale - outer * scale is 0 at
    // the outer cone and 1 at the inner one. The floor of 0.001 keeps the scale finite when both
    // angles are equal. A point lamp's zero axis and offset of 1 make the same sum 1 in every
    // direction.
    const float outer = CosineOfHalf(light.SpotAngle);
    const float scale = 1.0f / std::max(CosineOfHalf(light.InnerSpotAngle) - outer, 0.001f);
    return {place, Vec4(color, -outer * scale), Vec4(light.Object().Forward() * scale, 0.0f)};
}

} // namespace

LightGrid::LightGrid()
{
    Gl::AllocateTexture(m_CellTexture, GL_RG32UI, CellTextureSize, GL_NEAREST);
}

std::size_t LightGrid::Update(const View& view, const Vec2i& pixels, FrameUniforms& frame)
{
    const std::vector<Lamp> lamps = FindLamps(view);
    // Nothing is uploaded or bound then, and `frame.LightGrid` stays as it was; the returned 0 is
    // what tells of it.
    if (lamps.empty())
        return 0;

    std::array<std::array<Vec4, 3>, MaxLamps> block{};
    m_Cells.assign(std::size_t{GridColumns} * GridRows * GridSlices, 0);
    const Mat4 viewFromWorld = view.ViewFromWorld();
    for (std::size_t index = 0; index < lamps.size(); ++index) {
        const Lamp& lamp = lamps[index];
        block[index] = Pack(*lamp.Source, lamp.Distance);
        // The number must fit in a byte, so `MaxLamps` may not exceed 255.
        Enter(index + 1, viewFromWorld * Vec4(lamp.Center, 1.0f), lamp.Radius, view.HalfTangents());
    }

    Gl::Upload(GL_UNIFORM_BUFFER, m_LampBuffer, block);
    glBindBufferBase(GL_UNIFORM_BUFFER, static_cast<GLuint>(Gl::Block::Lamps), m_LampBuffer);
    Gl::BindTexture(Gl::Unit::LampCells, m_CellTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, CellTextureSize.x, CellTextureSize.y, GL_RG_INTEGER, GL_UNSIGNED_INT,
                    m_Cells.data());
    // A pixel's position times the first two gives its column and row; the third is the factor
    // that `SliceAt` uses.
    frame.LightGrid = Vec4(Vec2(GridColumns, GridRows) / Vec2(pixels), SlicesPerRootMetre, 0.0f);
    return lamps.size();
}

std::vector<LightGrid::Lamp> LightGrid::FindLamps(const View& view)
{
    std::vector<Lamp> lamps;
    if (view.IsOrthographic())
        return lamps;

    const Frustum frustum(view.ClipFromWorld());
    for (const Light* light : RenderScene::Get().Lights.Members()) {
        // Put as a negated test so that a NaN intensity or range is left out too.
        if (light->Kind == LightKind::Directional || !(light->Intensity > 0.0f && light->Range > 0.0f))
            continue;
        const Vec3 position = light->Object().Position();
        Lamp lamp{light, glm::distance(position, view.Position), position, light->Range};
        if (light->Kind == LightKind::Spot) {
            // The smallest ball through the cone's rim that also holds its tip.
            const float cosine = CosineOfHalf(light->SpotAngle);
            // In ranges ahead of the tip. A spot of 60 degrees gives 0.577 for both the shift and
            // the radius; one of 120 degrees is centred on its rim, with a shift of 0.5 and a
            // radius of 0.866.
            const float ahead = std::min(cosine, 0.5f / std::max(cosine, Math::TinyLength));
            lamp.Center += light->Object().Forward() * (ahead * light->Range);
            lamp.Radius *= std::sqrt(1.0f + ahead * ahead - 2.0f * ahead * cosine);
        }
        if (lamp.Distance < FadeEnd && frustum.Touches(lamp.Center, lamp.Radius))
            lamps.push_back(lamp);
    }

    std::ranges::sort(lamps, {}, &Lamp::Distance);
    const int quality = std::clamp<int>(GraphicsSettings::Get().QualityLevel, 0, LampsByQuality.size() - 1);
    lamps.resize(std::min(lamps.size(), LampsByQuality[quality]));
    return lamps;
}

// Works slice by slice, and in each marks the rectangle of cells around the ball's outline there.
void LightGrid::Enter(std::uint64_t number, const Vec3& centerInView, float radius, const Vec2& halfTangents)
{
    const Vec2 center(centerInView);
    const float depth = centerInView.z;
    for (int slice = SliceAt(depth - radius); slice <= SliceAt(depth + radius); ++slice) {
        // The widest circle of the ball in this slice, as it appears at the slice's two ends.
        const float near = std::max({DepthOf(slice), depth - radius, NearestDepth});
        // Never before `near`, even for a ball that ends closer than `NearestDepth`.
        const float far = std::max(std::min(DepthOf(slice + 1), depth + radius), near);
        // Zero when the slice holds the ball's centre, which gives the full radius. If the slice's
        // closest depth is 3 from the centre of a ball of radius 5, the circle's radius is 4.
        const float offCenter = Math::Clamp(depth, near, far) - depth;
        const float circle = std::sqrt(std::max(radius * radius - offCenter * offCenter, 0.0f));
        // Both ends are needed: an edge left of the middle appears farthest left at the near end,
        // one right of it at the far end.
        const Vec2i first = CellAt(glm::min((center - circle) / near, (center - circle) / far) / halfTangents);
        const Vec2i last = CellAt(glm::max((center + circle) / near, (center + circle) / far) / halfTangents);

        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                std::uint64_t& cell = m_Cells[(slice * GridRows + row) * GridColumns + column];
                // Rounds up to whole bytes. A cell with lamps 3 and 7 is 0x0703, 11 bits wide, so
                // the next number goes in at bit 16. A full cell gives 64 and takes no more, which
                // also avoids a shift by the whole width.
                const auto usedBits = (std::bit_width(cell) + 7) / 8 * 8;
                if (usedBits < 64)
                    cell |= number << usedBits;
            }
        }
    }
}

} // namespace Quarro
