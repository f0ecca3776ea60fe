#pragma once

#include "client/interface/pointer/PagePointers.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Quarro {

/// The page lies over the whole picture and hears every finger and click first. This takes what it passes on: raw
/// touches and mouse actions, pinches, taps on the game and waypoints. Add it after `WebViewSystem` has its view.
class PageGestures final : public Component {
public:
    const PagePointers& Pointers() const { return m_Pointers; }

    void OnCreate() override;

private:
    void RegisterBindings();
    void BindPointers(PointerPhase phase, const char* touchEvent, const char* mouseEvent);

    PagePointers m_Pointers;
    Subscription m_PagesReady;
};

} // namespace Quarro
