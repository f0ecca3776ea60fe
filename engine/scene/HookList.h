#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {

/// The live components that have one hook. They may come and go during a pass: leaving makes a gap, which the next pass
/// closes, and newcomers wait for the next pass.
class HookList {
public:
    HookList(Hook hook, void (Component::*call)());

    void Add(Component& component);
    void Remove(Component& component);
    void RunPass();

private:
    void Tidy();

    std::size_t m_Hook;
    void (Component::*m_Call)();
    std::vector<Component*> m_Members;
    bool m_IsTidy = true;
};

} // namespace Quarro
