#include "engine/render/TextureSheetAnimator.h"

#include "engine/assets/Material.h"
#include "engine/async/Time.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Quarro {

TextureSheetAnimator::TextureSheetAnimator(const Sheet& sheet) : m_Sheet(sheet)
{
    // A sheet always has at least the one tile that is the whole picture.
    m_Sheet.Columns = std::max(m_Sheet.Columns, 1);
    m_Sheet.Rows = std::max(m_Sheet.Rows, 1);
}

int TextureSheetAnimator::FrameAt(double seconds) const
{
    const double count = static_cast<double>(m_Sheet.Columns) * m_Sheet.Rows;
    const double frame = std::floor(seconds * m_Sheet.FramesPerSecond);
    // Wrapped into the sheet whatever the sign of the rate.
    return std::isfinite(frame) ? static_cast<int>(frame - count * std::floor(frame / count)) : 0;
}

Vec4 TextureSheetAnimator::TileOf(int frame) const
{
    const Vec2 size(1.0f / static_cast<float>(m_Sheet.Columns), 1.0f / static_cast<float>(m_Sheet.Rows));
    const int row = frame / m_Sheet.Columns;
    const Vec2 place(static_cast<float>(frame % m_Sheet.Columns), static_cast<float>(row));
    return {size, place * size};
}

void TextureSheetAnimator::OnEnable()
{
    // Its materials may have been replaced in the meantime.
    m_Frame = -1;
    Show(FrameAt(m_Seconds));
}

void TextureSheetAnimator::OnUpdate()
{
    m_Seconds += Time::Delta();
    Show(FrameAt(m_Seconds));
}

void TextureSheetAnimator::Show(int frame)
{
    Drawable* drawable = frame != m_Frame ? Object().GetComponent<Drawable>() : nullptr;
    if (!drawable)
        return;
    const Vec4 tile = TileOf(frame);
    for (std::size_t slot = 0; slot < drawable->SharedMaterials().size(); ++slot) {
        // An empty slot draws nothing, and a copy would make it draw.
        if (drawable->SharedMaterial(slot))
            drawable->OwnMaterial(slot).SetVector(MaterialNames::MainTextureTile, tile);
    }
    m_Frame = frame;
}

} // namespace Quarro
