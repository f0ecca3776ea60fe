/*
 * Models a head as stacked ten-sided slices, with flat patches and small solids for the features.
 * BuildHead passes one builder through skull, face and hair; its joint, paint and smoothing are
 * settings that stay in force until changed, so the order of calls matters. Heights and depths are
 * places in the rest pose, not offsets from the neck. The layers are kept apart by small margins,
 * so moving the skull means moving what lies over it.
 */
#include "sandbox/content/people/HeadMesh.h"

#include "sandbox/content/people/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quarro::Sandbox::People {

namespace {

constexpr int Sides = 10;
/// The flat front of the face, which the features lie on.
constexpr float FaceZ = 0.112f;
constexpr Color Pupil = Rgb(0x2A2224);

/// A level slice whose front lies at `front`.
Ring Slice(float height, float halfWidth, float halfDepth, float front)
{
    Ring ring;
    for (int i = 0; i < Sides; ++i) {
        // The half step puts an edge at the front instead of a corner.
        const float angle = 2.0f * Math::Pi * (static_cast<float>(i) + 0.5f) / Sides;
        // Stretched and capped, so the two front points, at 18 degrees to either side, both lie
        // exactly at `front`. The back isn't capped: it reaches about 2.09 half-depths behind the
        // front.
        const float forwards = std::min(std::cos(angle) * 1.15f, 1.0f);
        ring.emplace_back(halfWidth * std::sin(angle), height, front + halfDepth * (forwards - 1.0f));
    }
    return ring;
}

/// Lets the back of a slice hang lower than its front, as a hairline does.
Ring Drooping(Ring ring, float backHeight)
{
    // A point at z 0.02 is halfway between the two limits, so it drops half of the way to
    // backHeight.
    for (Vec3& point : ring)
        point.y = Math::Lerp(point.y, backHeight, Math::InverseLerp(0.09f, -0.05f, point.z));
    return ring;
}

void AddSkull(MeshBuilder& mesh, const Appearance& look)
{
    const float jaw = look.Build == Figure::Woman ? 0.064f : 0.074f;
    const Ring chin = Slice(1.545f, 0.036f, 0.036f, FaceZ - 0.012f);
    const Ring mouth = Slice(1.585f, jaw, 0.078f, FaceZ);
    const Ring cheeks = Slice(1.64f, 0.086f, 0.096f, FaceZ);
    mesh.Paint(look.Skin).Loft({chin, mouth, cheeks, Slice(1.72f, 0.088f, 0.1f, FaceZ),
                                Slice(1.772f, 0.068f, 0.08f, 0.092f), Slice(1.792f, 0.03f, 0.036f, 0.045f)});
    if (look.HasBeard) {
        // Slightly wider than the jaw and 0.003 ahead of the face, so it covers the skin, but
        // shallower, so its back ends inside the skull.
        mesh.Paint(look.Hair).Loft({Slice(1.532f, 0.04f, 0.04f, FaceZ - 0.002f),
                                    Slice(1.58f, jaw + 0.005f, 0.07f, FaceZ + 0.003f),
                                    Slice(1.622f, 0.087f, 0.075f, FaceZ + 0.003f)});
    }
}

void AddPatch(MeshBuilder& mesh, Color color, Vec2 center, Vec2 size, float lift)
{
    // Size is the full width and height, hence the halves. The lift keeps patches from sharing a
    // plane with the face, and the pupil at 0.002 shows over the white at 0.001.
    mesh.Paint(color).Panel({center, FaceZ + lift}, {-size.x / 2.0f, 0.0f, 0.0f}, {0.0f, size.y / 2.0f, 0.0f});
}

void AddFace(MeshBuilder& mesh, const Appearance& look)
{
    for (const Side side : BothSides) {
        const float x = Sign(side) * 0.034f;
        AddPatch(mesh, Palette::White, {x, 1.676f}, {0.03f, 0.015f}, 0.001f);
        AddPatch(mesh, Pupil, {x * 0.95f, 1.676f}, {0.014f, 0.016f}, 0.002f);
        AddPatch(mesh, Shade(look.Hair, 0.8f), {x, 1.699f}, {0.036f, 0.008f}, 0.002f);
        mesh.Paint(Shade(look.Skin, 0.94f)).Box({Sign(side) * 0.089f, 1.662f, 0.008f}, {0.014f, 0.044f, 0.028f});
    }
    const float rouge = look.Build == Figure::Woman ? 0.7f : 0.35f;
    AddPatch(mesh, Blend(Shade(look.Skin, 0.7f), Rgb(0xA8383C), rouge), {0.0f, 1.601f}, {0.04f, 0.009f}, 0.005f);
    mesh.Paint(Shade(look.Skin, 0.96f))
        .Taper({0.0f, 1.63f, FaceZ + 0.008f}, {0.03f, 0.026f}, {0.012f, 0.006f}, 0.05f, {0.0f, -0.008f});
}

/// A shell over the crown, from the forehead down to `napeHeight`.
void AddScalp(MeshBuilder& mesh, float napeHeight, float bulk)
{
    // The lower slices repeat the skull's width and depth with bulk added, which keeps the shell
    // outside it. Uses whatever paint is current.
    mesh.Loft({Drooping(Slice(1.728f, 0.088f + bulk, 0.1f + bulk, FaceZ + bulk), napeHeight),
               Slice(1.76f, 0.084f + bulk, 0.1f + bulk, FaceZ + bulk),
               Slice(1.792f + bulk / 2.0f, 0.064f + bulk, 0.078f + bulk, 0.092f + bulk),
               Slice(1.802f + bulk, 0.03f, 0.04f, 0.052f)});
}

void AddHair(MeshBuilder& mesh, const Appearance& look)
{
    mesh.Paint(look.Hair);
    if (look.Cut == Haircut::Bob) {
        AddScalp(mesh, 1.62f, 0.012f);
        mesh.Loft({Slice(1.555f, 0.106f, 0.074f, 0.045f), Slice(1.64f, 0.112f, 0.084f, 0.055f),
                   Slice(1.75f, 0.098f, 0.086f, 0.068f)});
    } else if (look.Cut != Haircut::Bald) {
        // The ponytail gets this scalp as well; its tail is added below.
        AddScalp(mesh, 1.615f, 0.007f);
    }
    if (look.Cut == Haircut::Ponytail) {
        mesh.Loft({Slice(1.52f, 0.008f, 0.008f, -0.125f), Slice(1.65f, 0.034f, 0.03f, -0.11f),
                   Slice(1.73f, 0.028f, 0.034f, -0.085f), Slice(1.755f, 0.014f, 0.016f, -0.08f)},
                  MeshBuilder::Ends::Closed);
    }
    if (look.Cap) {
        // A bulk of 0.016 clears the hair's 0.007 and the bob's 0.012. The cap is tested apart
        // from the haircut, so a bald head can wear one.
        AddScalp(mesh.Paint(*look.Cap), 1.7f, 0.016f);
        // The peak reaches 0.205, well ahead of the face at 0.112, and its back is buried in the
        // head. Smoothing stays off afterwards, which is harmless only while hair comes last.
        mesh.Smooth(false)
            .Paint(Shade(*look.Cap, 0.8f))
            .Loft({Slice(1.722f, 0.085f, 0.07f, 0.205f), Slice(1.734f, 0.085f, 0.07f, 0.2f)});
    }
}

} // namespace

MeshBuilder BuildHead(const Appearance& look)
{
    MeshBuilder mesh;
    // Bound before anything is added, so all the parts follow the head joint.
    AddSkull(mesh.Bind(Head).Smooth(true), look);
    AddFace(mesh.Smooth(false), look);
    AddHair(mesh.Smooth(true), look);
    return mesh;
}

} // namespace Quarro::Sandbox::People
