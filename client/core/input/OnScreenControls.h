#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace Quarro {

class OnWebViewScreenControl;

/// Keeps the buttons, sticks and pads that the page has made, by control path, and passes the page's touches on to
/// them. They outlast the page that made them. Add it after `WebViewSystem` has its view.
class OnScreenControls final : public Component {
public:
    void OnCreate() override;

private:
    void RegisterBindings();
    template <class Kind>
    void BindCreation(const char* event);
    /// The handler gets the control of the event's path and its other arguments. An unknown path is ignored.
    template <class... Arguments, class Handler>
    void BindControl(const char* event, Handler handler);

    std::map<std::string, Handle<OnWebViewScreenControl>> m_Controls;
    Subscription m_PagesReady;
};

} // namespace Quarro
