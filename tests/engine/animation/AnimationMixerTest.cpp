/*
 * Plays small made-up clips through the mixer and reads the bones, the root motion and the events
 * afterwards. Holding builds clips that keep bones at a fixed x, so a blended x shows the weights
 * directly. The fixture has a main layer for the whole model and an upper one masked to the spine
 * and what hangs below it. Play and FadeOut only set a change going; poses, motion and events
 * follow when frames run.
 */
#include "engine/animation/AnimationMixer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/DirectionalBlend.h"
#include "engine/animation/LinearBlend.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quarro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Blended values build up rounding errors over many frames, so they are compared within this.
constexpr float Tolerance = 1e-3f;

AnimationTrack Slide(std::string bone, float seconds, Vec3 from, Vec3 to)
{
    AnimationTrack track;
    track.Node = std::move(bone);
    track.Translation = {{0.0f, seconds}, {from, to}};
    return track;
}

/// Holds the leg and the hand at `x`, and carries the root forwards at `speed`.
std::shared_ptr<AnimationClip> Holding(float x, float speed = 0.0f, float seconds = 1.0f, bool looping = true)
{
    // Equal first and last keys hold a bone still. The root instead covers speed * seconds in one
    // pass. The model has no bone called Tail, so every clip also has a track that finds no
    // target.
    const Vec3 place(x, 0.0f, 0.0f);
    return std::make_shared<AnimationClip>(
        AnimationClip{"",
                      seconds,
                      looping,
                      {Slide("Root", seconds, {}, Axis::Forward * speed * seconds), Slide("Leg", seconds, place, place),
                       Slide("Hand", seconds, place, place), Slide("Tail", seconds, place, place)}});
}

class AnimationMixerTest : public Testing::RuntimeFixture {
protected:
    void Run(float seconds)
    {
        constexpr float Frame = 0.05f;
        // Rounded, as a quotient such as 0.35 / 0.05 may fall just short of 7 and lose a frame
        // when cut off.
        RunFrames(Math::RoundToInt(seconds / Frame), Frame);
    }

    AnimationState::Callback Note(std::string text)
    {
        return [this, text = std::move(text)] { m_Heard.push_back(text); };
    }

    AnimationSystem m_System;
    SceneObject& m_Model = SceneObject::Create("Model");
    SceneObject& m_Root = SceneObject::Create("Root", &m_Model);
    SceneObject& m_Leg = SceneObject::Create("Leg", &m_Root);
    SceneObject& m_Hand = SceneObject::Create("Hand", &SceneObject::Create("Spine", &m_Root));
    Animator& m_Animator = m_Model.AddComponent<Animator>(m_Model);
    AnimationMixer& m_Mixer = m_Model.AddComponent<AnimationMixer>(&m_Animator);
    // Declared ahead of the layer that is given its address.
    AvatarMask m_UpperBody{{"Spine"}};
    AnimationLayer& m_Main = m_Mixer.AddLayer();
    AnimationLayer& m_Upper = m_Mixer.AddLayer(&m_UpperBody);
    std::vector<std::string> m_Heard;
};

TEST_F(AnimationMixerTest, CrossFadesAtAFixedSpeedWithoutRestarting)
{
    const ClipRef near = Holding(1.0f);
    const ClipRef far = Holding(11.0f);
    const StateRef first = m_Main.Play(near, 1.0f);
    Run(0.05f);
    EXPECT_NEAR(m_Leg.LocalPosition().x, 1.0f, Tolerance) << "the rest pose never shows";

    for (int frame = 0; frame < 6; ++frame) {
        // Asking again for the clip that is already playing must neither restart it nor its fade.
        // Six frames make 0.3 s of a 1 s fade: 1 + 0.3 * 10 = 4.
        m_Main.Play(far, 1.0f);
        Run(0.05f);
    }
    EXPECT_NEAR(m_Leg.LocalPosition().x, 4.0f, Tolerance);
    EXPECT_NEAR(m_Main.Current()->NormalizedTime(), 0.3f, Tolerance);

    // The old state is still fading out, so it is picked up again. It has only 0.3 of the weight
    // to win back, which takes 0.3 s, not a whole second. Its time never stopped: 0.05 + 0.3 +
    // 0.35 = 0.7.
    EXPECT_EQ(m_Main.Play(near, 1.0f), first);
    Run(0.35f);
    EXPECT_NEAR(m_Leg.LocalPosition().x, 1.0f, Tolerance) << "a fade that begins part done is shorter";
    EXPECT_NEAR(first->NormalizedTime(), 0.7f, Tolerance);
    EXPECT_EQ(far.use_count(), 1) << "a clip that has faded out is let go";

    // Without a fade the change is immediate, and the replaced state stops and goes back to its
    // start.
    m_Main.Play(far);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(first->NormalizedTime(), 0.0f);
}

TEST_F(AnimationMixerTest, AMaskedLayerMovesOnlyItsBonesAndFadesInAndOut)
{
    m_Main.Play(Holding(0.0f, 2.0f));
    const ClipRef gesture = Holding(8.0f, 50.0f);
    m_Upper.Play(gesture, 0.4f);
    Run(0.1f);
    // A quarter of the fade gives 8 * 0.25 = 2. The gesture's 50 m/s must not leak in, because the
    // mask leaves out the root: one frame moves 2 * 0.05 = 0.1.
    EXPECT_NEAR(m_Hand.LocalPosition().x, 2.0f, Tolerance);
    EXPECT_EQ(m_Leg.LocalPosition().x, 0.0f);
    EXPECT_NEAR(m_Animator.DeltaPosition().z, 0.1f, Tolerance);

    Run(0.3f);
    m_Upper.FadeOut(0.4f);
    // The layer counts as stopped as soon as the fade-out begins, though the pose still shows.
    EXPECT_FALSE(m_Upper.IsPlaying(gesture));
    Run(0.2f);
    EXPECT_NEAR(m_Hand.LocalPosition().x, 4.0f, Tolerance);

    // Starts from half weight, so half of the 0.4 s is enough to be back at 8.
    m_Upper.Play(gesture, 0.4f);
    Run(0.2f);
    EXPECT_NEAR(m_Hand.LocalPosition().x, 8.0f, Tolerance);
}

TEST_F(AnimationMixerTest, EventsFireInOrderOncePerCrossing)
{
    const StateRef loop = m_Main.Play(Holding(0.0f, 0.0f, 0.1f));
    loop->AddEvent(0.9f, Note("late"));
    loop->AddEvent(0.2f, Note("early"));
    // One tick of 0.25 s covers two and a half passes of 0.1 s, so early is crossed three times
    // and late twice. Events fire by their time, although late was added first.
    m_Runtime.Tick(0.25f);
    EXPECT_THAT(m_Heard, ElementsAre("early", "late", "early", "late", "early"));

    m_Heard.clear();
    const StateRef once = m_Main.Play(Holding(0.0f, 0.0f, 0.2f, false));
    once->AddEvent(1.0f, Note("end"));
    Run(1.0f);
    EXPECT_THAT(m_Heard, ElementsAre("end"));
    // Time runs on past the end of a clip that doesn't loop, 1 / 0.2 = 5, yet the end fires once.
    // Setting the time back arms it again.
    EXPECT_NEAR(once->NormalizedTime(), 5.0f, Tolerance);

    once->SetNormalizedTime(0.0f);
    Run(1.0f);
    EXPECT_THAT(m_Heard, ElementsAre("end", "end"));
}

TEST_F(AnimationMixerTest, AReplacedStateTellsOfTheEventsThatItLoses)
{
    const ClipRef clip = Holding(0.0f, 0.0f, 0.1f, false);
    const StateRef state = m_Main.Play(clip);
    state->AddEvent(0.3f, [&] { m_Main.Play(Holding(5.0f)); }, Note("lost the first"));
    state->AddEvent(0.6f, Note("second"), Note("lost the second"));
    // The same clip is already current, so nothing is replaced and no event counts as lost.
    m_Main.Play(clip, 0.25f);
    EXPECT_THAT(m_Heard, IsEmpty());

    // The tick crosses both events, at 0.03 and 0.06 s. The first one plays another clip, so the
    // second is reported lost instead of fired. The first has fired and reports no loss.
    m_Runtime.Tick(0.2f);
    EXPECT_THAT(m_Heard, ElementsAre("lost the second"));
    EXPECT_EQ(m_Leg.LocalPosition().x, 5.0f) << "what an event plays shows in the same frame";

    m_Upper.Play(clip)->AddEvent(1.0f, Note("end"), Note("faded"));
    // Fading out gives up the events straight away: the clip passes its end during the fade, but
    // only the loss is heard.
    m_Upper.FadeOut(1.0f);
    Run(0.5f);
    EXPECT_THAT(m_Heard, ElementsAre("lost the second", "faded"));
}

TEST_F(AnimationMixerTest, RootMotionIsReportedInTheWorldAcrossLoopsAndNeverApplied)
{
    // Turned by 90 degrees, the model's forwards is the world's right, so a delta in the model's
    // own axes would fail.
    m_Model.SetEulerAngles({0.0f, 90.0f, 0.0f});
    m_Main.Play(Holding(0.0f, 3.0f, 0.07f));
    // The pass of 0.07 s divides none of these ticks. The one of 0.3 s crosses four loop ends and
    // must still report 3 * 0.3 = 0.9 m, and an empty tick must report nothing.
    for (const float seconds : {0.05f, 0.05f, 0.3f, 0.0f}) {
        m_Runtime.Tick(seconds);
        EXPECT_NEAR(glm::distance(m_Animator.DeltaPosition(), Axis::Right * 3.0f * seconds), 0.0f, Tolerance);
    }
    // The root bone stays where it is; the motion is there only to be read from the animator.
    EXPECT_EQ(m_Root.Position(), Vec3(0.0f));

    const auto turning = Holding(0.0f, 0.0f, 1.0f, false);
    turning->Tracks[0].Rotation = {{0.0f, 1.0f}, {Quat(), Math::AngleAxis(40.0f, Axis::Up)}};
    m_Main.Play(turning);
    Quat turned;
    // 30 frames are 1.5 s for a turn of 1 s, so the last ten must add nothing to the 40 degrees.
    for (int frame = 0; frame < 30; ++frame) {
        Run(0.05f);
        turned = turned * m_Animator.DeltaRotation();
    }
    EXPECT_NEAR(Math::ToEuler(turned).y, 40.0f, 0.1f);
}

TEST_F(AnimationMixerTest, ALinearBlendMixesNeighboursInPhase)
{
    const auto blend = std::make_shared<LinearBlend>();
    blend->Add(Holding(0.0f), 0.0f);
    blend->Add(Holding(10.0f, 2.0f, 1.0f), 0.4f);
    blend->Add(Holding(20.0f, 4.0f, 0.5f), 0.6f);
    // An entry without a clip is skipped, so a parameter of 1 holds at the 20 of the last real
    // one.
    blend->Add(nullptr, 1.0f);
    m_Main.Play(blend);

    // 0.1 is a quarter of the way to 0.4 and gives 2.5; 0.5 is halfway between 10 and 20. Values
    // below the first entry hold at it. 0.5 comes last because the motion check after the loop
    // reads its frame.
    for (const auto& [parameter, x] :
         {std::pair{-1.0f, 0.0f}, {0.1f, 2.5f}, {0.4f, 10.0f}, {1.0f, 20.0f}, {0.5f, 15.0f}}) {
        blend->SetParameter(parameter);
        blend->SetNormalizedTime(0.0f);
        Run(0.05f);
        EXPECT_NEAR(m_Leg.LocalPosition().x, x, Tolerance) << parameter;
    }
    // Strides of 2 m each, at one and a half a second.
    EXPECT_NEAR(m_Animator.DeltaPosition().z, 3.0f * 0.05f, Tolerance);
}

TEST_F(AnimationMixerTest, ADirectionalBlendMixesByAngleAndLength)
{
    const auto blend = std::make_shared<DirectionalBlend>();
    blend->Add(Holding(1.0f), {0.0f, 0.0f});
    blend->Add(Holding(10.0f), {0.0f, 1.0f});
    blend->Add(Holding(20.0f), {1.0f, 0.0f});
    blend->Add(Holding(30.0f), {0.0f, -1.0f});
    blend->Add(Holding(50.0f), {-1.0f, 0.0f});
    m_Main.Play(blend);

    // A short parameter mixes with the centre: (1 + 20) / 2 = 10.5. Between two directions the
    // angle decides, so (1, 1) gives 15 and (-1, -1) gives 40. Length beyond the outer entries
    // changes nothing, as -3 shows.
    for (const auto& [parameter, x] : {std::pair{Vec2(0.0f, 0.0f), 1.0f},
                                       {{0.0f, 1.0f}, 10.0f},
                                       {{0.5f, 0.0f}, 10.5f},
                                       {{1.0f, 1.0f}, 15.0f},
                                       {{-1.0f, -1.0f}, 40.0f},
                                       {{-3.0f, 0.0f}, 50.0f}}) {
        blend->SetParameter(parameter);
        Run(0.05f);
        EXPECT_NEAR(m_Leg.LocalPosition().x, x, Tolerance) << parameter.x << ", " << parameter.y;
    }
}

/// Counts the pose changes that reach it.
class Watcher : public Component {
public:
    int Told = 0;

private:
    void OnTransformChanged() override { ++Told; }
};

// The workers pose only the bones that no one has read since they last moved; a bone read in between is posed where
// its readers and listeners hear of it.
TEST_F(AnimationMixerTest, ABoneReadBeforeTheFrameStillFollowsThePoseAndItsListenersHear)
{
    const Watcher& watcher = m_Hand.AddComponent<Watcher>();
    m_Main.Play(Holding(1.0f));
    Run(0.05f);
    EXPECT_NEAR(m_Hand.Position().x, 1.0f, Tolerance);
    // Taken after the world position was read, so a later rise comes from the second pose.
    const int told = watcher.Told;

    m_Main.Play(Holding(5.0f));
    Run(0.05f);
    EXPECT_NEAR(m_Hand.Position().x, 5.0f, Tolerance) << "the world pose read before must not be kept";
    EXPECT_GT(watcher.Told, told);
    // The leg's world position is never read here, so it covers the bones that the workers pose.
    EXPECT_NEAR(m_Leg.LocalPosition().x, 5.0f, Tolerance);
}

TEST_F(AnimationMixerTest, ASecondMixerOfTheSameModelHasTheLastWord)
{
    AnimationMixer& second = m_Model.AddComponent<AnimationMixer>(&m_Animator);
    m_Main.Play(Holding(1.0f));
    // Both mixers write the same bones at full weight, so the one that goes last decides: 7, not a
    // mix with 1.
    second.AddLayer().Play(Holding(7.0f));
    Run(0.1f);
    EXPECT_NEAR(m_Leg.LocalPosition().x, 7.0f, Tolerance);
    EXPECT_NEAR(m_Hand.Position().x, 7.0f, Tolerance);

    // Switched off, it must stop writing, and the first mixer's pose shows again.
    second.SetEnabled(false);
    Run(0.1f);
    EXPECT_NEAR(m_Leg.LocalPosition().x, 1.0f, Tolerance);

    // A mixer switched on again goes last.
    second.SetEnabled(true);
    // Going off and on puts the first mixer behind the second, so its 1 wins over the 7.
    m_Mixer.SetEnabled(false);
    m_Mixer.SetEnabled(true);
    Run(0.1f);
    EXPECT_NEAR(m_Leg.LocalPosition().x, 1.0f, Tolerance);
    EXPECT_NEAR(m_Hand.Position().x, 1.0f, Tolerance);
}

} // namespace
} // namespace Quarro
