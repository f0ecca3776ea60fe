#pragma once

#include "client/core/tasks/Intervals.h"
#include "engine/scene/Component.h"

#include <string>

namespace Quarro {

/// On the root object, it takes the player past the menu and into the game.
class AutoLogin final : public Component {
public:
    explicit AutoLogin(std::string nickName) : NickName(std::move(nickName)) {}

    bool Enabled = true;
    /// When empty, the saved one is used.
    std::string NickName;

    /// Saves the nickname, and the first listed server if none is saved.
    void ChooseForPlayer() const;
    /// Leaves the page as if the player had started the game.
    void ProcessLogin();

    void OnDestroy() override;

private:
    void StoreNickName() const;

    Handle<IntervalEvent> m_Interval;
};

} // namespace Quarro
