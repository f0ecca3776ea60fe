#pragma once

#include "client/interface/gizmo/EditObjectControls.h"
#include "client/world/editing/AxisDrag.h"
#include "client/world/editing/EditReports.h"
#include "client/world/editing/EditorInput.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quarro {

/// An edit in progress, on the scene object of a server's map object or of something attached to the local player.
/// It shows the gizmo and the page's panel, turns drags into a new pose, and reports that to the server.
class EditObject final : public Component {
public:
    /// Raised once, however the edit ends.
    Event<> OnEnded;

    /// `playerObject` is the server's, and is only sent back.
    void SetMapObject(std::uint16_t id, bool playerObject);

    /// A button of the page's panel: "save", "cancel", "move", "rotate" or "scale".
    void ProcessAction(std::string_view action);
    /// Reports the pose as it is now, also for `Cancel`, and ends.
    void FinishEdit(EditResponseType responseType);
    /// Ends at once, without a word to the server, so that another edit may begin in the same frame.
    void Stop();

    const EditObjectControls& Gizmo() const { return m_UI; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct MapObject {
        std::uint16_t ID;
        bool IsPlayerObject;
    };

    bool IsObjectAttached() const;
    void SendEditObject(EditResponseType type) const;
    void SendDueUpdate();
    void StyleButtons();
    ControlType ButtonAt(const Vec2& screenPosition) const;

    void OnPointerDown(const Vec2& position);
    void OnPointerMove(const Vec2& position);
    void OnPointerUp();

    /// Kept from one edit to the next.
    static inline AxisMoveMode s_MoveMode = AxisMoveMode::Movement;

    std::optional<MapObject> m_MapObject;
    EditObjectControls m_UI;
    std::optional<EditorInput> m_Input;
    ControlType m_SelectedControl = ControlType::None;
    std::optional<AxisDrag> m_Drag;
    /// In real seconds.
    std::optional<double> m_UpdateDueAt;
    Subscriptions m_Subscriptions;
};

} // namespace Quarro
