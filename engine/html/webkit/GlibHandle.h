#pragma once

#include <glib-object.h>

#include <memory>

namespace Quarro {

template <auto Release>
struct ReleaseWith {
    template <typename T>
    void operator()(T* handle) const
    {
        Release(handle);
    }
};

/// Owns a handle of GLib or WebKit, by default one reference to an object.
template <typename T, auto Release = g_object_unref>
using GlibHandle = std::unique_ptr<T, ReleaseWith<Release>>;

using GlibText = GlibHandle<char, g_free>;
using GlibError = GlibHandle<GError, g_error_free>;

template <auto Method>
struct SignalCallback;

template <typename Result, typename Receiver, typename... Arguments, Result (Receiver::*Method)(Arguments...)>
struct SignalCallback<Method> {
    static Result Call(void* /*source*/, Arguments... arguments, void* receiver)
    {
        return (static_cast<Receiver*>(receiver)->*Method)(arguments...);
    }
};

/// Has a signal of `source` call a member function of `receiver` with the signal's own arguments.
template <auto Method>
void Connect(void* source, const char* signal, void* receiver)
{
    g_signal_connect(source, signal, G_CALLBACK(SignalCallback<Method>::Call), receiver);
}

} // namespace Quarro
