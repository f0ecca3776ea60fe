#include "client/audio/voice/MissingDevice.h"

#include "tests/support/LogCapture.h"
#include "tests/support/RuntimeFixture.h"

namespace Quarro::Testing {
namespace {

class MissingDevice : public RuntimeFixture {};

// A machine with no sound card has been told once that the game is silent; voice chat finding no device there is
// no error. Where sound plays, a device that cannot be opened still is one.
TEST_F(MissingDevice, IsAnErrorOnlyWhereThereIsSound)
{
    for (const auto& [output, expected] :
         {std::pair{SoundOutput::None, LogType::Log}, std::pair{SoundOutput::Loopback, LogType::Error}}) {
        const SoundSystem sound{output};
        const LogCapture log;
        ReportMissingDevice("no microphone");
        EXPECT_EQ(log.Messages(expected), std::vector<std::string>{"no microphone"}) << static_cast<int>(output);
    }
}

} // namespace
} // namespace Quarro::Testing
