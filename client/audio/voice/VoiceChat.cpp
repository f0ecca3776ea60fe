/*
 * Ties voice chat to the network in both directions. Recorded blocks go from `AudioRecord` through
 * `OnRecordBlock` to the server; the server's messages open, feed, adjust and close streams in
 * `AudioPlayback`, by handle. `OnCreate` sets up both ends, leaves them disabled and subscribes to
 * the registration of the message handlers. Playback then wakes with its first stream, and
 * recording with `SetVoiceRecord`.
 */
#include "client/audio/voice/VoiceChat.h"

#include "client/audio/voice/AudioPlayback.h"
#include "client/audio/voice/AudioRecord.h"
#include "client/core/Game.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/settings/Settings.h"
#include "client/interface/tags/ActorTags.h"
#include "client/network/NetworkClient.h"
#include "client/network/RPCs.h"
#include "client/network/raknet/RakNetClient.h"
#include "client/world/Entity.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

using namespace Network;

void OnRecordBlock(std::span<const std::uint8_t> block)
{
    NetworkClient* network = NetworkClient::Find();
    if (network && network->State() == NetworkState::Connected && !block.empty()) {
        // Late speech is of no use: sequenced delivery drops packets that arrive after a newer
        // one, and lost ones are not sent again.
        network->SendPacket(PacketData(RPC_CustomType::AudioData, block), PacketPriority::HIGH_PRIORITY,
                            PacketReliability::UNRELIABLE_SEQUENCED, OrderingChannels::VoiceChat);
    }
}

void ShowSpeaker(const AudioStream* stream)
{
    if (!stream || stream->AttachType() != AttachType::Player)
        return;
    if (const Entity* speaker = Pools::Players().GetRemoteEntity(stream->PlayerIndex()))
        if (ActorTags* const tags = speaker->Object().GetComponent<ActorTags>())
            tags->DrawVoiceChatIcon();
}

void OnReceivePacket(PacketData& data)
{
    const int handle = data.ReadInt32();
    const int length = data.ReadInt32();
    // Checked before the cast, which would turn a negative length into a huge one. With 159 unread
    // bits 19 whole bytes are left, so a length of 20 is dropped.
    if (length < 0 || length > data.GetNumberOfUnreadBits() / 8)
        return;

    AudioPlayback& playback = AudioPlayback::Get();
    playback.PutStreamData(handle, data.ReadBytes(static_cast<std::size_t>(length)));
    ShowSpeaker(playback.GetStream(handle));
}

void AudioStreamOpen(PacketData& data)
{
    const int handle = data.ReadInt32();
    const float volume = data.ReadFloat();
    const bool use3D = data.ReadBool();
    auto stream = std::make_unique<VoiceStream>(VoiceChat::Frequency, volume, use3D);

    const auto attachType = static_cast<AttachType>(data.ReadByte());
    // The target is read even for a flat stream, whose setters ignore it; skipping it would shift
    // the effect byte that follows. For other types no target is read.
    if (attachType == AttachType::Player)
        stream->SetAttachPlayerIndex(data.ReadUInt16());
    else if (attachType == AttachType::Position)
        stream->SetAttachPosition(data.ReadVector3());

    stream->SetEffectType(static_cast<EffectType>(data.ReadByte()));
    // Throws for a handle in use or too many streams, and the new stream is then destroyed along
    // with its channel.
    AudioPlayback::Get().AddStream(handle, std::move(stream));
}

void AudioStreamClose(PacketData& data)
{
    AudioPlayback::Get().RemoveStream(data.ReadInt32());
}

void AudioStreamSetVolume(PacketData& data)
{
    // Read in a statement of its own, because the order in which arguments are evaluated is not
    // fixed.
    const int handle = data.ReadInt32();
    AudioPlayback::Get().SetStreamVolume(handle, data.ReadFloat());
}

void SetVoiceChatVolume(PacketData& data)
{
    // The value comes in percent: 75 becomes 0.75. Open streams take it up through `UpdateVolume`.
    Settings::Edit().VoiceChatVolume = static_cast<float>(data.ReadInt32()) / 100.0f;
    AudioPlayback::Get().UpdateVolume();
}

void OnRegistrationRPC()
{
    RakNetClient::OnCustomRPC(RPC_CustomType::AudioData) += OnReceivePacket;
    RakNetClient::OnCustomRPC(RPC_CustomType::AudioStreamOpen) += AudioStreamOpen;
    RakNetClient::OnCustomRPC(RPC_CustomType::AudioStreamClose) += AudioStreamClose;
    RakNetClient::OnCustomRPC(RPC_CustomType::SetVoiceChatVolume) += SetVoiceChatVolume;
    RakNetClient::OnCustomRPC(RPC_CustomType::AudioStreamSetVolume) += AudioStreamSetVolume;
}

} // namespace

void VoiceChat::OnCreate()
{
    AudioPlayback& playback = AudioPlayback::Get();
    playback.Initialize(Frequency, FrameSize);
    playback.SetEnabled(false);

    // `AudioRecord` must already be on this object.
    m_Record = Object().GetComponent<AudioRecord>();
    m_Record->Initialize(Frequency, FrameSize, OnRecordBlock);
    m_Record->SetEnabled(false);

    m_Subscriptions.push_back(RPCs::OnRegistration.Subscribe(OnRegistrationRPC));
    // The next connection will use the same handles again.
    m_Subscriptions.push_back(Game::OnReset.Subscribe([] { AudioPlayback::Get().RemoveAllStreams(); }));
}

void VoiceChat::SetVoiceRecord(bool status)
{
    if (status)
        Get().m_Record->StartRecord();
    else
        Get().m_Record->StopRecord();
}

} // namespace Quarro
