#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace Quarro {

class AudioRecord;

/// Sends the microphone to the server while the page asks for it, and plays the streams that the server opens.
/// Add it after `AudioPlayback` and `AudioRecord`, on the same object.
class VoiceChat final : public Component, public Service<VoiceChat> {
public:
    static constexpr int Frequency = 48000;
    /// Milliseconds of sound in one packet, and its samples.
    static constexpr int FrameDuration = 100;
    static constexpr int FrameSize = Frequency * FrameDuration / 1000;

    static void SetVoiceRecord(bool status);

private:
    void OnCreate() override;

    Handle<AudioRecord> m_Record;
    Subscriptions m_Subscriptions;
};

} // namespace Quarro
