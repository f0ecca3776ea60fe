#pragma once

#include "client/vehicles/looks/LicensePlateType.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quarro {
class Canvas;
class Font;
} // namespace Quarro

namespace Quarro::Vehicles {

/// How one type of licence plate looks.
struct PlateStyle {
    struct TextPlace {
        /// The middle of the text's foot, as shares of the plate's width and height from its top left.
        Vec2 Anchor;
        /// As a share of the plate's width.
        float Size = 0.0f;
    };

    static const PlateStyle& Of(LicensePlateType type);

    std::string MaterialAddress() const;
    std::string BackgroundAddress() const;
    std::string FontAddress() const;

    /// Writes a plate's texts onto a canvas of the plate's size.
    void DrawTexts(Canvas& canvas, Font& font, const CustomFeatures::LicensePlate& plate) const;

    std::string_view Background;
    std::string_view FontName;
    std::optional<TextPlace> First;
    std::optional<TextPlace> Second;
    float TextGrey = 0.0f;
};

} // namespace Quarro::Vehicles
