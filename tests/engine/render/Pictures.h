#pragma once

#include "engine/assets/Texture.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"

#include <string_view>

namespace Quarro::Testing {

/// Red, green and blue, 0 to 1, at a place given as shares of the picture from its top left.
Vec3 ColorAt(const Texture& picture, const Vec2& place);
Vec3 MeanColor(const Texture& picture, const Rect& region = {0.0f, 0.0f, 1.0f, 1.0f});
float Brightness(const Vec3& color);

/// The share of pixels that visibly differ between two pictures of one size.
float ShareChanged(const Texture& before, const Texture& after);

/// Leaves it in the pictures folder as `name`.png.
void SavePicture(const Texture& picture, std::string_view name);

} // namespace Quarro::Testing
