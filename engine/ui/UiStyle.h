#pragma once

#include "engine/base/Color.h"

#include <cstdint>

namespace Quarro {

/// A width or a height.
struct UiLength {
    enum class Unit : std::uint8_t { Auto, Pixels, Percent };

    static constexpr UiLength Pixels(float pixels) { return {Unit::Pixels, pixels}; }
    /// Of the room inside the parent.
    static constexpr UiLength Percent(float percent) { return {Unit::Percent, percent}; }

    bool operator==(const UiLength&) const = default;

    /// `Auto` is as much as the content needs.
    Unit Kind = Unit::Auto;
    float Value = 0.0f;
};

enum class UiAlign : std::uint8_t { Start, Center, End };

/// Where an element goes and how large it is. Lengths are UI pixels.
struct UiLayout {
    /// An absolute element lies at `Offset` from its parent's top left corner and takes no room. The others form a
    /// column inside their parent.
    bool IsAbsolute = false;
    Vec2 Offset;
    UiLength Width;
    UiLength Height;

    /// Where its text and its column of children lie in it: across, and from top to bottom. They may overflow it.
    UiAlign Align = UiAlign::Start;
    UiAlign Justify = UiAlign::Start;
    Vec2 Padding;
    /// Between two children.
    float Gap = 0.0f;

    float FontSize = 20.0f;
    bool IsBold = false;
    /// Longer lines are broken; with 0, only a line feed ends a line.
    float WrapWidth = 0.0f;

    bool operator==(const UiLayout&) const = default;
};

/// How an element is painted. Changing it costs no layout.
struct UiLook {
    Color Background = Colors::Clear;
    float CornerRadius = 0.0f;
    Color TextColor = Colors::White;
    /// A dark rim that keeps the text legible over any scene.
    bool HasTextOutline = false;
    /// Its children show only inside its rectangle.
    bool IsMask = false;
    /// An invisible element keeps its room; it and everything in it are neither painted nor picked.
    bool IsVisible = true;
};

/// Moves an element and everything in it after layout. It scales and turns about its centre; text stays upright.
struct UiTransform {
    Vec2 Translation;
    float Scale = 1.0f;
    /// Degrees clockwise.
    float Rotation = 0.0f;
};

} // namespace Quarro
