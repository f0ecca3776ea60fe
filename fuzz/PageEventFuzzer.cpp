#include "client/core/Application.h"
#include "engine/async/Jobs.h"
#include "engine/base/Log.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/web/WebServer.h"
#include "tests/engine/html/FakeHtmlView.h"
#include "tests/support/Paths.h"
#include "tests/support/Patience.h"
#include "tests/support/TemporaryFolder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace Quarro::Testing {
namespace {

constexpr float FrameSeconds = 0.03f;
constexpr int MostArguments = 6;
constexpr std::size_t LongestText = 64;
/// A long input is more often a long message, such as a seed's, than a long stream of events.
constexpr int MostEvents = 256;

constexpr const char* SoundSettings = R"({"updateChannel": "main", "customEnabled": true, "graphicsQuality": 2,
    "maxFPS": 60, "drawDistance": 50, "resolution": 50, "texturesQuality": 0, "shadowsQuality": 2, "antiAliasing": 3,
    "postProcessing": false, "soundsVolume": 60, "vSync": false, "useJoystick": true, "useNativeKeyboard": true,
    "customInterfaces": false, "customInterfacesAddress": ""})";
constexpr const char* SoundClientEvent = R"({"event": 0, "args": ["Name", 1, 2.5, true]})";

/// The whole game, spawned in the sandbox, with the fuzzer for its page.
class PlayedGame {
public:
    PlayedGame()
    {
        // Whatever address the page makes up goes nowhere, and there is no program to open it with.
        setenv("all_proxy", "http://127.0.0.1:1", 1);
        for (const char* const variable : {"http_proxy", "https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY"})
            unsetenv(variable);
        setenv("PATH", m_Folder.Path().c_str(), 1);
        Log::SetConsoleEnabled(false);

        Await([this] { return Tick(), !m_Server.Heard(Sandbox::Server::Rpc::Spawn).empty(); }, "the player to spawn");
    }

    FakeHtmlView& Page() { return *m_Page; }

    void Tick()
    {
        if (!std::exchange(m_Page->Addresses, {}).empty())
            m_Page->FinishLoading();
        m_Application.Tick(FrameSeconds);
        m_Page->Scripts.clear();
    }

    void ForgetWhatWasHeard() { m_Server.Lock()->Heard().Clear(); }

private:
    TemporaryFolder m_Folder;
    Sandbox::GameServer m_Server{{.KeepsJournal = true}};
    Sandbox::WebServer m_Web{{.Folder = BuildFolder() / "endpoint", .GamePort = m_Server.Port()}};
    FakeHtmlView* m_Page = new FakeHtmlView;
    Application m_Application{
        {.Endpoint = m_Web.Endpoint(), .DataFolder = m_Folder.Path(), .Headless = true, .AutoLogin = "Alice"},
        std::unique_ptr<HtmlView>(m_Page)};
};

Json ArbitraryValue(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return input.ConsumeIntegralInRange(-2, 8);
    case 1:
        return input.ConsumeIntegral<std::int32_t>();
    case 2:
        return input.ConsumeFloatingPointInRange(-1.0, 2.0);
    case 3:
        return input.ConsumeFloatingPoint<float>();
    case 4:
        return input.ConsumeBool();
    case 5:
        return input.PickValueInArray({"<Gamepad>/leftStick", "<Keyboard>/w", "<Mouse>/delta", "Joystick", "Aiming",
                                       "F", "/help", "save", "{}", "[]", R"(["index.html"])", "http://127.0.0.1:1/",
                                       "1"});
    case 6:
        return input.ConsumeRandomLengthString(LongestText);
    default:
        return nullptr;
    }
}

/// A document that some event takes, with one member changed.
std::string ArbitraryDocument(FuzzedDataProvider& input)
{
    Json document = ParseJson(input.PickValueInArray({SoundSettings, SoundClientEvent})).flatten();
    *std::next(document.begin(), input.ConsumeIntegralInRange<int>(0, static_cast<int>(document.size()) - 1)) =
        ArbitraryValue(input);
    return DumpJson(document.unflatten());
}

/// One of the events that are bound just now, so that a new one needs no line here.
std::string ArbitraryEvent(FuzzedDataProvider& input, const FakeHtmlView& page)
{
    const int choice = input.ConsumeIntegralInRange<int>(0, static_cast<int>(page.Bindings().size()) - 1);
    Json message = Json::array({"event", std::next(page.Bindings().begin(), choice)->second.Name});
    for (int count = input.ConsumeIntegralInRange(0, MostArguments); count > 0; --count)
        message.push_back(input.ConsumeIntegralInRange(0, 7) == 1 ? Json(ArbitraryDocument(input))
                                                                  : ArbitraryValue(input));
    return DumpJson(message);
}

void Fuzz(FuzzedDataProvider input)
{
    // Unlike a static, this ends before the statics that the game and its libraries make while it runs.
    thread_local PlayedGame game;
    for (int events = 0; input.remaining_bytes() > 0 && events < MostEvents; ++events) {
        const int kind = input.ConsumeIntegralInRange(0, 31);
        if (kind == 1)
            game.Page().Receive(R"(["event",)" + input.ConsumeRandomLengthString(LongestText));
        else if (kind == 2)
            game.Page().Receive(input.ConsumeRandomLengthString());
        else
            game.Page().Receive(ArbitraryEvent(input, game.Page()));
    }
    game.Tick();
    // A job still queued is held only by the workers' own memory, which the leak check cannot see into.
    JobSystem::Get().WaitForAll();
    game.ForgetWhatWasHeard();
}

} // namespace
} // namespace Quarro::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Quarro::Testing::Fuzz({data, size});
    return 0;
}
