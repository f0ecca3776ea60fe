/*
 * Places one icon on a MiniMapBlock's Icons element, hiding a local one that is out of range and
 * holding a global one at the edge.
 */
#include "client/interface/map/MiniMapObject.h"

#include "client/interface/map/MiniMapBlock.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"

namespace Quarro {

namespace {

constexpr UiLength Size = UiLength::Pixels(25.0f);

Vec2 OnGround(const Vec3& position)
{
    return {position.x, position.z};
}

} // namespace

MiniMapObject::MiniMapObject(const MiniMapBlock& block)
    : m_Block(block), m_Element(block.Icons().AddChild("Icon", {.IsAbsolute = true, .Width = Size, .Height = Size}))
{}

Task<void> MiniMapObject::LoadImage(std::string assetPath)
{
    const std::shared_ptr<Texture> image = co_await Assets::Load<Texture>(assetPath).Loaded();
    m_Element->Image = image;
}

void MiniMapObject::Update(const Vec3& followed, float zoom)
{
    const Vec2 offset = OnGround(m_Position) - OnGround(followed);
    // Half the mask's width, turned into metres: with a 256 pixel mask and a zoom of 1 it is 128 /
    // 0.256 = 500, and a zoom of 2 halves that.
    const float range = m_Block.Mask().Size().x * 0.5f / MiniMapBlock::TranslateMultiplier / zoom;
    const bool isGlobal = m_Style == MapIconStyle::Global || m_Style == MapIconStyle::GlobalCheckpoint;
    m_Element->SetDisplayed(isGlobal || glm::length(offset) <= range);
    if (!m_Element->IsDisplayed())
        return;

    // Clamping changes only global icons, as local ones beyond the range have returned above. With
    // a range of 500, an icon 1000 metres off along z is drawn 500 metres off, in the same
    // direction.
    const Vec2 place = (OnGround(followed) + Math::ClampLength(offset, range)) * MiniMapBlock::TranslateMultiplier;
    // The opposite of the map's own rotation keeps the icon upright while the map turns.
    m_Element->Transform = {.Translation = {place.x, -place.y}, .Rotation = -m_Block.Map().Transform.Rotation};
}

} // namespace Quarro
