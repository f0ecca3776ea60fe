#pragma once

#include "sandbox/content/town/MapPiece.h"

/// Buildings that stand by themselves, centred on their plot. Every variant differs.
namespace Quarro::Sandbox {

/// A detached house with its hedged garden, on a plot of this size.
inline constexpr float VillaPlot = 30.6f;
MapPiece Villa(int variant);

/// An office or apartment tower over a floor of shops.
MapPiece Tower(int variant);

/// Three gabled sheds side by side.
MapPiece Warehouse(int variant);

} // namespace Quarro::Sandbox
