/*
 * Builds the meshes of the guns and the camera from simple solids, measured from the middle of the
 * fist. A gun starts from the parts shared by handguns or long guns, gains its own in a chain of
 * calls on one builder, and is closed by its barrel, which yields the shape and the point where
 * shots leave. The camera has no such parts and is drawn directly.
 */
#include "sandbox/content/weapons/Shapes.h"

namespace Quarro::Sandbox::Weapons {

namespace {

/// The height of every barrel above the middle of the fist.
constexpr float Bore = 0.075f;
/// Where every long gun ends, so that one pose puts them all to the shoulder.
constexpr float Butt = -0.3f;

/// Builds a gun from the grip outwards. Lengths are along the barrel, from the middle of the fist.
class Gunsmith {
public:
    /// A flat part, from its outline as (length, height) seen from the side.
    Gunsmith& Plate(Color color, float width, const std::vector<Vec2>& outline)
    {
        // An outline's length becomes z and its height y. The ring lies half a width to the left
        // and is extruded by the full width, which centres the part on x = 0. With length to the
        // right, the outlines here all run counter-clockwise.
        Ring ring;
        for (const Vec2& point : outline)
            ring.emplace_back(-width / 2.0f, point.y, point.x);
        m_Mesh.Paint(color).Extrude(ring, {width, 0.0f, 0.0f});
        return *this;
    }

    /// The grip, and the guard of the trigger before it.
    Gunsmith& Grip(Color color)
    {
        Plate(color, 0.034f, {{-0.04f, -0.06f}, {0.012f, -0.06f}, {0.032f, 0.05f}, {-0.02f, 0.05f}});
        return Plate(
            Palette::Black, 0.012f,
            {{0.02f, 0.004f}, {0.085f, 0.004f}, {0.09f, 0.05f}, {0.08f, 0.05f}, {0.076f, 0.012f}, {0.02f, 0.012f}});
    }

    /// A block that hangs from just above the bore.
    Gunsmith& Block(Color color, float from, float to, float depth, float width = 0.046f)
    {
        // The top stays at 0.097 whatever the depth, so a deeper block grows downwards: 0.05
        // reaches down to 0.047.
        constexpr float Top = Bore + 0.022f;
        m_Mesh.Paint(color).BevelBox({0, Top - depth / 2.0f, (from + to) / 2.0f}, {width, depth, to - from}, 0.007f);
        return *this;
    }

    // `rise` is counted from the bore: -0.03 puts a tube at a height of 0.045, under the barrel.
    Gunsmith& Tube(Color color, float from, float to, float radius, float rise = 0.0f)
    {
        m_Mesh.Paint(color).Cylinder({0, Bore + rise, from}, {0, Bore + rise, to}, radius);
        return *this;
    }

    Gunsmith& Stock(Color color)
    {
        Plate(color, 0.04f, {{Butt, -0.045f}, {-0.1f, 0.025f}, {-0.03f, 0.035f}, {-0.03f, 0.09f}, {Butt, 0.075f}});
        // The pad is slightly larger than the end of the stock and is centred on it, so it covers
        // the edge and reaches back to -0.309.
        m_Mesh.Paint(Palette::Black).Box({0, 0.015f, Butt}, {0.044f, 0.126f, 0.018f});
        return *this;
    }

    /// Its lower end sweeps forward by `curve`.
    Gunsmith& Magazine(Color color, float width, float depth, float curve)
    {
        // The rear edge is at the same place for all guns, so that the left hand, 0.15 ahead when
        // it reloads a long gun, finds the magazine.
        constexpr float Back = 0.11f;
        // Halfway down, only 0.3 of the curve is used, so the magazine bends instead of slanting.
        // A curve of 0.085 puts the rear edge at 0.11, 0.1355 and 0.195 from top to bottom; 0
        // leaves it upright.
        const float middle = Back + curve * 0.3f;
        return Plate(color, 0.028f,
                     {{Back, 0.04f},
                      {middle, 0.04f - depth / 2.0f},
                      {Back + curve, 0.04f - depth},
                      {Back + curve + width, 0.04f - depth + curve * 0.4f},
                      {middle + width, 0.04f - depth / 2.0f + curve * 0.2f},
                      {Back + width, 0.04f}});
    }

    Gunsmith& Sight(float at, float height)
    {
        // It stands on the bore's axis, so `height` must exceed the barrel's radius to show: 0.026
        // on a radius of 0.016 leaves 0.01.
        m_Mesh.Paint(Palette::Black).Taper({0, Bore, at}, {0.012f, 0.028f}, {0.008f, 0.01f}, height);
        return *this;
    }

    Gunsmith& Scope()
    {
        constexpr float Rise = 0.06f;
        // The two sights serve as mounts: as tall as the scope's rise, they end at the axis of its
        // tube.
        Sight(0.03f, Rise).Sight(0.15f, Rise).Tube(Palette::Black, -0.04f, 0.22f, 0.018f, Rise);
        return Tube(Palette::Black, 0.2f, 0.28f, 0.028f, Rise).Tube(Palette::Sky, 0.28f, 0.282f, 0.022f, Rise);
    }

    /// Ends the work with the barrel and the dark of its mouth.
    Shape Barrel(Color color, float from, float to, float radius)
    {
        // The dark disc sticks out by 0.001, since in the same plane as the barrel's end the two
        // would flicker.
        Tube(color, from, to, radius).Tube(Rgb(0x000000), to, to + 0.001f, radius * 0.55f);
        return {.Mesh = m_Mesh, .Muzzle = Vec3(0.0f, Bore, to)};
    }

private:
    MeshBuilder m_Mesh;
};

// Returned by value, because the chain gives a reference to a temporary that dies with the
// statement.
Gunsmith Handgun(Color slide, Color grip, float length, float depth)
{
    return Gunsmith()
        .Grip(grip)
        .Block(slide, -0.04f, length, depth, 0.036f)
        .Sight(-0.025f, 0.032f)
        .Sight(length - 0.02f, 0.032f);
}

// The metal block ends at 0.22, which is where the barrels or fore-ends of the long guns take
// over.
Gunsmith LongGun(Color furniture, Color metal)
{
    return Gunsmith().Grip(furniture).Stock(furniture).Block(metal, -0.05f, 0.22f, 0.066f);
}

} // namespace

using namespace Palette;

Shape Pistol()
{
    // The barrel starts inside the slide, which ends at 0.17, so only its last 0.01 shows.
    return Handgun(Charcoal, DarkWood, 0.17f, 0.05f).Barrel(Steel, 0.16f, 0.18f, 0.01f);
}

Shape SilencedPistol()
{
    // The thick tube begins where the slide ends and carries the muzzle out to 0.33.
    return Handgun(Slate, Black, 0.17f, 0.05f).Barrel(Black, 0.17f, 0.33f, 0.02f);
}

Shape HeavyPistol()
{
    return Handgun(Silver, Black, 0.23f, 0.062f).Barrel(Steel, 0.22f, 0.24f, 0.013f);
}

Shape Shotgun()
{
    // The wooden sleeve on the lower tube spans 0.24 to 0.44, around the left hand's place at
    // 0.31.
    return LongGun(Wood, Charcoal)
        .Tube(Charcoal, 0.22f, 0.6f, 0.013f, -0.03f)
        .Tube(Wood, 0.24f, 0.44f, 0.027f, -0.03f)
        .Sight(0.67f, 0.026f)
        .Barrel(Slate, 0.22f, 0.7f, 0.016f);
}

Shape CombatShotgun()
{
    return LongGun(Black, Slate)
        .Block(Charcoal, 0.22f, 0.47f, 0.08f, 0.056f)
        .Tube(Slate, 0.47f, 0.58f, 0.014f, -0.034f)
        .Sight(0.56f, 0.04f)
        .Barrel(Slate, 0.47f, 0.61f, 0.017f);
}

Shape SubmachineGun()
{
    return LongGun(Black, Charcoal)
        .Block(Black, 0.22f, 0.35f, 0.062f, 0.052f)
        .Magazine(Slate, 0.034f, 0.19f, 0.045f)
        .Sight(0.0f, 0.045f)
        .Sight(0.34f, 0.05f)
        .Barrel(Slate, 0.35f, 0.42f, 0.012f);
}

Shape AssaultRifle()
{
    return LongGun(Terracotta, Charcoal)
        .Block(Terracotta, 0.22f, 0.4f, 0.06f, 0.05f)
        .Tube(Charcoal, 0.24f, 0.5f, 0.011f, 0.026f)
        .Magazine(Charcoal, 0.062f, 0.2f, 0.085f)
        .Sight(0.6f, 0.055f)
        .Barrel(Charcoal, 0.4f, 0.64f, 0.012f);
}

Shape Carbine()
{
    // The thin tube rests on the sights at -0.01 and 0.15, whose height of 0.055 just passes its
    // rise of 0.052.
    return LongGun(Charcoal, Black)
        .Tube(Khaki, 0.22f, 0.43f, 0.03f, -0.004f)
        .Tube(Black, -0.02f, 0.16f, 0.009f, 0.052f)
        .Magazine(Steel, 0.06f, 0.16f, 0.025f)
        .Sight(-0.01f, 0.055f)
        .Sight(0.15f, 0.055f)
        .Sight(0.46f, 0.065f)
        .Barrel(Black, 0.43f, 0.59f, 0.012f);
}

Shape HuntingRifle()
{
    // The wood's upper edge is at the bore, so the barrel lies half sunk in it.
    return LongGun(DarkWood, Steel)
        .Plate(DarkWood, 0.044f, {{0.22f, 0.03f}, {0.54f, 0.05f}, {0.54f, Bore}, {0.22f, Bore}})
        .Sight(0.75f, 0.03f)
        .Barrel(Slate, 0.22f, 0.78f, 0.012f);
}

Shape SniperRifle()
{
    // The long thin tube is plain; Barrel() adds just the thicker end, so the muzzle is at 0.87.
    return LongGun(Pine, Charcoal)
        .Block(Pine, 0.22f, 0.5f, 0.058f)
        .Magazine(Black, 0.07f, 0.06f, 0.0f)
        .Scope()
        .Tube(Charcoal, 0.5f, 0.8f, 0.012f)
        .Barrel(Black, 0.8f, 0.87f, 0.019f);
}

Shape PhotoCamera()
{
    // The right hand holds it by its side.
    const Vec3 body(-0.07f, 0.02f, 0.0f);
    // The front of the lens doubles as the muzzle, the point the camera looks out from.
    const Vec3 lens = body + Vec3(0.0f, 0.0f, 0.1f);
    MeshBuilder mesh;
    mesh.Paint(Black).BevelBox(body, {0.16f, 0.085f, 0.055f}, 0.008f);
    mesh.Paint(Silver).Box(body + Vec3(0, 0.048f, 0), {0.15f, 0.016f, 0.048f});
    mesh.Taper(body + Vec3(0, 0.055f, 0), {0.055f, 0.048f}, {0.03f, 0.03f}, 0.025f);
    mesh.Paint(Red).Cylinder(body + Vec3(0.055f, 0.05f, 0), body + Vec3(0.055f, 0.066f, 0), 0.009f);
    // Starts in the middle of the body, which hides its rear end.
    mesh.Paint(Charcoal).Cylinder(body, lens, 0.036f, 10);
    mesh.Paint(Glass).Cylinder(lens, lens + Vec3(0, 0, 0.002f), 0.028f, 10);
    return {.Mesh = mesh, .Muzzle = lens};
}

} // namespace Quarro::Sandbox::Weapons
