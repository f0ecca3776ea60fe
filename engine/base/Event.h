#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace Quarro {

namespace Detail {

class HandlerListBase {
public:
    virtual ~HandlerListBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

} // namespace Detail

/// Keeps a handler on an event. Either of the two may die first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::HandlerListBase> list, std::uint64_t id) : m_List(std::move(list)), m_Id(id) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { Reset(); }

    Subscription& operator=(Subscription&& other) noexcept
    {
        Subscription replaced(std::move(other));
        std::swap(m_List, replaced.m_List);
        std::swap(m_Id, replaced.m_Id);
        return *this;
    }

    /// Takes the handler off. It may do so itself.
    void Reset()
    {
        if (const auto list = std::exchange(m_List, {}).lock())
            list->Remove(m_Id);
    }

    explicit operator bool() const { return !m_List.expired(); }

private:
    std::weak_ptr<Detail::HandlerListBase> m_List;
    std::uint64_t m_Id = 0;
};

/// For a holder that listens to several things for the same time.
using Subscriptions = std::vector<Subscription>;

/// Calls its handlers in the order they subscribed. A handler may subscribe (the newcomer waits for the next raise),
/// unsubscribe anyone, raise again, or destroy the event. One thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { Clear(); }

    Subscription Subscribe(Handler handler)
    {
        if (!m_List)
            m_List = std::make_shared<HandlerList>();
        m_List->Entries.push_back({++m_List->LastId, std::move(handler)});
        return {m_List, m_List->LastId};
    }

    /// A handler's failure is logged, and the next handler runs.
    void Raise(Args... args) const
    {
        ForEachHandler([&](const Handler& handler) { Guarded([&] { handler(args...); }); });
    }

    /// A handler's failure skips the rest and reaches the caller.
    void RaiseUnguarded(Args... args) const
    {
        ForEachHandler([&](const Handler& handler) { handler(args...); });
    }

    bool HasHandlers() const { return m_List && std::ranges::any_of(m_List->Entries, &Entry::IsLive); }

    void Clear()
    {
        if (const auto list = std::move(m_List)) {
            for (Entry& entry : list->Entries)
                entry.IsLive = false;
        }
    }

private:
    struct Entry {
        std::uint64_t Id = 0;
        Handler Call;
        bool IsLive = true;
    };

    struct HandlerList final : Detail::HandlerListBase {
        std::list<Entry> Entries;
        std::uint64_t LastId = 0;
        int RaisesUnderWay = 0;
        bool HasDeadEntries = false;

        void Remove(std::uint64_t id) override
        {
            const auto entry = std::ranges::find(Entries, id, &Entry::Id);
            if (entry == Entries.end())
                return;
            entry->IsLive = false;
            HasDeadEntries = true;
            Sweep();
        }

        /// A dead entry stays while any raise is under way: it may be the one that is running.
        void Sweep()
        {
            if (RaisesUnderWay == 0 && std::exchange(HasDeadEntries, false))
                Entries.remove_if([](const Entry& entry) { return !entry.IsLive; });
        }
    };

    struct RaiseInProgress {
        std::shared_ptr<HandlerList> List;

        explicit RaiseInProgress(std::shared_ptr<HandlerList> list) : List(std::move(list)) { ++List->RaisesUnderWay; }

        ~RaiseInProgress()
        {
            --List->RaisesUnderWay;
            List->Sweep();
        }
    };

    template <class Visit>
    void ForEachHandler(Visit visit) const
    {
        if (!m_List)
            return;
        const RaiseInProgress raise(m_List);
        const std::uint64_t lastId = raise.List->LastId;
        for (const Entry& entry : raise.List->Entries) {
            if (entry.IsLive && entry.Id <= lastId)
                visit(entry.Call);
        }
    }

    std::shared_ptr<HandlerList> m_List; ///< Made by the first subscriber.
};

} // namespace Quarro
