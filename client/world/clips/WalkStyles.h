#pragma once

#include "client/world/clips/WalkStyle.h"
#include "engine/async/Task.h"
#include "engine/base/Service.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Quarro {

class Fields;

/// The walk styles by name. A style stays where it is for as long as the registry lives. There is one, which
/// `Animations` holds, and the ped definitions reach it by name.
class WalkStyles : public Service<WalkStyles> {
public:
    /// Reads "Assets/Data/WalkStyles.json". Fails when that is missing or malformed.
    Task<void> Load();

    /// Throws when the name is taken or the style gives an animation twice.
    void ParseStyle(const std::string& name, const Fields& style);

    /// Throws for a name that is not registered.
    WalkStyle& GetStyle(std::string_view name);

private:
    std::map<std::string, WalkStyle, std::less<>> m_Styles;
};

} // namespace Quarro
