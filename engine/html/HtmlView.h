#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/html/HtmlFrame.h"
#include "engine/html/PageEvent.h"
#include "engine/platform/DeviceEvent.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quarro {

struct HtmlViewOptions {
    int Width = 1280;
    int Height = 720;
    /// Where the page's `localStorage` lasts from run to run.
    std::filesystem::path StorageFolder;
    /// The shortest time between two pictures of the page. Painting is dear, so slow it down when nobody looks.
    float FrameSeconds = 0.0f;
};

/// A transparent web page as large as the window, and the game's end of the bridge to it (`window.quarro`).
///
/// The page runs in a process of its own: scripts and events keep their order, but take a frame or two to arrive.
/// Whatever the page sends is untrusted. Main thread only; every event is raised inside `Update`.
class HtmlView : public Service<HtmlView> {
public:
    /// Starts the browser. Throws `std::runtime_error` with a sentence for the player when it cannot.
    static std::unique_ptr<HtmlView> Create(const HtmlViewOptions& options);
    virtual ~HtmlView() = default;

    /// The address of a file of a local host.
    static std::string LocalAddress(std::string_view host, std::string_view path);

    /// A new page is there, with no bindings, and has not raised any event yet.
    Event<> OnReadyForBindings;
    Event<> OnLoaded;
    Event<const std::string& /*address*/, const std::string& /*error*/> OnLoadFailed;
    /// A text field of the page took the focus (true), or lost it to something that is none (false).
    Event<bool> OnTextInputFocusChanged;
    /// The page's process has died. Nothing will come of this view any more.
    Event<const std::string& /*reason*/> OnCrashed;

    /// Serves the files inside `folder`, and no others, as that local host.
    virtual void MapHost(std::string host, std::filesystem::path folder) = 0;
    /// Until the new page is ready, scripts still run in the old one.
    virtual void Load(const std::string& address) = 0;
    /// Runs statements in the page. A failure is logged as a warning.
    virtual void Execute(std::string_view script) = 0;
    virtual void SendInput(const DeviceEvent& event) = 0;
    /// Delivers what the page has sent and lets it paint again. Call it once before each frame.
    virtual void Update() = 0;
    virtual const HtmlFrame& Frame() const = 0;

    /// Raises an event in the page; `arguments` comes from `Script::Arguments`.
    void Trigger(std::string_view name, std::string_view arguments);
    /// Sets the attribute `data-<name>` of the page's root element.
    void SetMediaFeature(std::string_view name, std::string_view value);

    /// The binding ends with the current page. Handlers of one event run in the order they were bound.
    PageBinding Bind(std::string name, PageEventHandler handler);
    /// Harmless for a binding that has ended, and from inside its own handler.
    void Unbind(PageBinding binding);

protected:
    HtmlView() = default;

    /// Takes one message of the bridge script: a JSON array that begins with the message's kind.
    void Receive(std::string_view message);

    struct Binding {
        std::string Name;
        PageEventHandler Handler;
    };

    const std::map<PageBinding, Binding>& Bindings() const { return m_Bindings; }

private:
    void BeginPage();
    void Dispatch(const std::string& name, std::span<const PageValue> arguments);
    void SetTextInputFocused(bool focused);

    std::map<PageBinding, Binding> m_Bindings;
    std::uint64_t m_LastBinding = 0;
    bool m_TextInputFocused = false;
};

} // namespace Quarro
