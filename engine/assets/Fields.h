#pragma once

#include "engine/base/Json.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quarro {

/// A checked view of one value of a JSON document, which must outlive it. A missing member, a wrong type or a number
/// that does not fit throws an `AssetError` that names the member. A null member counts as missing.
///
/// `T` may be bool, float, int, unsigned, uint8_t, uint16_t, std::string, Vec2, Vec3, Vec4, Quat (x, y, z, w), Color,
/// Curve or Gradient. Numbers may be written as text, and a number read as text gives its digits.
class Fields {
public:
    explicit Fields(const Json& value, std::string_view name = {}) : m_Value(&value), m_Name(name) {}

    const Json& Value() const { return *m_Value; }
    bool IsObject() const;
    bool IsList() const;
    bool IsText() const;

    template <typename T>
    T As() const;
    /// The elements of a list.
    std::vector<Fields> Elements() const;
    /// The members of an object, in file order.
    std::vector<std::pair<std::string, Fields>> Members() const;

    std::optional<Fields> Find(std::string_view member) const;
    bool Has(std::string_view member) const { return Find(member).has_value(); }
    Fields At(std::string_view member) const;
    /// The elements of a member that is a list; none when it is missing.
    std::vector<Fields> List(std::string_view member) const;

    template <typename T>
    T Get(std::string_view member) const
    {
        return At(member).As<T>();
    }

    template <typename T>
    T Get(std::string_view member, T fallback) const
    {
        return Has(member) ? Get<T>(member) : std::move(fallback);
    }

    /// Overwrites `target` when the member is present.
    template <typename T>
    void Read(std::string_view member, T& target) const
    {
        if (Has(member))
            target = Get<T>(member);
    }

    /// Reads an enumeration by name; `names` lists its values from 0 up.
    template <typename Enum>
    Enum GetEnum(std::string_view member, std::span<const std::string_view> names) const
    {
        return static_cast<Enum>(At(member).IndexIn(names));
    }

    template <typename Enum>
    Enum GetEnum(std::string_view member, std::span<const std::string_view> names, Enum fallback) const
    {
        return Has(member) ? GetEnum<Enum>(member, names) : fallback;
    }

    /// Throws, saying what this value should have been ("a list of three numbers").
    [[noreturn]] void Reject(std::string_view expected) const;

private:
    std::size_t IndexIn(std::span<const std::string_view> names) const;
    std::string Describe() const;

    const Json* m_Value;
    std::string_view m_Name;
};

} // namespace Quarro
