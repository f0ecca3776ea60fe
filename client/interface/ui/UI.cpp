/*
 * Builds the drawn layer under one object and gives static access to its parts. `OnCreate` makes
 * the document first, then the backdrop, touch controls, radar and tag services. What depends on a
 * finished load, the radar's content and the page's events, waits for the loader's signal. The
 * page's events then reach the touch controls and the label switch through `RegisterBindings`.
 */
#include "client/interface/ui/UI.h"

#include "client/core/input/DeviceInput.h"
#include "client/core/input/VirtualControlsManager.h"
#include "client/core/loading/Loader.h"
#include "client/core/page/WebViewSystem.h"
#include "client/interface/map/MiniMap.h"
#include "client/interface/tags/ActorTags.h"
#include "client/interface/ui/Backdrop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDocument.h"

namespace Quarro {

UiDocument& UI::Document()
{
    return *Get().m_Document;
}

UiElement& UI::Root()
{
    return Document().Root();
}

Font& UI::DefaultFont()
{
    return Root().TextFont();
}

SceneObject& UI::Background()
{
    return *Get().m_Background;
}

VirtualControlsManager& UI::VirtualControls()
{
    return VirtualControlsManager::Get();
}

MiniMap& UI::MiniMap()
{
    return *Get().m_MiniMap;
}

void UI::SetHudStatus(bool status)
{
    MiniMap().Object().SetActive(status);
}

void UI::OnCreate()
{
    // Comes first because the backdrop, once enabled, adds its element to `Root`, which reads
    // `m_Document`.
    m_Document = &Object().AddComponent<UiDocument>();
    // The input facade is optional: without it the layer is still built, and the touch controls
    // below get null as the object to serve.
    if (DeviceInput* input = DeviceInput::Find())
        input->SetPointerLayer(*m_Document);
    m_Background = &SceneObject::Create("Background", &Object());
    m_Background->AddComponent<Backdrop>();

    // The touch controls serve the object that carries the input facade.
    SceneObject* served = DeviceInput::Find() ? &DeviceInput::Get().Object() : nullptr;
    SceneObject::Create("Virtual Controls", &Object()).AddComponent<VirtualControlsManager>(served);

    m_MiniMap = &SceneObject::Create("MiniMap", &Object()).AddComponent<Quarro::MiniMap>();
    // Needs `m_MiniMap`, so it can only follow the line that sets it.
    SetHudStatus(false);
    // Adds the tag pool and the sight lines to this object, so an `ActorTags` can be created only
    // after this.
    ActorTags::SystemInitialize();

    m_LoadingFinished.push_back(Loader::OnLoadingFinished.Subscribe([] { MiniMap().Load(); }));
    m_LoadingFinished.push_back(Loader::OnLoadingFinished.Subscribe(RegisterBindings));
}

void UI::RegisterBindings()
{
    // The names are the contract with the page: a handler is reached only under the exact text
    // given here.
    WebViewSystem::RegisterForEvent("SetDrawLabelStatus", SetDrawLabelStatus);
    WebViewSystem::RegisterForEvent("CreateVirtualButton",
                                    [](const std::string& name) { VirtualControls().CreateButton(name); });
    WebViewSystem::RegisterForEvent("VirtualControlTouchStart",
                                    [](const std::string& name) { VirtualControls().OnTouchStart(name); });
    WebViewSystem::RegisterForEvent("VirtualControlMove", [](const std::string& name, float deltaX, float deltaY) {
        VirtualControls().OnTouchMove(name, deltaX, deltaY);
    });
    WebViewSystem::RegisterForEvent("VirtualControlTouchEnd",
                                    [](const std::string& name) { VirtualControls().OnTouchEnd(name); });
}

} // namespace Quarro
