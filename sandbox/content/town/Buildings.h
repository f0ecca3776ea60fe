#pragma once

#include "sandbox/content/town/Piece.h"

/// Buildings that stand by themselves, centred on their plot. Every variant differs.
namespace Quarro::Sandbox {

/// A detached house with its hedged garden, on a plot of this size.
inline constexpr float VillaPlot = 30.6f;
Piece Villa(int variant);

/// An office or apartment tower over a floor of shops.
Piece Tower(int variant);

/// Three gabled sheds side by side.
Piece Warehouse(int variant);

} // namespace Quarro::Sandbox
