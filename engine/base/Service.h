#pragma once

#include <typeinfo>

namespace Quarro {

namespace Detail {
[[noreturn]] void ThrowServiceError(const std::type_info& service, const char* problem);
}

/// The base of a type of which at most one lives at a time, and which others reach by name. Whoever constructs it owns
/// it, so that services come up in a known order and go down in the reverse.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Null while there is none.
    static T* Find() { return static_cast<T*>(s_Instance); }

    /// Throws while there is none.
    static T& Get()
    {
        if (!s_Instance)
            Detail::ThrowServiceError(typeid(T), "is not running");
        return *Find();
    }

protected:
    Service()
    {
        if (s_Instance)
            Detail::ThrowServiceError(typeid(T), "is running already");
        s_Instance = this;
    }

    ~Service() { s_Instance = nullptr; }

private:
    static inline Service* s_Instance = nullptr;
};

} // namespace Quarro
