#pragma once

#include "sandbox/content/kit/FileBytes.h"
#include "sandbox/content/kit/Sound.h"

#include <span>

namespace Quarro::Sandbox {

/// Mono samples as a sound file, the same bytes every time. Throws when the encoder refuses.
FileBytes EncodeSoundFile(std::span<const float> samples, int sampleRate, SoundFormat format);

} // namespace Quarro::Sandbox
