/*
 * Encodes a texture as PNG in memory through stb_image_write and hands the bytes on for writing.
 */
#include "engine/render/Png.h"

#include "engine/assets/Texture.h"
#include "engine/base/Files.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace Quarro::Png {

std::string Encode(const Texture& picture)
{
    std::string file;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    };
    // The empty check comes first, since stb reads through the pointer. The stride of 0 means
    // tightly packed rows.
    if (picture.Pixels.empty() || !stbi_write_png_to_func(append, &file, picture.Width, picture.Height,
                                                          Texture::BytesPerPixel, picture.Pixels.data(), 0))
        throw std::runtime_error("The picture could not be encoded.");
    return file;
}

void Write(const std::filesystem::path& file, const Texture& picture)
{
    // Encoding finishes before the file is touched, so a failure there leaves an existing file as
    // it was.
    Files::Write(file, Encode(picture));
}

} // namespace Quarro::Png
