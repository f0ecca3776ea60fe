#pragma once

#include "engine/input/InputActionMap.h"

#include <map>
#include <string_view>
#include <vector>

namespace Quarro {

/// What the typed views of the action maps share. `Receiver` has one method for each action of the map.
template <class Receiver>
class ActionMapWrapper {
public:
    InputActionMap& Get() const { return m_Map; }
    bool IsEnabled() const { return m_Map.IsEnabled(); }
    void Enable() { m_Map.Enable(); }
    void Disable() { m_Map.Disable(); }

    /// The receiver hears each action start, perform and cancel, until it is removed. Adding it again changes nothing.
    void AddCallbacks(Receiver* receiver)
    {
        if (!receiver || m_Receivers.contains(receiver))
            return;
        Subscriptions& subscriptions = m_Receivers[receiver];
        for (const Entry& entry : m_Entries) {
            const auto notify = std::bind_front(entry.Method, receiver);
            for (auto* notice : {&entry.Action->OnStarted, &entry.Action->OnPerformed, &entry.Action->OnCanceled})
                subscriptions.push_back(notice->Subscribe(notify));
        }
    }

    void RemoveCallbacks(Receiver* receiver) { m_Receivers.erase(receiver); }

    /// Makes it the only receiver.
    void SetCallbacks(Receiver* receiver)
    {
        m_Receivers.clear();
        AddCallbacks(receiver);
    }

protected:
    using ReceiverMethod = void (Receiver::*)(const InputAction&);

    explicit ActionMapWrapper(InputActionMap& map) : m_Map(map) {}

    /// Throws when the map has no such action.
    void Wrap(std::string_view name, ReceiverMethod method) { m_Entries.push_back({&m_Map.Action(name), method}); }
    /// In the order of wrapping.
    InputAction& ActionAt(std::size_t index) const { return *m_Entries[index].Action; }

private:
    struct Entry {
        InputAction* Action = nullptr;
        ReceiverMethod Method = nullptr;
    };

    InputActionMap& m_Map;
    std::vector<Entry> m_Entries;
    std::map<Receiver*, Subscriptions> m_Receivers;
};

} // namespace Quarro
