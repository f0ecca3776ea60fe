#pragma once

#include "sandbox/content/kit/Dice.h"
#include "sandbox/content/town/MapPiece.h"

#include <optional>
#include <string_view>

namespace Quarro::Sandbox {

struct WindowStyle {
    Vec2 Size{1.15f, 1.75f};
    std::optional<Color> Shutters{};
    bool Arched = false;
    bool Flowers = false;
    bool Balcony = false;
};

struct Shop {
    std::string_view Name;
    Color Paint;
    bool Awning = true;
};

/// Dresses one wall of a building. While it lives, the mesh is placed on that wall: x runs to the right as seen from
/// outside, y up, and the outside is -z. Things are positioned by the middle of their lower edge.
class Facade {
public:
    /// `foot` is the middle of the wall's foot; at yaw 0 the wall looks towards -z. The same seed lights the same
    /// windows at either detail.
    Facade(MeshBuilder& mesh, Vec3 foot, float yaw, Detail detail, int seed);

    /// A flat rectangle. Layers stand off the wall, one in front of the other, far enough not to flicker.
    void Plate(Vec2 foot, Vec2 size, int layer, Color color);
    /// A block that juts out of the wall.
    void Ledge(Vec2 foot, Vec2 size, float depth, Color color);
    void Pane(Vec2 foot, Vec2 size, int layer, WindowTone tone, bool arched = false);
    void Window(Vec2 foot, const WindowStyle& style);
    void Door(Vec2 foot, Color color, Vec2 size = {1.25f, 2.3f});
    /// Windows, a door, a sign and perhaps an awning, over a whole ground floor.
    void ShopFront(float width, const Shop& shop);
    void Sign(Vec2 center, std::string_view text, float height, int layer, Color color);
    /// Its hands stand at ten past ten.
    void Clock(Vec2 center, float radius);
    /// What a home shows at night: often nothing.
    WindowTone AnyTone();

private:
    float Offset(int layer) const;
    void Glaze(const Ring& outline, WindowTone tone);
    void Wares(Vec2 foot, float width);
    void Awning(Vec2 top, float width, Color color);
    void Balcony(Vec2 foot, float width);
    void FlowerBox(Vec2 top, float width);

    MeshBuilder& m_Mesh;
    MeshBuilder::Placement m_Placement;
    Detail m_Detail;
    Dice m_Tones;
    Dice m_Ornaments;
};

} // namespace Quarro::Sandbox
