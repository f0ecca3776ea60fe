/*
 * Builds a radar out of nested UI elements under the UI root and fills in its pictures. The
 * template fixes the names and nesting by which the class's accessors find their elements, so a
 * change to one needs the same change in the other. The block starts undisplayed, and LoadPictures
 * displays it after the last picture.
 */
#include "client/interface/map/MiniMapBlock.h"

#include "client/interface/ui/UI.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/ui/UiTemplate.h"

#include <fmt/format.h>

namespace Quarro {

namespace {

UiLayout Square(float side, float offset = 0.0f)
{
    return {
        .IsAbsolute = true, .Offset = Vec2(offset), .Width = UiLength::Pixels(side), .Height = UiLength::Pixels(side)};
}

UiTemplate BlockTemplate()
{
    constexpr float Margin = 36.0f;
    constexpr float Side = 256.0f;
    constexpr float ArrowSide = 32.0f;
    // At TranslateMultiplier's 0.256 pixels a metre, 1536 pixels cover 6000 metres.
    constexpr float ImageSide = 1536.0f;

    const UiTemplate image{.Name = "Image",
                           .Layout = Square(ImageSide),
                           .Children = {{.Name = "Navigation", .Layout = Square(ImageSide)}}};
    const UiTemplate mask{.Name = "Mask", .Layout = Square(Side), .Look = {.IsMask = true}, .Children = {image}};
    return {
        .Name = "MiniMap",
        .Layout = Square(Side, Margin),
        .Look = {.IsVisible = false},
        .IsDisplayed = false,
        .Children = {
            {.Name = "Map", .Layout = Square(Side), .Children = {mask, {.Name = "Icons", .Layout = Square(ImageSide)}}},
            {.Name = "Borders", .Layout = Square(Side)},
            {.Name = "Player", .Layout = Square(ArrowSide, (Side - ArrowSide) * 0.5f)}}};
}

Task<void> LoadPicture(Handle<UiElement> element, std::string name)
{
    const std::shared_ptr<Texture> picture =
        co_await Assets::Load<Texture>(fmt::format("Assets/Textures/Common/Map/{}.png", name)).Loaded();
    element->Image = picture;
}

} // namespace

MiniMapBlock::MiniMapBlock() : m_MainElement(BlockTemplate().Instantiate(UI::Root())) {}

Task<void> MiniMapBlock::LoadPictures()
{
    co_await LoadPicture(&Main(), "MiniMap Background");
    co_await LoadPicture(&Image(), "Map");
    co_await LoadPicture(&Main().Descendant("Borders"), "MiniMap Borders");
    co_await LoadPicture(&Main().Descendant("Player"), "MiniMap Player");
    // This only brings the block into the layout; Look.IsVisible stays false from the template.
    Main().SetDisplayed(true);
}

} // namespace Quarro
