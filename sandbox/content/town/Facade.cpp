/*
 * Draws the parts of a wall, from plain plates to whole shop fronts, into a mesh that the
 * constructor has placed on that wall. Larger parts are composed of Plate, Ledge and Pane, and
 * their layer numbers decide what lies in front. At far detail the small parts are left out and
 * the layers stand further apart. Window tones and ornaments have separate dice, so leaving out
 * ornaments does not change which windows are lit.
 */
#include "sandbox/content/town/Facade.h"

#include "sandbox/content/kit/Lettering.h"
#include "sandbox/content/town/Shapes.h"

#include <algorithm>
#include <array>

namespace Quarro::Sandbox {

namespace {

constexpr float FrameWidth = 0.13f;
constexpr float BarWidth = 0.06f;

// The corners go from lower left up and round to lower right. Ledge relies on this fixed order
// when it joins two such rings corner by corner.
Ring Rectangle(Vec3 foot, Vec2 size)
{
    const Vec3 side(size.x / 2, 0, 0);
    const Vec3 up(0, size.y, 0);
    return {foot - side, foot - side + up, foot + side + up, foot + side};
}

} // namespace

// The mesh is kept by reference and must outlive the facade. The placement is a member, so it ends
// when the facade is destroyed; a facade on the next wall should be opened after that.
Facade::Facade(MeshBuilder& mesh, Vec3 foot, float yaw, Detail detail, int seed)
    : m_Mesh(mesh), m_Placement(mesh.At(foot, Vec3(0, yaw, 0))), m_Detail(detail), m_Tones(seed), m_Ornaments(seed)
{}

void Facade::Plate(Vec2 foot, Vec2 size, int layer, Color color)
{
    m_Mesh.Paint(color).Face(Rectangle({foot, Offset(layer)}, size));
}

void Facade::Ledge(Vec2 foot, Vec2 size, float depth, Color color)
{
    const Ring wall = Rectangle({foot, 0}, size);
    const Ring front = Rectangle({foot, -depth}, size);
    m_Mesh.Paint(color).Face(front);
    // Closes the four sides between wall and front. The ends stay open because the front is
    // already drawn and the back lies against the wall.
    m_Mesh.Loft({wall, front}, MeshBuilder::Ends::Open);
}

void Facade::Pane(Vec2 foot, Vec2 size, int layer, WindowTone tone, bool arched)
{
    const Vec3 at(foot, Offset(layer));
    Glaze(arched ? Shapes::Arch(at, size.x, size.y) : Rectangle(at, size), tone);
}

void Facade::Window(Vec2 foot, const WindowStyle& style)
{
    const Vec2 size = style.Size;
    // The frame shows 0.13 around the glass: the default window of 1.15 by 1.75 gets a frame of
    // 1.41 by 2.01.
    const Vec2 frameFoot = foot - Vec2(0, FrameWidth);
    const Vec2 frameSize = size + 2 * FrameWidth;
    if (style.Shutters)
        Plate(foot, {size.x * 2 + FrameWidth, size.y}, 1, *style.Shutters);
    if (style.Arched)
        m_Mesh.Paint(Palette::White).Face(Shapes::Arch({frameFoot, Offset(2)}, frameSize.x, frameSize.y));
    else
        Plate(frameFoot, frameSize, 2, Palette::White);
    // The tone has to be drawn before the return for far detail, so that the sequence is the same
    // at both details.
    Pane(foot, size, 3, AnyTone(), style.Arched);
    if (m_Detail == Detail::Far)
        return;

    Plate(foot, {BarWidth, size.y}, 4, Palette::White);
    Plate(foot + Vec2(0, size.y * 0.64f), {size.x, BarWidth}, 4, Palette::White);
    // A balcony takes precedence over flowers, and a window that gets neither has a plain sill.
    if (style.Balcony)
        Balcony(frameFoot, size.x + 1.0f);
    else if (style.Flowers && m_Ornaments.Chance(0.6f))
        FlowerBox(foot, frameSize.x);
    else
        Ledge(frameFoot, {frameSize.x + 0.16f, 0.1f}, 0.2f, Palette::White);
}

void Facade::Door(Vec2 foot, Color color, Vec2 size)
{
    const float fanlight = size.x / 2;
    // The surround shows 0.18 at the sides and above the fanlight. For the default door it is 1.61
    // wide and 3.185 high, with the top of the fanlight at 3.005.
    m_Mesh.Paint(Palette::White).Face(Shapes::Arch({foot, Offset(2)}, size.x + 0.36f, size.y + fanlight + 0.26f));
    Plate(foot, size, 3, color);
    Pane(foot + Vec2(0, size.y + 0.08f), {size.x, fanlight}, 3, WindowTone::Amber, true);
    if (m_Detail == Detail::Far)
        return;

    for (const float x : Shapes::Spread(-size.x * 0.45f, size.x * 0.45f, 2)) {
        Plate(foot + size * Vec2(0, 0.1f) + Vec2(x, 0), size * Vec2(0.32f, 0.3f), 4, Shade(color, 0.8f));
        Plate(foot + size * Vec2(0, 0.5f) + Vec2(x, 0), size * Vec2(0.32f, 0.42f), 4, Shade(color, 0.8f));
    }
}

void Facade::ShopFront(float width, const Shop& shop)
{
    constexpr float SignFoot = 3.15f;
    constexpr float SignHeight = 0.8f;
    const float front = width - 0.9f;
    Plate({0, 0}, {front, SignFoot}, 2, shop.Paint);
    Ledge({0, SignFoot}, {front + 0.2f, SignHeight}, 0.16f, Shade(shop.Paint, 0.78f));

    // At least three bays, so the second, which holds the door, exists even on a narrow front. A
    // width of 14 leaves a front of 13.1 and gives 6 bays.
    const int bays = std::max(3, Math::RoundToInt(front / 2.2f));
    const float bayWidth = (front - 0.3f) / static_cast<float>(bays);
    const std::vector<float> middles = Shapes::Spread(0.15f - front / 2, front / 2 - 0.15f, bays);
    for (const float x : middles) {
        const bool isDoor = x == middles[1];
        // The pane of the door starts lower, but the height is reduced by the sill, so all panes
        // end at 2.8.
        const float sill = isDoor ? 0.15f : 0.7f;
        Pane({x, sill}, {isDoor ? 1.1f : bayWidth - 0.25f, 2.8f - sill}, 3,
             isDoor ? WindowTone::Amber : WindowTone::Warm);
        if (m_Detail == Detail::Far)
            continue;
        Plate({x, 2.25f}, {bayWidth, 0.08f}, 4, shop.Paint);
        if (!isDoor)
            Wares({x, sill}, bayWidth - 0.5f);
    }
    if (shop.Awning)
        Awning({0, SignFoot}, front, shop.Paint);
    // The letters must clear the sign board, which juts out 0.16: layer 7 stands at 0.196 at near
    // detail, the one at which Sign draws.
    Sign({0, SignFoot + SignHeight / 2}, shop.Name, 0.46f, 7, Palette::Cream);
}

void Facade::Sign(Vec2 center, std::string_view text, float height, int layer, Color color)
{
    if (m_Detail == Detail::Near)
        WriteLettering(m_Mesh.Paint(color), text, {center, Offset(layer)}, height);
}

void Facade::Clock(Vec2 center, float radius)
{
    const auto disc = [&](float size, int layer) {
        return Ellipse({center, Offset(layer)}, {0, size, 0}, {size, 0, 0}, 16);
    };
    m_Mesh.Paint(Palette::Navy).Face(disc(radius * 1.16f, 2));
    m_Mesh.Use(BulbMaterial).Paint(Palette::White).Face(disc(radius, 4)).Use(PaintedMaterial);

    // Turns the mesh about the centre and draws a plate upwards, so angles count clockwise from
    // twelve. The bounds are parts of the radius, and a negative start lets a hand reach past the
    // centre.
    const auto mark = [&](float angle, float from, float to, float width) {
        const auto turned = m_Mesh.At({center, 0}, Vec3(0, 0, -angle));
        Plate({0, from * radius}, Vec2(width, to - from) * radius, 6, Palette::Navy);
    };
    for (const float hour : Shapes::Spread(-15, 345, 12))
        mark(hour, 0.76f, 0.92f, 0.06f);
    // At ten past ten the hour hand has moved on by a sixth of an hour: 10 1/6 times 30 degrees is
    // 305.
    mark(305, -0.1f, 0.5f, 0.11f);
    mark(60, -0.1f, 0.72f, 0.08f);
}

WindowTone Facade::AnyTone()
{
    using enum WindowTone;
    // Repeated entries act as weights: 5 of 12 windows are dark on average, and 3 are warm.
    return m_Tones.Pick(std::array{Dark, Dark, Dark, Dark, Dark, Warm, Warm, Warm, Amber, Amber, Dim, Cool});
}

float Facade::Offset(int layer) const
{
    // Negative because the outside is -z. Layer 4 stands 0.112 off the wall at near detail and
    // 0.36 at far, where depth is harder to tell apart.
    return static_cast<float>(layer) * (m_Detail == Detail::Near ? -0.028f : -0.09f);
}

void Facade::Glaze(const Ring& outline, WindowTone tone)
{
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vec3 corner) { return corner.y; });
    std::vector<MeshVertex> corners;
    for (const Vec3& corner : outline) {
        // Runs from 0 at the top edge to 1 at the bottom, so the glass gets lighter downwards
        // whatever the shape of the outline.
        const float down = Math::InverseLerp(highest.y, lowest.y, corner.y);
        const Color tint = Blend(Shade(Palette::Glass, 0.62f), Shade(Palette::Glass, 1.25f), down);
        corners.push_back({.Position = corner, .Normal = Axis::Back, .Uv = WindowUv(tone, down), .Tint = tint});
    }
    m_Mesh.Use(WindowMaterial).VertexFace(std::move(corners)).Use(PaintedMaterial);
}

void Facade::Wares(Vec2 foot, float width)
{
    using namespace Palette;
    for (const float x : Shapes::Spread(-width / 2, width / 2, 3)) {
        const Vec2 size{m_Ornaments.Range(0.2f, 0.42f), m_Ornaments.Range(0.2f, 0.7f)};
        // Mixing in a quarter of the glass colour makes the goods look as if they were behind the
        // pane, although they are drawn in front of it.
        Plate(foot + Vec2(x, 0), size, 4,
              Blend(m_Ornaments.Pick(std::array{Red, Yellow, White, Wood, Pink, Mint}), Glass, 0.25f));
    }
}

void Facade::Awning(Vec2 top, float width, Color color)
{
    const Vec3 slope(0, -0.55f, -1.35f);
    const Vec3 valance(0, -0.22f, 0);
    // An odd number of stripes gives both ends the shop's colour: a width of 13.1 makes 25. The
    // width has to round to at least 1.
    const int stripes = m_Detail == Detail::Near ? Math::RoundToInt(width) * 2 - 1 : 1;
    const Vec3 side(width / 2 / static_cast<float>(stripes), 0, 0);
    bool isWhite = false;
    for (const float x : Shapes::Spread(-width / 2, width / 2, stripes)) {
        const Vec3 wall(top.x + x, top.y, 0);
        const Vec3 rim = wall + slope;
        const Ring cloth{wall - side, wall + side, rim + side, rim - side};
        // The cloth is drawn once for each side, so it can be seen from above and from below.
        m_Mesh.Paint(isWhite ? Palette::White : color).Face(cloth, Axis::Up).Face(cloth, Axis::Down);
        m_Mesh.Face({rim - side, rim + side, rim + side + valance, rim - side + valance}, Axis::Back);
        isWhite = !isWhite;
    }
}

void Facade::Balcony(Vec2 foot, float width)
{
    constexpr float Depth = 0.65f;
    constexpr float Height = 0.95f;
    // The slab lies below the given foot, so the bars stand on its upper face. They are drawn
    // along the front edge, and the rail above them reaches back to the wall.
    Ledge(foot - Vec2(0, 0.14f), {width, 0.14f}, Depth, Palette::White);
    m_Mesh.Paint(Palette::Charcoal);
    for (const float x : Shapes::Spread(-width / 2, width / 2, 9))
        m_Mesh.Face(Rectangle({foot.x + x, foot.y, -Depth}, {0.045f, Height}));
    Ledge(foot + Vec2(0, Height), {width, 0.06f}, Depth, Palette::Charcoal);
}

void Facade::FlowerBox(Vec2 top, float width)
{
    Ledge(top - Vec2(0, 0.26f), {width, 0.24f}, 0.3f, Palette::DarkWood);
    const Color bloom = m_Ornaments.Pick(std::array{Palette::Red, Palette::Pink, Palette::Yellow, Palette::Red});
    bool isLeaf = false;
    for (const float x : Shapes::Spread(-width / 2, width / 2, 5)) {
        m_Mesh.Paint(isLeaf ? Palette::Leaf : bloom);
        // The tufts start 0.04 below the given top, just under the rim of the box at 0.02, so they
        // seem to grow out of it.
        m_Mesh.Lathe({top.x + x, top.y - 0.04f, -0.2f}, {{0.22f, 0}, {0, 0.3f}}, 4, MeshBuilder::Ends::Open);
        isLeaf = !isLeaf;
    }
}

} // namespace Quarro::Sandbox
