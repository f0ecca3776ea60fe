#include "client/interface/pointer/PageGestures.h"

#include "client/interface/page/WebViewSystem.h"

namespace Quarro {

void PageGestures::OnCreate()
{
    m_PagesReady = WebViewSystem::ReadyForBindings([this] { RegisterBindings(); });
}

void PageGestures::RegisterBindings()
{
    BindPointers(PointerPhase::Down, "TouchStart", "MouseDown");
    BindPointers(PointerPhase::Up, "TouchEnd", "MouseUp");
    BindPointers(PointerPhase::Move, "TouchMove", "MouseMove");
}

void PageGestures::BindPointers(PointerPhase phase, const char* touchEvent, const char* mouseEvent)
{
    WebViewSystem::RegisterForEvent(touchEvent, [this, phase](int id, float x, float y, const std::string& target) {
        m_Pointers.OnTouchEvent(phase, id, {x, y}, target);
    });
    WebViewSystem::RegisterForEvent(mouseEvent, [this, phase](int button, float x, float y, const std::string& target) {
        m_Pointers.OnMouseEvent(phase, button, {x, y}, target);
    });
}

} // namespace Quarro
