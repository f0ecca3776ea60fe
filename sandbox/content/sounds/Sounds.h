#pragma once

#include "engine/base/Json.h"
#include "sandbox/content/kit/Sound.h"

#include <string_view>

namespace Quarro::Sandbox {

class ContentSet;

/// The engines' loops and mixers, and the tyres' sounds.
void AddDrivingSounds(ContentSet& content);
/// A vehicle definition's "engineSounds", by the vehicle's name; null for one without a wheeled engine.
Json EngineSoundsOf(std::string_view vehicle);

/// The clicks and chimes that the page plays.
void AddPageSounds(ContentSet& content);

/// Eight bars of a music box, which repeat without a seam.
Sound MusicBoxTune();

} // namespace Quarro::Sandbox
