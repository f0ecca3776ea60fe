#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Quarro {

/// A place in the table of tracked objects. The generation tells its successive tenants apart; 0 names nobody.
struct TrackedId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    auto operator<=>(const TrackedId&) const = default;
};

/// The base of whatever a `Handle` can name. Made and destroyed on the main thread.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    TrackedId TrackingId() const { return m_Id; }

    /// Null once that object is gone.
    static Tracked* Resolve(TrackedId id);

protected:
    Tracked();
    ~Tracked() { Untrack(); }

    /// Empties every handle to this object, ahead of its destruction.
    void Untrack();

private:
    TrackedId m_Id;
};

/// Names an object without owning it, and reads as empty once the object is gone. `T` may be incomplete where a handle
/// is only stored. Jobs may read handles while the main thread waits for them.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_Id(object ? static_cast<const Tracked*>(object)->TrackingId() : TrackedId()) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : m_Id(other.Id())
    {}

    T* Get() const { return static_cast<T*>(Tracked::Resolve(m_Id)); }
    explicit operator bool() const { return Tracked::Resolve(m_Id) != nullptr; }

    /// These throw on an empty handle, so that the mistake costs one hook and not the game.
    T* operator->() const { return &**this; }
    T& operator*() const;

    TrackedId Id() const { return m_Id; }
    void Reset() { m_Id = {}; }

    /// Handles are equal when they read the same now: all empty ones are equal. Use `Id()` as a key.
    friend bool operator==(const Handle& a, const Handle& b)
    {
        return Tracked::Resolve(a.m_Id) == Tracked::Resolve(b.m_Id);
    }

private:
    TrackedId m_Id;
};

namespace Detail {
[[noreturn]] void ThrowEmptyHandle();
}

template <class T>
T& Handle<T>::operator*() const
{
    T* object = Get();
    if (!object)
        Detail::ThrowEmptyHandle();
    return *object;
}

} // namespace Quarro

template <>
struct std::hash<Quarro::TrackedId> {
    std::size_t operator()(Quarro::TrackedId id) const { return std::size_t{id.Generation} << 32 | id.Index; }
};
