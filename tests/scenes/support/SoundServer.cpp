/*
 * Starts a PulseAudio server with two null sinks in a temporary folder and hands out the
 * environment that leads a process to it. Sound played into the "microphone" sink comes back from
 * that sink's monitor, which clients record as their source.
 */
#include "tests/scenes/support/SoundServer.h"

#include "tests/support/Patience.h"

namespace Quarro::Testing {
namespace {

std::vector<std::string> ServerCommand(const TemporaryFolder& folder)
{
    // With rewinds a null sink works two seconds ahead, as no microphone does.
    const std::string sink = "--load=module-null-sink norewinds=1 rate=48000 sink_name=";
    return {"pulseaudio",
            "-n",
            "--daemonize=no",
            "--exit-idle-time=-1",
            "--use-pid-file=no",
            "--disable-shm=yes",
            sink + "speakers",
            sink + "microphone",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + (folder / "socket").string()};
}

} // namespace

SoundServer::SoundServer()
    : m_Server(ServerCommand(m_Folder),
               {"HOME=" + m_Folder.Path().string(), "XDG_RUNTIME_DIR=" + m_Folder.Path().string(),
                "XDG_CONFIG_HOME=" + m_Folder.Path().string()})
{
    // The protocol module creates the socket, so clients can connect once it exists.
    Await([this] { return std::filesystem::exists(m_Folder / "socket"); }, "PulseAudio to start");
}

std::vector<std::string> SoundServer::Environment() const
{
    return {"ALSOFT_DRIVERS=pulse", "PULSE_SERVER=unix:" + (m_Folder / "socket").string(), "PULSE_SINK=speakers",
            "PULSE_SOURCE=microphone.monitor"};
}

std::unique_ptr<ChildProcess> SoundServer::Speak(const std::string& sentence) const
{
    std::string speech;
    // One long file repeats without gaps between player processes; it ends after the hundredth
    // time.
    for (int repeat = 0; repeat < 100; ++repeat)
        speech += sentence + ' ';

    const std::filesystem::path file = m_Folder / "speech.wav";
    // Waits for the exit, so that paplay finds a finished file.
    ChildProcess({"espeak-ng", "-w", file, speech}, Environment()).WaitForExit();
    return Play(file);
}

// The caller owns the player process. The environment is needed here too, or paplay would look for
// the user's own server.
std::unique_ptr<ChildProcess> SoundServer::Play(const std::filesystem::path& file) const
{
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{"paplay", "--device=microphone", "--latency-msec=20", file}, Environment());
}

} // namespace Quarro::Testing
