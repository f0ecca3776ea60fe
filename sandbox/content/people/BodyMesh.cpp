/*
 * Builds a ped's skinned mesh in the rest pose, with the feet at height 0 and the arms hanging
 * straight down. Trunk and limbs are elliptic tubes lofted through profiles of level sections;
 * clothing is a stretch of the same profile made slightly fuller. BindByHeight spreads the tubes'
 * vertices over neighbouring joints, while hands and shoes are bound rigidly. BuildBody appends
 * the parts to one mesh. Heights in the profiles, the anchors and the skeleton have to agree, or
 * the skin bends away from its joints.
 */
#include "sandbox/content/people/BodyMesh.h"

#include "sandbox/content/people/HeadMesh.h"
#include "sandbox/content/people/Skeleton.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Quarro::Sandbox::People {

namespace {

constexpr int TrunkSides = 10;
constexpr int LimbSides = 6;
// The lower edge of the top, which the trunk's lower garment has to reach beyond.
constexpr float HemHeight = 0.975f;

/// A level, elliptic slice of a body part.
struct Section {
    float Height = 0.0f;
    float HalfWidth = 0.0f;
    float HalfDepth = 0.0f;
    // Shifts the centre of the slice to the front, or to the back when negative, as at the woman's
    // hips.
    float Forward = 0.0f;
};

/// The sections of a part, bottom first.
using Profile = std::vector<Section>;

/// At this height the skin follows this joint alone; between two such heights it follows both.
struct Anchor {
    float Height = 0.0f;
    Joint Follows = Pelvis;
};

Section SectionAt(const Profile& profile, float height)
{
    // Leaving out the first and last section from the search guarantees a neighbour on both sides.
    // The profile needs at least two sections in rising order. The man's trunk at 0.975 lies
    // between 0.94 and 1.1, so t is about 0.22 and the half width about 0.17.
    const auto above = std::ranges::lower_bound(profile.begin() + 1, profile.end() - 1, height, {}, &Section::Height);
    const Section& below = *(above - 1);
    const float t = Math::InverseLerp(below.Height, above->Height, height);
    return {height, Math::Lerp(below.HalfWidth, above->HalfWidth, t), Math::Lerp(below.HalfDepth, above->HalfDepth, t),
            Math::Lerp(below.Forward, above->Forward, t)};
}

/// The stretch of a profile between two heights, made fuller by `slack` for cloth.
Profile Between(const Profile& profile, float bottom, float top, float slack = 0.0f)
{
    // The cuts at both ends are interpolated, and the strict comparisons below keep a section that
    // lies exactly on a cut from appearing twice.
    Profile part = {SectionAt(profile, bottom)};
    std::ranges::copy_if(profile, std::back_inserter(part),
                         [&](const Section& section) { return section.Height > bottom && section.Height < top; });
    part.push_back(SectionAt(profile, top));
    for (Section& section : part) {
        section.HalfWidth += slack;
        section.HalfDepth += slack;
    }
    return part;
}

void AddTube(MeshBuilder& mesh, Color color, const Profile& profile, float x, int sides)
{
    std::vector<Ring> rings;
    for (const Section& section : profile) {
        rings.push_back(Ellipse({x, section.Height, section.Forward}, Axis::Right * section.HalfWidth,
                                Axis::Forward * section.HalfDepth, sides));
    }
    mesh.Smooth(true).Paint(color).Loft(rings);
}

void Weigh(MeshVertex& vertex, Joint first, Joint second, float secondShare)
{
    // The last two slots have no weight, so the joint number 0 in them has no effect.
    vertex.Joints = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), 0, 0};
    vertex.Weights = {1.0f - secondShare, secondShare, 0.0f, 0.0f};
}

// Blends linearly between the two anchors around a vertex: with the lower arm at 1.1 and the upper
// arm at 1.2, the elbow at 1.15 follows both by half. Two neighbouring anchors with the same joint
// make a stretch that does not bend. Anchors must rise in height, and there must be at least two.
MeshBuilder& BindByHeight(MeshBuilder& mesh, const std::vector<Anchor>& anchors)
{
    return mesh.Edit([&](MeshVertex& vertex) {
        const float height = vertex.Position.y;
        const auto above =
            std::ranges::lower_bound(anchors.begin() + 1, anchors.end() - 1, height, {}, &Anchor::Height);
        const Anchor& below = *(above - 1);
        Weigh(vertex, below.Follows, above->Follows, Math::InverseLerp(below.Height, above->Height, height));
    });
}

// Sections must stay in rising order for SectionAt, and the collar has to end above 1.49, where
// the neck begins, so that no gap opens between them.
Profile TrunkProfile(Figure figure)
{
    // Crotch, hips, waist, ribs, chest, shoulders, collar.
    switch (figure) {
    case Figure::Woman:
        return {{0.85f, 0.12f, 0.07f},          {0.94f, 0.182f, 0.122f, -0.01f}, {1.1f, 0.128f, 0.094f},
                {1.22f, 0.142f, 0.104f, 0.01f}, {1.33f, 0.162f, 0.13f, 0.024f},  {1.455f, 0.19f, 0.082f},
                {1.505f, 0.07f, 0.056f}};
    case Figure::Stout:
        return {{0.85f, 0.14f, 0.09f},         {0.94f, 0.192f, 0.138f},        {1.1f, 0.196f, 0.172f, 0.032f},
                {1.22f, 0.19f, 0.16f, 0.026f}, {1.35f, 0.192f, 0.136f, 0.01f}, {1.465f, 0.21f, 0.1f},
                {1.52f, 0.085f, 0.07f}};
    // The man's profile stands after the switch, so that the function returns a value on any path.
    case Figure::Man:
        break;
    }
    return {{0.85f, 0.12f, 0.07f},           {0.94f, 0.174f, 0.118f, -0.005f}, {1.1f, 0.154f, 0.108f, 0.005f},
            {1.22f, 0.166f, 0.116f, 0.008f}, {1.35f, 0.186f, 0.126f, 0.01f},   {1.465f, 0.208f, 0.09f},
            {1.515f, 0.078f, 0.062f}};
}

/// How much fuller than a man's the limbs are, in metres.
float LimbSlack(Figure figure)
{
    return figure == Figure::Woman ? -0.007f : figure == Figure::Stout ? 0.008f : 0.0f;
}

MeshBuilder Trunk(const Appearance& look)
{
    constexpr float Cloth = 0.008f;
    const Profile trunk = TrunkProfile(look.Build);
    const Profile top = Between(trunk, HemHeight, trunk.back().Height, Cloth);

    MeshBuilder mesh;
    // Reaches 2 cm up inside the top, which is fuller by the cloth's thickness, so no gap shows at
    // the waist.
    AddTube(mesh, look.Bottom, Between(trunk, trunk.front().Height, HemHeight + 0.02f), 0.0f, TrunkSides);
    AddTube(mesh, look.Top, top, 0.0f, TrunkSides);
    const float neck = 0.05f + LimbSlack(look.Build);
    AddTube(mesh, Shade(look.Skin, 0.92f), {{1.49f, neck + 0.006f, neck + 0.006f}, {1.62f, neck, neck, 0.014f}}, 0.0f,
            LimbSides);
    if (look.Shirt) {
        Profile front = top;
        // Turns the top's outline into a narrow strip along its front. The strip's centre lies 8
        // mm behind the cloth's surface and its half depth is 14 mm, so it stands out by 6 mm.
        for (Section& section : front)
            section = {section.Height, 0.052f, 0.014f, section.Forward + section.HalfDepth - 0.008f};
        AddTube(mesh, *look.Shirt, front, 0.0f, LimbSides);
    }
    return BindByHeight(mesh,
                        {{0.98f, Pelvis}, {1.14f, LowerSpine}, {1.3f, UpperSpine}, {1.53f, UpperSpine}, {1.6f, Head}});
}

MeshBuilder Skirt(const Appearance& look)
{
    constexpr float Hem = 0.62f;
    MeshBuilder mesh;
    AddTube(mesh, look.Bottom, {{Hem, 0.225f, 0.16f}, {0.82f, 0.205f, 0.142f}, {0.95f, 0.186f, 0.126f, -0.01f}}, 0.0f,
            TrunkSides);
    // Each half of the hem goes with its leg.
    return mesh.Edit([](MeshVertex& vertex) {
        // Vertices on the middle line count as right.
        const Side side = vertex.Position.x < 0.0f ? Left : Right;
        // The legs' share grows downwards from 0.96 to 0.76: the ring at 0.82 follows the thigh by
        // 0.7 and the pelvis by 0.3, so the cloth swings with a stride while the waist stays put.
        Weigh(vertex, Pelvis, On(side, UpperLeg), Math::InverseLerp(0.96f, 0.76f, vertex.Position.y));
    });
}

MeshBuilder Arm(const Appearance& look, Side side)
{
    // Wrist, forearm, elbow, upper arm, shoulder.
    const Profile arm = {{0.88f, 0.028f, 0.03f}, {1.08f, 0.043f, 0.046f}, {1.15f, 0.041f, 0.044f},
                         {1.22f, 0.046f, 0.05f}, {1.41f, 0.055f, 0.06f},  {1.465f, 0.04f, 0.052f}};
    const float slack = LimbSlack(look.Build);
    // The sleeve ends near the wrist or above the elbow. The skin runs 1 cm further up inside it,
    // which hides the joint between the two tubes.
    const float cuff = look.HasLongSleeves ? 0.92f : 1.26f;
    const float x = Describe(On(side, UpperArm)).Position.x;

    MeshBuilder mesh;
    AddTube(mesh, look.Skin, Between(arm, 0.88f, cuff + 0.01f, slack), x, LimbSides);
    AddTube(mesh, look.Top, Between(arm, cuff, 1.465f, slack + 0.008f), x, LimbSides);
    // Comes before the shoulder, hand and fingers are added, because it weighs by height alone and
    // would undo their rigid binding.
    BindByHeight(
        mesh,
        {{1.1f, On(side, LowerArm)}, {1.2f, On(side, UpperArm)}, {1.42f, On(side, UpperArm)}, {1.62f, UpperSpine}});

    // This stays behind to round off the shoulder when the arm is raised.
    mesh.Bind(On(side, Clavicle)).Sphere({x - Sign(side) * 0.012f, 1.425f, 0.0f}, Vec3(0.062f + slack), LimbSides, 4);

    mesh.Smooth(false).Paint(look.Skin).Bind(On(side, Hand));
    mesh.Taper({x, 0.795f, 0.0f}, {0.034f, 0.082f}, {0.04f, 0.058f}, 0.1f);
    mesh.Beam({x - Sign(side) * 0.008f, 0.865f, 0.028f}, {x - Sign(side) * 0.026f, 0.8f, 0.052f}, {0.022f, 0.022f});
    // The fingers are one block on their own joint, so a grip curls them together. They reach up
    // to 0.81, into the hand that begins at 0.795, which keeps the knuckles closed.
    return mesh.Bind(On(side, Finger)).Taper({x, 0.73f, 0.0f}, {0.02f, 0.062f}, {0.032f, 0.08f}, 0.08f);
}

// Splits the shoe between the foot and toe joints so that it bends when the heel lifts. The two
// soles overlap by 5 mm, from 0.13 to 0.135, and the toe part is slightly narrower, so their sides
// do not coincide.
void AddShoe(MeshBuilder& mesh, const Appearance& look, Side side)
{
    constexpr float Sole = 0.022f;
    const float x = Describe(On(side, Foot)).Position.x;
    const float width = 0.1f + LimbSlack(look.Build);
    const Color rubber = Blend(look.Shoes, Palette::White, 0.45f);

    mesh.Smooth(false).Bind(On(side, Foot));
    mesh.Paint(rubber).Box({x, Sole / 2.0f, 0.035f}, {width, Sole, 0.2f});
    mesh.Paint(look.Shoes).Taper({x, Sole, 0.035f}, {width, 0.2f}, {width * 0.8f, 0.1f}, 0.08f, {0.0f, -0.04f});
    mesh.Bind(On(side, Toe));
    mesh.Paint(rubber).Box({x, Sole / 2.0f, 0.165f}, {width * 0.94f, Sole, 0.07f});
    mesh.Paint(look.Shoes)
        .Taper({x, Sole, 0.15f}, {width * 0.94f, 0.1f}, {width * 0.75f, 0.07f}, 0.036f, {0.0f, -0.02f});
}

MeshBuilder Leg(const Appearance& look, Side side)
{
    // Ankle, calf, knee, thigh, hip.
    const Profile leg = {{0.08f, 0.036f, 0.04f},         {0.38f, 0.056f, 0.062f, -0.008f},
                         {0.51f, 0.055f, 0.06f, 0.004f}, {0.6f, 0.064f, 0.07f, 0.004f},
                         {0.84f, 0.083f, 0.092f},        {0.97f, 0.066f, 0.085f}};
    const float slack = LimbSlack(look.Build) / 2.0f;
    const float x = Describe(On(side, UpperLeg)).Position.x;

    MeshBuilder mesh;
    if (look.Legs == Legwear::Trousers) {
        // Trousers hide the leg, so no skin is made for them. They start at 0.085, below the
        // shoe's upper edge at 0.102.
        Profile trousers = Between(leg, 0.085f, 0.97f, slack + 0.007f);
        // Widens the bottom ring to a circle, so the cloth hangs loosely over the shoe instead of
        // following the ankle.
        trousers.front().HalfWidth = trousers.front().HalfDepth = 0.054f + slack;
        AddTube(mesh, look.Bottom, trousers, x, LimbSides);
    } else {
        // Under a skirt the thighs are covered down to 0.7, which stays out of sight above the
        // skirt's own hem at 0.62.
        const float hem = look.Legs == Legwear::Shorts ? 0.58f : 0.7f;
        AddTube(mesh, look.Skin, Between(leg, 0.08f, hem + 0.01f, slack), x, LimbSides);
        AddTube(mesh, look.Bottom, Between(leg, hem, 0.97f, slack + 0.01f), x, LimbSides);
    }
    // The last anchor lies above the top of the leg at 0.97, so even there the thigh keeps about
    // 0.4 of the weight and the hip bends softly.
    BindByHeight(
        mesh, {{0.44f, On(side, LowerLeg)}, {0.58f, On(side, UpperLeg)}, {0.84f, On(side, UpperLeg)}, {1.06f, Pelvis}});
    AddShoe(mesh, look, side);
    return mesh;
}

} // namespace

MeshBuilder BuildBody(const Appearance& look)
{
    MeshBuilder body;
    body.Append(Trunk(look)).Append(BuildHead(look));
    // The skirt is an extra part around the hips; the legs below are built for any legwear.
    if (look.Legs == Legwear::Skirt)
        body.Append(Skirt(look));
    for (const Side side : BothSides)
        body.Append(Arm(look, side)).Append(Leg(look, side));
    return body;
}

} // namespace Quarro::Sandbox::People
