#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace Quarro {

class Font;
class MiniMap;
class UiDocument;
class UiElement;
class VirtualControlsManager;

/// The root of what the game draws itself between the scene and the page: name tags, labels and the gizmo's buttons.
/// Its creation builds the whole layer under its object and shows the input facade where the layer is, so that a click
/// on it keeps the cursor. Add it after the root of the game. Main thread only.
class UI final : public Component, public Service<UI> {
public:
    /// These throw while there is no layer.
    static UiDocument& Document();
    static UiElement& Root();
    static Font& DefaultFont();
    /// The labels' objects go under this.
    static SceneObject& Transform() { return Get().Object(); }
    /// Covers the scene until a game starts.
    static SceneObject& Background();
    static VirtualControlsManager& VirtualControls();

    static Quarro::MiniMap& MiniMap();

    /// The radar hears of the player only while the HUD is on, which it is not at first.
    static void SetHudStatus(bool status);

    /// Whether name tags and labels are drawn. The page decides.
    static bool DrawLabelStatus() { return Get().m_DrawLabelStatus; }
    static void SetDrawLabelStatus(bool status) { Get().m_DrawLabelStatus = status; }

    void OnCreate() override;

private:
    static void RegisterBindings();

    Handle<UiDocument> m_Document;
    Handle<SceneObject> m_Background;
    Handle<Quarro::MiniMap> m_MiniMap;
    bool m_DrawLabelStatus = true;
    Subscriptions m_LoadingFinished;
};

} // namespace Quarro
