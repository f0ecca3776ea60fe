/*
 * Turns JSON values into engine types and refuses what does not fit with an `AssetError` that
 * names the place. Callers walk the document with `Find`, `At`, `Elements` and `Members`, which
 * hand out small views that point into it, and `As` then picks the `Convert` overload for the
 * wanted type. Overloads for vectors, colours, curves and gradients build on `ReadNumbers`, which
 * sends each element through `ReadNumber`, so range checks and numbers written as text work the
 * same inside lists. Failures go through `Reject`, except for a missing member, which `At` reports
 * itself.
 */
#include "engine/assets/Fields.h"

#include "engine/assets/AssetError.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Quarro {
namespace {

// Numbers and numeric text both pass through double, so one range check serves every target type.
// Text is trimmed before it is parsed.
template <typename Number>
Number ReadNumber(const Fields& field)
{
    const Json& value = field.Value();
    std::optional<double> number;
    if (value.is_number())
        number = value.get<double>();
    else if (value.is_string())
        number = Text::Parse<double>(Text::Trim(value.get_ref<const std::string&>()));
    if (!number)
        field.Reject("a number");

    using Limits = std::numeric_limits<Number>;
    // Rounding comes before the range check, so for uint8_t 255.4 is kept as 255 and -0.4 as 0,
    // while 256 is rejected.
    const double nearest = Limits::is_integer ? std::nearbyint(*number) : *number;
    // The test is a negated "in range" because NaN fails both comparisons and is thus rejected;
    // casting NaN to an integer would be undefined.
    if (!(nearest >= Limits::lowest() && nearest <= Limits::max()))
        field.Reject(fmt::format("a number from {} to {}", Limits::lowest(), Limits::max()));
    return static_cast<Number>(nearest);
}

std::vector<float> ReadNumbers(const Fields& field, std::size_t fewest, std::size_t most)
{
    // The list test must come first: a JSON object has a size too, and could otherwise pass with
    // the right number of members.
    if (!field.IsList() || field.Value().size() < fewest || field.Value().size() > most)
        field.Reject(fewest == most ? fmt::format("a list of {} numbers", most)
                                    : fmt::format("a list of {} to {} numbers", fewest, most));

    std::vector<float> numbers;
    for (const Fields& element : field.Elements())
        numbers.push_back(ReadNumber<float>(element));
    return numbers;
}

// Needs at least three channels, which callers ensure by the counts they give `ReadNumbers`. Alpha
// is 1 when it is left out.
Color ToColor(std::span<const float> channels)
{
    return {channels[0], channels[1], channels[2], channels.size() > 3 ? channels[3] : 1.0f};
}

void Convert(const Fields& field, std::integral auto& number)
{
    number = ReadNumber<std::remove_reference_t<decltype(number)>>(field);
}

void Convert(const Fields& field, float& number)
{
    number = ReadNumber<float>(field);
}

void Convert(const Fields& field, bool& flag)
{
    if (!field.Value().is_boolean())
        field.Reject("true or false");
    flag = field.Value().get<bool>();
}

void Convert(const Fields& field, std::string& text)
{
    if (!field.IsText() && !field.Value().is_number())
        field.Reject("a text");
    text = field.IsText() ? field.Value().get<std::string>() : field.Value().dump();
}

template <glm::length_t Length>
void Convert(const Fields& field, glm::vec<Length, float>& vector)
{
    const std::vector<float> numbers = ReadNumbers(field, Length, Length);
    for (glm::length_t component = 0; component < Length; ++component)
        vector[component] = numbers[static_cast<std::size_t>(component)];
}

void Convert(const Fields& field, Quat& rotation)
{
    const auto parts = field.As<Vec4>();
    // The file's order is x, y, z, w, but the constructor takes w first.
    rotation = Math::Normalized(Quat(parts.w, parts.x, parts.y, parts.z));
}

void Convert(const Fields& field, Color& color)
{
    color = ToColor(ReadNumbers(field, 3, 4));
}

// Gives 0 for two keys at the same time or in falling order, which also keeps the division away
// from zero.
float SlopeBetween(const CurveKey& from, const CurveKey& to)
{
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0.0f;
}

// A key is [time, value, in slope, out slope], and the slopes may be left out. An outgoing slope
// depends on the next key, so keys without slopes are noted by index and filled in once the whole
// list is read. For [0, 0] and [2, 4] the slope between them is 4 / 2 = 2; it becomes the first
// key's outgoing and the second key's incoming tangent, while the two outer tangents stay 0.
void Convert(const Fields& field, Curve& curve)
{
    std::vector<CurveKey> keys;
    std::vector<std::size_t> keysWithoutSlopes;
    for (const Fields& element : field.Elements()) {
        std::vector<float> numbers = ReadNumbers(element, 2, 4);
        if (numbers.size() < 4)
            keysWithoutSlopes.push_back(keys.size());
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    for (const std::size_t index : keysWithoutSlopes) {
        if (index > 0)
            keys[index].InTangent = SlopeBetween(keys[index - 1], keys[index]);
        if (index + 1 < keys.size())
            keys[index].OutTangent = SlopeBetween(keys[index], keys[index + 1]);
    }
    curve = Curve(std::move(keys));
}

void Convert(const Fields& field, Gradient& gradient)
{
    std::vector<GradientKey> keys;
    for (const Fields& element : field.Elements()) {
        // A key is a time followed by three or four colour channels, so [0.5, 1, 0, 0] is opaque
        // red at 0.5.
        const std::vector<float> numbers = ReadNumbers(element, 4, 5);
        keys.push_back({numbers[0], ToColor(std::span(numbers).subspan(1))});
    }
    gradient = Gradient(std::move(keys));
}

} // namespace

bool Fields::IsObject() const
{
    return m_Value->is_object();
}

bool Fields::IsList() const
{
    return m_Value->is_array();
}

bool Fields::IsText() const
{
    return m_Value->is_string();
}

template <typename T>
T Fields::As() const
{
    T value{};
    Convert(*this, value);
    return value;
}

// The body of `As` is visible only in this source file, so a type needs a line here before other
// files can read it; without one they fail to link.
template bool Fields::As() const;
template float Fields::As() const;
template int Fields::As() const;
template unsigned Fields::As() const;
template std::uint8_t Fields::As() const;
template std::uint16_t Fields::As() const;
template std::string Fields::As() const;
template Vec2 Fields::As() const;
template Vec3 Fields::As() const;
template Vec4 Fields::As() const;
template Quat Fields::As() const;
template Color Fields::As() const;
template Curve Fields::As() const;
template Gradient Fields::As() const;

std::vector<Fields> Fields::Elements() const
{
    if (!IsList())
        Reject("a list");
    std::vector<Fields> elements;
    elements.reserve(m_Value->size());
    // Elements carry the name of the list itself, so an error inside a list names the member that
    // holds it.
    for (const Json& element : *m_Value)
        elements.emplace_back(element, m_Name);
    return elements;
}

std::vector<std::pair<std::string, Fields>> Fields::Members() const
{
    if (!IsObject())
        Reject("an object");
    std::vector<std::pair<std::string, Fields>> members;
    // The view's name points at the key inside the document, not at the string copied beside it,
    // so it stays valid when the pair is moved or destroyed.
    for (const auto& [name, value] : m_Value->get_ref<const Json::object_t&>())
        members.emplace_back(name, Fields(value, name));
    return members;
}

std::optional<Fields> Fields::Find(std::string_view member) const
{
    if (!IsObject())
        Reject("an object");
    // The view takes its name from the document's key rather than from `member`, whose characters
    // may be gone before the view is.
    for (const auto& [name, value] : m_Value->get_ref<const Json::object_t&>()) {
        if (name == member && !value.is_null())
            return Fields(value, name);
    }
    return std::nullopt;
}

Fields Fields::At(std::string_view member) const
{
    const std::optional<Fields> found = Find(member);
    if (!found)
        throw AssetError(fmt::format("\"{}\" is missing from {}", member, Describe()));
    return *found;
}

// Only a missing or null member gives an empty result; a member of another type still throws.
std::vector<Fields> Fields::List(std::string_view member) const
{
    const std::optional<Fields> found = Find(member);
    return found ? found->Elements() : std::vector<Fields>();
}

void Fields::Reject(std::string_view expected) const
{
    throw AssetError(fmt::format("expected {} in {}", expected, Describe()));
}

// `GetEnum` casts the position straight to the enumeration, so `names` must follow the order of
// its values. The match is exact, including upper and lower case.
std::size_t Fields::IndexIn(std::span<const std::string_view> names) const
{
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end())
        Reject(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<std::size_t>(found - names.begin());
}

std::string Fields::Describe() const
{
    return m_Name.empty() ? "the document" : fmt::format("\"{}\"", m_Name);
}

} // namespace Quarro
