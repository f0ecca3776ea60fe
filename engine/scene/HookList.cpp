/*
 * Keeps components in an array where each remembers its own place, so leaving needs no search.
 * Order and gaps are put right at the start of a pass, not during it.
 */
#include "engine/scene/HookList.h"

#include <algorithm>

namespace Quarro {

HookList::HookList(Hook hook, void (Component::*call)()) : m_Hook(static_cast<std::size_t>(hook)), m_Call(call) {}

void HookList::Add(Component& component)
{
    if (!component.m_Traits.HasHook[m_Hook])
        return;
    component.m_HookPlaces[m_Hook] = static_cast<std::uint32_t>(m_Members.size());
    m_Members.push_back(&component);
    m_IsTidy = false;
}

void HookList::Remove(Component& component)
{
    if (!component.m_Traits.HasHook[m_Hook])
        return;
    // Erasing here would shift the members under a running pass and make the stored places wrong.
    m_Members[component.m_HookPlaces[m_Hook]] = nullptr;
    m_IsTidy = false;
}

void HookList::RunPass()
{
    if (!m_IsTidy)
        Tidy();
    // The count is taken once, so members added by a hook wait. Indexing stays valid if the array
    // grows.
    for (std::size_t place = 0, count = m_Members.size(); place < count; ++place) {
        if (Component* member = m_Members[place])
            member->Call(m_Call);
    }
}

void HookList::Tidy()
{
    const auto order = [](const Component* member) { return member->m_Traits.Order; };
    std::erase(m_Members, nullptr);
    // A stable sort keeps members of equal order in the sequence they were added.
    if (!std::ranges::is_sorted(m_Members, {}, order))
        std::ranges::stable_sort(m_Members, {}, order);

    for (std::uint32_t place = 0; place < m_Members.size(); ++place)
        m_Members[place]->m_HookPlaces[m_Hook] = place;
    m_IsTidy = true;
}

} // namespace Quarro
