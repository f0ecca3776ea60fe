#pragma once

#include "engine/base/Math.h"
#include "engine/base/Service.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>

namespace Quarro {

class Microphone;

enum class DeviceInitFlags { Mono = 2, Device3D = 4, Frequency = 16384 };
enum class BassFlags { Default = 0, Bass3D = 8, RecordPause = 32768 };
enum class Configuration { GlobalStreamVolume = 5 };
enum class ChannelAttribute { Volume = 2 };
enum class StreamProcedureType { Push = -1 };

constexpr DeviceInitFlags operator|(DeviceInitFlags a, DeviceInitFlags b)
{
    return static_cast<DeviceInitFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// The channels that voice is played and recorded through, named by handles, on the engine's streams and microphone.
///
/// It has a listener and a master volume of its own. All channels are mono, and a 3D one is only made quieter, by
/// 1/distance beyond a metre. Nothing throws: a failure gives false, 0 for a handle or -1 for a count. Main thread
/// only.
class BASS : public Service<BASS> {
public:
    using Vector3D = Vec3;

    static constexpr int NoSoundDevice = 0;
    static constexpr int DefaultDevice = -1;
    static constexpr int DataAvailable = 0;
    static constexpr int FullStreamVolume = 10000;

    enum class Error { None, NoDevice, NotInitialized, BadHandle, BadFormat, Full };

    BASS();
    ~BASS();

    /// Why the last call that failed did so.
    static int ErrorGetCode() { return static_cast<int>(Get().m_Error); }

    // Playing

    /// `NoSoundDevice` always opens, and swallows what is played.
    static bool Init(int device, int frequency, DeviceInitFlags flags);
    /// Also frees every stream.
    static bool Free();
    static bool SetConfig(Configuration option, int value);

    static int StreamCreate(int frequency, int channels, BassFlags flags, StreamProcedureType procedure);
    /// Gives the bytes that now wait to be played.
    static int StreamPutData(int handle, std::span<const std::int16_t> samples);
    static bool ChannelSetAttribute(int handle, ChannelAttribute attribute, float value);

    /// These are heard from the next `Apply3D`.
    static bool ChannelSet3DPosition(int handle, const Vector3D& position, const Vector3D& orientation,
                                     const Vector3D& velocity);
    static bool Set3DPosition(const Vector3D& position, const Vector3D& velocity, const Vector3D& front,
                              const Vector3D& top);
    static void Apply3D();

    // Recording, on one channel

    static bool RecordInit(int device);
    static int RecordStart(int frequency, int channels, BassFlags flags);
    /// Gives the bytes read; with no room to read into (`DataAvailable`), the bytes that are waiting.
    static int ChannelGetData(int handle, std::span<std::int16_t> samples = {});
    static bool RecordFree();

    // Both kinds of channel

    static bool ChannelPlay(int handle, bool restart);
    static bool ChannelPause(int handle);
    /// Also forgets what a stream had yet to play.
    static bool ChannelStop(int handle);
    static bool StreamFree(int handle);

private:
    struct Stream;

    bool Fail(Error error);
    Stream* FindStream(int handle);
    bool SetRunning(int handle, bool running);
    void UpdateGain(Stream& stream) const;

    Error m_Error = Error::None;
    int m_LastHandle = 0;

    bool m_IsOutputOpen = false;
    float m_StreamVolume = 1.0f;
    Vec3 m_Listener;
    std::map<int, std::unique_ptr<Stream>> m_Streams;

    bool m_IsInputOpen = false;
    int m_RecordingHandle = 0;
    std::unique_ptr<Microphone> m_Microphone;
};

} // namespace Quarro
