#pragma once

#include "sandbox/content/town/MapPiece.h"

/// Street furniture and other small things.
namespace Quarro::Sandbox {

/// These add to a larger piece; at yaw 0 a sitter looks towards -z.
void AddBench(MapPiece& piece, Vec3 foot, float yaw);
void AddBin(MapPiece& piece, Vec3 foot);
void AddFlowerBed(MapPiece& piece, Vec3 center, Vec2 size);
void AddParasol(MeshBuilder& mesh, Vec3 foot, Color color);

/// Its arm reaches over the street, towards -z.
MapPiece StreetLamp();
/// A post with two globes, for squares and promenades.
MapPiece GlobeLamp();
/// Hangs 2 m below its origin, with a lamp inside.
MapPiece Lantern();
/// Pennants and small bulbs on a line that sags over 24 m, from 5 m up.
MapPiece Bunting();
MapPiece Fountain();
MapPiece MarketStall(int variant);
/// Tables, chairs and parasols along 14 m.
MapPiece CafeTables(int variant);
/// A stack of shipping containers, 12 m long.
MapPiece Containers(int variant);
MapPiece Boulder();
/// A 1 m cube.
MapPiece Crate();

} // namespace Quarro::Sandbox
