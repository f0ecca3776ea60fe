// Linked into every program of a sanitizer build, so that it behaves alike however it is started.
// Only other people's libraries are excused, by name.

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// What these keep until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libWPEWebKit\n"
           "leak:libWPEBackend\n"
           "leak:libdbus-1\n"
           "leak:libEGL_mesa\n"
           "leak:swrast_dri\n";
}

/// These are not instrumented, so the sanitizer sees their threads but not how they synchronise.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libWPEWebKit\n"
           "called_from_lib:libglib-2.0\n"
           "called_from_lib:libgobject-2.0\n"
           "called_from_lib:libgio-2.0\n"
           "called_from_lib:swrast_dri\n"
           "called_from_lib:libopenal\n"
           // The sound server's client, under the audio library. All its connections take packets from one free
           // list, passed between threads with atomics of its own, so a packet reused by another reads as a race.
           "called_from_lib:libpulse.so\n"
           "called_from_lib:libpulsecommon\n"
           // It sets the time zone, under a lock inside the C library.
           "race:libzip.so\n";
}

/// Libraries stay loaded. What a graphics driver holds in its globals would read as a nameless leak once it was gone.
extern "C" int dlclose(void*)
{
    return 0;
}
