#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// Reshapes an action's value on its way to the reader.
using InputProcessor = std::function<Vec2(Vec2)>;

/// The processors that a game adds to the built-in "ScaleVector2(x=...,y=...)", by name.
using InputProcessorTable = std::map<std::string, InputProcessor, std::less<>>;

/// Reads a list such as "DeltaTimeScale,ScaleVector2(x=0.1,y=0.1)". Throws `std::invalid_argument` on an unknown name.
std::vector<InputProcessor> ParseInputProcessors(std::string_view list, const InputProcessorTable& custom);

} // namespace Quarro
