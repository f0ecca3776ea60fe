/*
 * Receives the pictures that the page's process paints into shared memory and keeps a copy of the
 * latest one. The library calls Take for each picture, which copies it, gives the buffer back and
 * notes that the page now waits. AllowNextFrame, called regularly, then lets the page paint again,
 * but no sooner than the frame interval permits.
 */
#include "engine/html/webkit/PageSurface.h"

#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>

#include <cstring>
#include <stdexcept>

namespace Quarro {
namespace {

constexpr std::size_t BytesPerPixel = 4;

void StartBackend()
{
    // Runs once per process and keeps the result, so after a failure every later call throws too.
    static const bool started = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
    if (!started)
        throw std::runtime_error("The browser engine that shows the interface could not be started.");
}

void CopyPixels(wl_shm_buffer* buffer, HtmlFrame& frame)
{
    const auto stride = static_cast<std::size_t>(wl_shm_buffer_get_stride(buffer));
    const std::size_t rowBytes = static_cast<std::size_t>(wl_shm_buffer_get_width(buffer)) * BytesPerPixel;
    // Such a buffer is skipped before anything is written, so the last picture and its revision
    // stay as they were.
    if (rowBytes > stride)
        return;

    frame.Width = wl_shm_buffer_get_width(buffer);
    frame.Height = wl_shm_buffer_get_height(buffer);
    const auto rows = static_cast<std::size_t>(frame.Height);
    frame.Pixels.resize(rowBytes * rows);
    ++frame.Revision;

    // Between begin and end, libwayland guards the read against a client that shrinks its memory
    // pool. Rows are packed on the way: at 100 pixels and a stride of 448, row 1 moves from byte
    // 448 to byte 400.
    wl_shm_buffer_begin_access(buffer);
    const auto* const source = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(buffer));
    for (std::size_t row = 0; row < rows; ++row)
        std::memcpy(frame.Pixels.data() + row * rowBytes, source + row * stride, rowBytes);
    wl_shm_buffer_end_access(buffer);
}

} // namespace

PageSurface::PageSurface(int width, int height, float frameSeconds) : m_FrameInterval(frameSeconds)
{
    // Static, because the library is given its address and calls through it long after the
    // constructor has returned.
    static constexpr wpe_view_backend_exportable_fdo_client Client{
        .export_shm_buffer = [](void* surface, wpe_fdo_shm_exported_buffer* exported) {
            static_cast<PageSurface*>(surface)->Take(exported);
        }};

    StartBackend();
    m_Exportable = wpe_view_backend_exportable_fdo_create(&Client, this, static_cast<std::uint32_t>(width),
                                                          static_cast<std::uint32_t>(height));
}

PageSurface::~PageSurface()
{
    wpe_view_backend_exportable_fdo_destroy(m_Exportable);
}

wpe_view_backend* PageSurface::Backend() const
{
    return wpe_view_backend_exportable_fdo_get_view_backend(m_Exportable);
}

void PageSurface::AllowNextFrame()
{
    const Clock::time_point now = Clock::now();
    // With an interval of 0.1 seconds, a picture that comes 40 ms after the last permission waits
    // for the first call at 100 ms or later.
    if (!m_PageIsWaiting || now - m_LastAllowed < m_FrameInterval)
        return;
    m_PageIsWaiting = false;
    m_LastAllowed = now;
    wpe_view_backend_exportable_fdo_dispatch_frame_complete(m_Exportable);
}

void PageSurface::Take(wpe_fdo_shm_exported_buffer* exported)
{
    CopyPixels(wpe_fdo_shm_exported_buffer_get_shm_buffer(exported), m_Frame);
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(m_Exportable, exported);
    // Set even when the copy was skipped, or the page would wait for ever for its next frame.
    m_PageIsWaiting = true;
}

} // namespace Quarro
