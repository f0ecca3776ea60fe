/*
 * Plays sounds through a loopback output and judges them by the levels that reach the left and
 * right ear. The fixture sets up one listener; the tests then place sources around it and run the
 * scene for a while before measuring. They cover direction, fading, cleaning up and the choice
 * among too many voices, and a last test feeds the decoder garbage.
 */
#include "client/audio/AudioManager.h"

#include "engine/assets/AssetError.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioListener.h"
#include "engine/sound/AudioSource.h"
#include "tests/engine/sound/Ears.h"
#include "tests/support/RuntimeFixture.h"

namespace Quarro::Testing {
namespace {

class GameSounds : public RuntimeFixture {
protected:
    GameSounds()
    {
        SceneObject& head = SceneObject::Create("head");
        // Turned by 90 degrees, the head has +Z on its left and -Z on its right, which the
        // positions below rely on.
        head.SetEulerAngles({0, 90, 0});
        head.AddComponent<AudioListener>();
    }

    void HearShotAt(const Vec3& position)
    {
        m_Ears.Clear();
        AudioManager::PlaySound(MakeTone(440, 0.2f), position, Axis::Forward, 1.0f, 1.0f, 25.0f, nullptr);
        RunSeconds(0.3f);
    }

    // Members are built before the constructor's body runs, so the sound system exists when the
    // listener is added.
    SoundSystem m_Sound{SoundOutput::Loopback};
    Ears m_Ears;
};

TEST_F(GameSounds, ComeFromTheirSideFadeWithDistanceAndLeaveNothingBehind)
{
    HearShotAt({0, 0, 1});
    const float near = m_Ears.Level();
    EXPECT_GT(m_Ears.Left(), 2.0f * m_Ears.Right());

    HearShotAt({0, 0, -7});
    EXPECT_GT(m_Ears.Right(), 2.0f * m_Ears.Left());
    EXPECT_NEAR(m_Ears.Level() / near, 0.35f, 0.02f);

    HearShotAt({0, 0, 26});
    EXPECT_LT(m_Ears.Level(), near / 1000.0f);
    // The one object left is the head.
    EXPECT_EQ(Scene::Get().ObjectCount(), 1u);
    EXPECT_EQ(m_Sound.PlayingSources(), 0u);
}

TEST_F(GameSounds, TheLoudestAreHeardWhenVoicesRunOut)
{
    const auto hum = MakeTone(100, 1.0f);
    const auto play = [&](const Vec3& position, float volume, float pitch) -> AudioSource& {
        AudioSource& source = AudioManager::CreateAudioSource(SceneObject::Create("hum"), 1.0f, 25.0f);
        source.Object().SetPosition(position);
        source.Volume = volume;
        source.Pitch = pitch;
        source.SetClip(hum);
        source.Play();
        return source;
    };
    // These 500 quiet hums are on the right, and the loud one, started last, is on the left. The
    // left ear can win only if loudness and not order decides who is heard.
    for (int index = 0; index < 500; ++index)
        play({0, 0, -1}, 0.002f, 1.0f);
    // At pitch 0 the clip never advances, so this source is still playing when the others have
    // ended, and it is the one counted below.
    const AudioSource& held = play({0, 0, -1}, 1.0f, 0.0f);
    play({0, 0, 1}, 1.0f, 1.0f);

    RunSeconds(1.2f);
    EXPECT_GT(m_Ears.Left(), 2.0f * m_Ears.Right());
    EXPECT_TRUE(held.IsPlaying());
    EXPECT_EQ(m_Sound.PlayingSources(), 1u);
}

TEST(AudioClip, RefusesWhatIsNoSound)
{
    const std::vector<std::uint8_t> garbage(100, 'R');
    EXPECT_THROW(AudioClip::Decode(garbage, "garbage"), AssetError);
}

} // namespace
} // namespace Quarro::Testing
