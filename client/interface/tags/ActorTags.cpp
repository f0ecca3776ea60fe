/*
 * Places an actor's tag each frame in two steps. The late update measures the head against the
 * camera, keeps the result in `m_Sighting` and asks `TagSightLines` for a ray; the answer comes
 * back through `OnSightLine`, which shows and moves the tag or hides it. The setters mostly store
 * values or style the element, and bars and bubble are brought up to date only when the line is
 * clear. The element is borrowed from `TagPool` for the life of the component, so whatever a
 * previous actor left on it has to be reset.
 */
#include "client/interface/tags/ActorTags.h"

#include "client/interface/camera/MainCamera.h"
#include "client/interface/tags/TagPool.h"
#include "client/interface/tags/TagSightLines.h"
#include "client/interface/ui/UI.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiDocument.h"

namespace Quarro {

namespace {

constexpr float HeightAboveHead = 0.4f;
/// Any nearer to the camera, a tag would be in the way.
constexpr float NearestDepth = 1.0f;

constexpr const char* MicrophoneAddress = "Assets/Textures/Common/HUD/Microphone.png";
constexpr double VoiceLingerSeconds = 0.5;
constexpr float VoicePollSeconds = 0.1f;

UiLength BarWidth(float value)
{
    // 150 gives 100 and -5 gives 0. NaN fails the comparison, so it gives 0 too.
    return UiLength::Percent(value > 0.0f ? std::min(value, 100.0f) : 0.0f);
}

float DistanceToCameraTarget(const Vec3& point)
{
    return glm::distance(point, MainCamera::Get().TargetPosition());
}

} // namespace

void ActorTags::SystemInitialize()
{
    // Both must exist before the first tag: its `OnCreate` takes an element from the pool, and its
    // `OnEnable` joins the sight lines.
    UI::Transform().AddComponent<TagPool>();
    UI::Transform().AddComponent<TagSightLines>();
}

void ActorTags::SetNickName(std::string text)
{
    if (!m_NickName)
        return;
    m_NickName->SetText(std::move(text));
    m_NickName->SetDisplayed(true);
}

void ActorTags::SetNameColor(const Color& color)
{
    if (m_NickName)
        m_NickName->Look.TextColor = color;
}

void ActorTags::SetHead(SceneObject* head)
{
    // Every record of the actor's health names the head again, and in a crowd the walk up from it reads cold objects.
    const Handle<SceneObject> named = head;
    if (named.Id() == m_Head.Id())
        return;
    m_Head = named;
    // `TagSightLines` reads this to decide whether its jobs may work out the head's pose. The
    // tag's own object does not count as a head below it.
    m_OwnsHead = head && head != &Object() && head->IsUnder(Object());
}

void ActorTags::SetBars(float health, float armour)
{
    m_HealthPercent = health;
    m_ArmourPercent = armour;
}

void ActorTags::SetBubbleText(std::string message, const Color& color, float drawDistance, int durationMilliseconds)
{
    if (!m_BubbleText)
        return;
    m_BubbleText->SetText(std::move(message));
    m_BubbleText->Look.TextColor = color;
    m_BubbleTextDrawDistance = drawDistance;
    // 2500 ms become 2.5 s. A new message replaces whatever time the old one had left.
    m_BubbleTextDuration = static_cast<float>(durationMilliseconds) / 1000.0f;
}

void ActorTags::DrawVoiceChatIcon()
{
    // Each call moves the deadline on. A valid handle means that the routine is already loading or
    // showing the icon, so no second one starts.
    m_LastVoiceChatActive = Time::UnscaledNow();
    if (m_VoiceChat && !m_VoiceChatIcon.IsValid())
        Start(ShowVoiceChatIcon());
}

void ActorTags::HideVoiceChatIcon()
{
    // Stopped before the handle is released, so that a routine still waiting for the texture
    // cannot show the icon afterwards.
    StopRoutines();
    m_VoiceChatIcon.Release();
    m_VoiceChat->SetDisplayed(false);
    m_VoiceChat->Image.reset();
}

void ActorTags::OnCreate()
{
    m_VisualElement = TagPool::Get().Take();
    m_Box = &Element().Descendant("Box");
    m_NickName = &Element().Descendant("NickName");
    // Both bars have a child called "Progress", so the search goes through the bar's own name
    // first.
    m_Health = &Element().Descendant("Health").Descendant("Progress");
    m_Armour = &Element().Descendant("Armour").Descendant("Progress");
    m_VoiceChat = &Element().Descendant("Voice");
    m_BubbleText = &Element().Descendant("BubbleText");
    // A pooled element may still carry the name of its last actor.
    m_NickName->SetDisplayed(false);
}

void ActorTags::OnEnable()
{
    TagSightLines::Get().Watch(*this);
}

void ActorTags::OnLateUpdate()
{
    // The sight line alone is cast later, in one batch with all the others; everything else is measured now.
    m_Sighting = Sight();
    if (m_Sighting)
        AskSightLine();
    else
        Element().SetDisplayed(false);
}

void ActorTags::OnSightLine(bool isBlocked)
{
    // Taking the value out ends the wait, so `IsAwaitingSightLine` turns false. It must hold a
    // value here, which `TagSightLines` checks before it calls.
    const Sighting sighting = *std::exchange(m_Sighting, std::nullopt);
    Element().SetDisplayed(!isBlocked);
    if (isBlocked)
        return;

    // The box is measured last, so that it is centred also in the frame in which a bubble widens it.
    ShowBars();
    ShowBubble(sighting.IsBubbleInReach);
    // The point is the middle of the tag's foot: at x = 400, a box 100 wide starts at 350.
    Element().Transform.Translation = sighting.DocumentPoint - Vec2(m_Box->Size().x * 0.5f, 0.0f);
}

void ActorTags::OnDisable()
{
    m_Watching.Leave();
    // Without a sighting, a ray already asked for this frame is dropped before the cast, and no
    // answer can show the disabled tag again.
    m_Sighting.reset();
    if (m_VisualElement)
        Element().SetDisplayed(false);
}

void ActorTags::OnDestroy()
{
    // At exit the layer may go first.
    if (!m_VisualElement || !TagPool::Find())
        return;
    // The microphone must be off before the element goes back, as `OnCreate` resets only the name.
    HideVoiceChatIcon();
    TagPool::Get().Return(std::move(m_VisualElement));
}

const SceneObject* ActorTags::HeadToMeasure() const
{
    return m_Visible && UI::DrawLabelStatus() ? m_Head.Get() : nullptr;
}

std::optional<Vec3> ActorTags::FindTagPoint() const
{
    const SceneObject* head = HeadToMeasure();
    if (!head)
        return std::nullopt;
    // Written as a negated "less than" so that a NaN distance also counts as too far. Exactly 30
    // is too far as well.
    if (!(DistanceToCameraTarget(head->Position()) < DrawDistance))
        return std::nullopt;
    return head->Position() + Axis::Up * HeightAboveHead;
}

std::optional<ActorTags::Sighting> ActorTags::Sight() const
{
    const std::optional<Vec3> point = FindTagPoint();
    if (!point)
        return std::nullopt;
    const Vec3 viewport = MainCamera::Get().RenderCamera().WorldToViewportPoint(*point);
    if (!(viewport.z >= NearestDepth))
        return std::nullopt;
    return Sighting{.DocumentPoint = UiDocument::FromViewport(viewport),
                    .IsBubbleInReach = DistanceToCameraTarget(*point) < m_BubbleTextDrawDistance};
}

void ActorTags::AskSightLine()
{
    // The ray ends at the head, not at the raised point where the tag stands. `Sight` has just
    // found the head, so it is not null here.
    TagSightLines::Get().Ask(*this, MainCamera::Get().Object().Position(), m_Head->Position());
}

void ActorTags::ShowBars()
{
    m_Health->SetWidth(BarWidth(m_HealthPercent));
    m_Armour->SetWidth(BarWidth(m_ArmourPercent));
    // The parent is the whole bar with its plate; hiding only the progress would leave an empty
    // bar. Health keeps its bar even at 0.
    m_Armour->Parent()->SetDisplayed(m_ArmourPercent > 0.0f);
}

void ActorTags::ShowBubble(bool isInReach)
{
    m_BubbleText->SetDisplayed(m_BubbleTextDuration > 0.0f && isInReach);
    // With 0.01 s left, a frame of 0.016 s still shows the bubble and leaves -0.006, which hides
    // it in the next one.
    if (m_BubbleText->IsDisplayed())
        m_BubbleTextDuration -= Time::Delta();
}

Routine ActorTags::ShowVoiceChatIcon()
{
    m_VoiceChatIcon = Assets::Load<Texture>(MicrophoneAddress);
    const std::shared_ptr<Texture> image = co_await m_VoiceChatIcon.Loaded();
    m_VoiceChat->Image = image;
    m_VoiceChat->SetDisplayed(true);

    // The deadline is read afresh on each pass, so calls made meanwhile keep the icon up. After a
    // last call at 10.0 it goes at the first poll from 10.5 on, about 10.6 at the latest.
    while (Time::UnscaledNow() < m_LastVoiceChatActive + VoiceLingerSeconds)
        co_await Wait::RealSeconds(VoicePollSeconds);
    HideVoiceChatIcon();
}

} // namespace Quarro
