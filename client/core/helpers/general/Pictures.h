#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ray.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

class Camera;
class Texture;

/// Pixel rows count from the bottom here. Main thread only.
namespace F {

inline constexpr Color OrangeColor{1.0f, 117.5f / 255.0f, 2.0f / 255.0f, 1.0f};

/// True on phones.
#if defined(__ANDROID__)
inline constexpr bool ScreenHasHighDensity = true;
#else
inline constexpr bool ScreenHasHighDensity = false;
#endif

std::shared_ptr<Texture> CreateTexture(int width, int height, const Color& color);
Vec2 GetSize(const Texture& texture);

/// These take their glyphs from the picture at the address "chipfont": one row that starts with '0'. They throw when
/// the resources have none.
std::vector<Color> WriteLetterToTexture(char letter, int fontWidth, int fontHeight);
void WriteTextToTexture(std::string_view text, Texture& texture, int fontWidth, int fontHeight);
/// A text that has been drawn before gives the same texture again.
std::shared_ptr<Texture> TextToTexture(const std::string& text, int fontWidth, int fontHeight);

Ray GetRayFromCenter(const Camera& camera);
Camera* FindMainCameraEvenIfDisabled();

} // namespace F
} // namespace Quarro
