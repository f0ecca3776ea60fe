#pragma once

#include "sandbox/content/town/Piece.h"

/// Street furniture and other small things.
namespace Quarro::Sandbox {

/// These add to a larger piece; at yaw 0 a sitter looks towards -z.
void AddBench(Piece& piece, Vec3 foot, float yaw);
void AddBin(Piece& piece, Vec3 foot);
void AddFlowerBed(Piece& piece, Vec3 center, Vec2 size);
void AddParasol(MeshBuilder& mesh, Vec3 foot, Color color);

/// Its arm reaches over the street, towards -z.
Piece StreetLamp();
/// A post with two globes, for squares and promenades.
Piece GlobeLamp();
/// Hangs 2 m below its origin, with a lamp inside.
Piece Lantern();
/// Pennants and small bulbs on a line that sags over 24 m, from 5 m up.
Piece Bunting();
Piece Fountain();
Piece MarketStall(int variant);
/// Tables, chairs and parasols along 14 m.
Piece CafeTables(int variant);
/// A stack of shipping containers, 12 m long.
Piece Containers(int variant);
Piece Boulder();
/// A 1 m cube.
Piece Crate();

} // namespace Quarro::Sandbox
