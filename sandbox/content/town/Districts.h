#pragma once

/// Each of these lays out one part of the town.
namespace Quarro::Sandbox {

class Site;

/// Every street of the grid, and every block with what stands on it.
void BuildGrid(Site& site);
/// These two measure from the centre of their block, at street and at pavement height.
void BuildSquare(Site& site);
void BuildPark(Site& site);
void BuildHarbour(Site& site);
void BuildAirfield(Site& site);
/// The land around the blocks, with the hill, its road and the woods.
void BuildCountryside(Site& site);

} // namespace Quarro::Sandbox
