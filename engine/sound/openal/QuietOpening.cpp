#include "engine/sound/openal/QuietOpening.h"

#include <alsa/asoundlib.h>

namespace Quarro::OpenAL {
namespace {

void Discard(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...)
{}

} // namespace

QuietOpening::QuietOpening()
{
    snd_lib_error_set_handler(&Discard);
}

QuietOpening::~QuietOpening()
{
    // Null puts back the library's own handler, so a fault while playing is still printed.
    snd_lib_error_set_handler(nullptr);
}

} // namespace Quarro::OpenAL
