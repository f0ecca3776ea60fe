#pragma once

#include "sandbox/content/town/Piece.h"

/// Street furniture and other small things.
namespace Quarro::Sandbox {

/// These add to a larger piece; at yaw 0 a sitter looks towards -z.
void AddBench(Piece& piece, Vec3 foot, float yaw);
void AddBin(Piece& piece, Vec3 foot);
void AddFlowerBed(Piece& piece, Vec3 center, Vec2 size);
void AddParasol(MeshBuilder& mesh, Vec3 foot, Color color);
/// Pennants on a sagging line.
void AddBunting(MeshBuilder& mesh, Vec3 from, Vec3 to);

/// Its arm reaches over the street, towards -z.
Piece StreetLamp();
/// A post with two globes, for squares and promenades.
Piece GlobeLamp();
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
