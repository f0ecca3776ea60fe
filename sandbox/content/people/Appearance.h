#pragma once

#include "engine/base/Color.h"

#include <optional>

namespace Quarro::Sandbox::People {

enum class Figure { Man, Woman, Stout };
enum class Haircut { Short, Bob, Ponytail, Bald };
enum class Legwear { Trousers, Shorts, Skirt };

/// What tells one ped from another. All share one skeleton, so every clip fits them all.
struct Appearance {
    Figure Build = Figure::Man;
    Color Skin;
    Color Hair;
    Haircut Cut = Haircut::Short;
    bool HasBeard = false;
    std::optional<Color> Cap{};

    Color Top;
    bool HasLongSleeves = false;
    /// Shows down the front, which makes the top an open jacket.
    std::optional<Color> Shirt{};
    Color Bottom;
    Legwear Legs = Legwear::Trousers;
    Color Shoes;
};

} // namespace Quarro::Sandbox::People
