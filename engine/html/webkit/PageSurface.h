#pragma once

#include "engine/html/HtmlFrame.h"

#include <chrono>

struct wpe_fdo_shm_exported_buffer;
struct wpe_view_backend;
struct wpe_view_backend_exportable_fdo;

namespace Quarro {

/// Where the page's process paints: shared memory, copied out picture by picture. It needs no display.
class PageSurface {
public:
    PageSurface(int width, int height, float frameSeconds);
    ~PageSurface();
    PageSurface(const PageSurface&) = delete;
    PageSurface& operator=(const PageSurface&) = delete;

    wpe_view_backend* Backend() const;
    const HtmlFrame& Frame() const { return m_Frame; }

    /// The page neither paints nor runs its animation callbacks until it is told that its last picture was shown.
    void AllowNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    void Take(wpe_fdo_shm_exported_buffer* exported);

    wpe_view_backend_exportable_fdo* m_Exportable = nullptr;
    HtmlFrame m_Frame;
    std::chrono::duration<float> m_FrameInterval;
    Clock::time_point m_LastAllowed;
    bool m_PageIsWaiting = false;
};

} // namespace Quarro
