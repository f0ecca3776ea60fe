#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"
#include "engine/ui/OwnedElement.h"

#include <optional>
#include <string>

namespace Quarro {

/// What floats over an actor's head: a player's name, the health and armour bars, a chat bubble and a microphone. It
/// shows while the actor is near and in sight. It goes on the actor's object, and needs the `UI` layer. The actor tells
/// it what to show.
class ActorTags final : public Component {
public:
    /// From the camera's target, in metres.
    static constexpr float DrawDistance = 30.0f;

    /// For the `UI` layer, once.
    static void SystemInitialize();

    void SetVisible(bool visible) { m_Visible = visible; }
    /// Only remote players are named; until this, the tag names nobody.
    void SetNickName(std::string text);
    void SetNameColor(const Color& color);
    /// Null while the actor has no rig, and then nothing shows. In a crowd the workers work out where a head below this
    /// object is, so such a head must stay below it, and nothing in between may be another tag's: a bone of the
    /// actor's own rig, with one tag to an actor. Naming the same head again changes nothing.
    void SetHead(SceneObject* head);
    /// Percent, shown from 0 to 100.
    void SetBars(float health, float armour);
    /// The bubble's time runs only while it shows, which is within `drawDistance` metres.
    void SetBubbleText(std::string message, const Color& color, float drawDistance, int durationMilliseconds);

    /// Shows the microphone until half a second after the last call.
    void DrawVoiceChatIcon();
    void HideVoiceChatIcon();

    /// The tag in the `UI` tree.
    UiElement& Element() const { return *m_VisualElement; }

    /// Whether the sight line that this frame's late update asked for is still to be answered.
    bool IsAwaitingSightLine() const { return m_Sighting && !IsDestroyed(); }
    /// Shows the tag where its late update placed it, unless scenery stood between the camera and the head.
    void OnSightLine(bool isBlocked);

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class TagSightLines;

    /// What the late update measured, kept until the sight line is answered later in the frame.
    struct Sighting {
        /// Where the tag's foot goes in the `UI` document, in its pixels.
        Vec2 DocumentPoint{0.0f};
        bool IsBubbleInReach = false;
    };

    /// Null while nothing shows, whatever the distance.
    const SceneObject* HeadToMeasure() const;
    /// Where the tag stands in the world, unless the actor is too far.
    std::optional<Vec3> FindTagPoint() const;
    /// Where the tag would show, unless the actor is too far or the tag would be behind or too near the camera.
    std::optional<Sighting> Sight() const;
    void AskSightLine();
    void ShowBars();
    void ShowBubble(bool isInReach);
    Routine ShowVoiceChatIcon();

    bool m_Visible = true;
    Handle<SceneObject> m_Head;
    /// Whether the head lies below this object, where the sight lines may work out its pose ahead.
    bool m_OwnsHead = false;
    Roster<ActorTags>::Seat m_Watching;
    /// Set from the late update until the sight line is answered, and dropped when the tag is disabled.
    std::optional<Sighting> m_Sighting;
    float m_HealthPercent = 0.0f;
    float m_ArmourPercent = 0.0f;

    OwnedElement m_VisualElement;
    Handle<UiElement> m_Box;
    Handle<UiElement> m_NickName;
    Handle<UiElement> m_Health;
    Handle<UiElement> m_Armour;
    Handle<UiElement> m_VoiceChat;
    Handle<UiElement> m_BubbleText;

    float m_BubbleTextDrawDistance = 0.0f;
    /// Seconds left.
    float m_BubbleTextDuration = 0.0f;

    double m_LastVoiceChatActive = 0.0;
    /// Valid while the icon loads or shows.
    AssetHandle<Texture> m_VoiceChatIcon;
};

} // namespace Quarro
