#pragma once

#include "client/core/Application.h"
#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/platform/DeviceEvent.h"
#include "tests/scenes/support/Picture.h"
#include "tests/support/Patience.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>

namespace Quarro::Testing {

/// The whole client in this process, and a player's hands and eyes on it. The test may call any of the game's code.
///
/// Frames run only inside these calls, in real time. A wait that is in vain throws, which ends the test.
class GameClient {
public:
    using Where = std::source_location;

    explicit GameClient(LaunchOptions options);

    bool IsRunning() const { return m_Application.IsRunning(); }

    // Time

    /// Runs the next frame when it is due.
    void Tick();
    void WaitFor(const Condition& condition, std::string_view what = "a condition", Where where = Where::current());
    /// For holding a key, or for showing that something does not happen. Otherwise wait for a condition.
    void Play(float gameSeconds);
    /// The same without pauses between the frames. The server and the page keep to real time.
    void FastForward(float gameSeconds);

    /// The page has the server list and may start a game.
    void WaitForMenu(Where where = Where::current());
    /// Frames come no oftener than this from now on, as on a slow phone or a busy machine.
    void LimitFrames(float framesPerSecond) { m_FrameSeconds = 1.0f / framesPerSecond; }

    // Devices. Each call runs a frame, in which the game sees the event. Positions are pixels from the top left.

    void Send(const DeviceEvent& event);
    void Press(Key key) { Send(KeyEvent{.Code = key, .Pressed = true}); }
    void Release(Key key) { Send(KeyEvent{.Code = key, .Pressed = false}); }
    void Tap(Key key);
    /// Into the focused text field, in any script.
    void Type(std::string_view text);

    void MoveMouse(const Vec2& position);
    /// Moves the mouse without moving the cursor, as when it is locked.
    void Look(const Vec2& pixels) { Send(MouseMoveEvent{.Position = m_Cursor, .Delta = pixels}); }
    void Press(MouseButton button) { Send(MouseButtonEvent{button, true, m_Cursor}); }
    void Release(MouseButton button) { Send(MouseButtonEvent{button, false, m_Cursor}); }
    void Click(const Vec2& position, MouseButton button = MouseButton::Left);
    void Scroll(float notches) { Send(MouseWheelEvent{.Notches = {0.0f, notches}, .Position = m_Cursor}); }
    void Touch(TouchPhase phase, const Vec2& position, int finger = 0) { Send(TouchEvent{phase, finger, position}); }

    // The page

    /// The value of a script, awaited if it is a promise. Throws when the script does.
    Json Evaluate(std::string_view script, Where where = Where::current());
    /// Until the expression is truthy; a failure counts as "not yet".
    void WaitForPage(std::string_view expression, Where where = Where::current());
    /// Waits until the element is shown, enabled and not covered, and gives its centre.
    Vec2 Locate(std::string_view selector, Where where = Where::current());
    void Click(std::string_view selector, Where where = Where::current()) { Click(Locate(selector, where)); }
    bool IsShown(std::string_view selector);
    std::string TextOf(std::string_view selector);
    /// Until a shown element that matches holds the text.
    void WaitForText(std::string_view selector, std::string_view text, Where where = Where::current());

    /// A chat line or a command, as the page hands it to the game.
    void Say(std::string_view text);
    void WaitForChat(std::string_view text, Where where = Where::current())
    {
        WaitForText("#chat-lines li", text, where);
    }

    /// Draws the world and the page as they stand, and leaves the picture in build/pictures/<name>.png.
    Picture TakePicture(std::string_view name);

private:
    using Clock = std::chrono::steady_clock;

    void ListenForAnswers();

    Application m_Application;
    Clock::time_point m_LastFrame = Clock::now();
    float m_FrameSeconds = 1.0f / 60.0f;
    Vec2 m_Cursor;

    int m_LastQuestion = 0;
    std::map<int, Json> m_Answers;
    int m_Pages = 0;
    Subscription m_NewPage;
};

} // namespace Quarro::Testing
