#pragma once

#include "sandbox/content/kit/Dice.h"
#include "sandbox/content/kit/MeshBuilder.h"

#include <functional>
#include <vector>

/// Forms that recur all over the town. Those that take no colour use the pen's.
namespace Quarro::Sandbox::Shapes {

/// The middles of `count` equal parts of a span.
std::vector<float> Spread(float from, float to, int count);

/// A point of the level circle round the origin, `yaw` degrees clockwise from north.
Vec3 Around(float yaw, float radius, float height = 0.0f);

/// Draws the same thing `count` times, turned evenly about the vertical.
void Radially(MeshBuilder& mesh, int count, const std::function<void()>& draw);

/// Walls that darken towards the ground, as if less of the sky reached them there.
void Walls(MeshBuilder& mesh, Vec3 min, Vec3 max, Color color);

/// A roof over a rectangle of `size`, with its ridge along x and gables of the wall's colour.
void GableRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, float rise, Color roof, Color wall);
/// A roof that slopes on all four sides.
void HipRoof(MeshBuilder& mesh, Vec3 base, Vec2 size, float rise, Color roof);

/// The outline of a round-headed opening in the plane of x and y, standing on `foot`.
Ring Arch(Vec3 foot, float width, float height);

/// Steps that rise towards +z from the middle of their foot.
void Stairs(MeshBuilder& mesh, Vec3 foot, float width, int steps);

/// A stone railing, 1 m high.
void Balustrade(MeshBuilder& mesh, Vec3 from, Vec3 to);

/// Slabs of about `slab` metres between two (x, z) corners, each a shade of its own.
void Paving(MeshBuilder& mesh, Vec2 min, Vec2 max, float height, float slab, Color color);

/// A level ring, or part of one, in `segments` slabs that alternate between two colours.
void Circle(MeshBuilder& mesh, float inner, float outer, float height, int segments, Color even, Color odd);

/// A lumpy ball of leaves, lighter on top.
void Foliage(MeshBuilder& mesh, Vec3 center, Vec3 radii, Color color, Dice& dice);

} // namespace Quarro::Sandbox::Shapes
