/*
 * Helpers that extend, convert, filter and sample vectors, with two more that work on spans. Most
 * leave their input alone and return something new; RemoveDeadObjects changes the caller's list in
 * place.
 */
#pragma once

#include "client/core/helpers/F.h"
#include "client/core/helpers/Utils.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

namespace Quarro::F {

// Works on its own copy of the list, so the caller must use the result. Moving the list in avoids
// copying the elements.
template <class T>
std::vector<T> Add(std::vector<T> array, T item)
{
    array.push_back(std::move(item));
    return array;
}

template <class T>
std::vector<T> AddValue(std::vector<T> array, T value)
{
    return Add(std::move(array), std::move(value));
}

template <class T, class Selector>
auto ConvertArray(const std::vector<T>& array, Selector select)
{
    // The decay lets a selector return a reference: `const std::string&` still gives a vector of
    // strings.
    std::vector<std::decay_t<std::invoke_result_t<Selector, const T&>>> results;
    std::ranges::transform(array, std::back_inserter(results), select);
    return results;
}

template <class T, class Selector>
std::vector<T> DistinctBy(const std::vector<T>& sequence, Selector select)
{
    std::vector<std::decay_t<std::invoke_result_t<Selector, const T&>>> seen;
    std::vector<T> distinct;
    // `seen` holds the keys and not the elements. The first element with a key stays, and the
    // order is kept.
    std::ranges::copy_if(sequence, std::back_inserter(distinct),
                         [&](const T& element) { return AddIfNotPresent(seen, select(element)); });
    return distinct;
}

// The reference points into `list`, so it must not outlive the list or a change to it.
template <class T>
const T& RandomElement(const std::vector<T>& list)
{
    if (list.empty())
        throw std::out_of_range("List has no elements");
    // Relies on Range leaving out its upper bound, since the size itself is no valid index.
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

/// Gives how many were removed.
template <class T>
std::size_t RemoveDeadObjects(std::vector<Handle<T>>& list)
{
    return std::erase(list, nullptr);
}

/// The first of the numbers farthest from zero, with its sign.
inline float MaxAbs(std::span<const float> numbers)
{
    // Compares by absolute value but returns the number itself: -3, 2, 3 gives -3. An empty span
    // needs its own answer, as std::ranges::max requires an element.
    return numbers.empty() ? 0.0f : std::ranges::max(numbers, {}, [](float number) { return std::abs(number); });
}

inline int StringLength(std::span<const std::uint8_t> bytes)
{
    return Utils::GetLength(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace Quarro::F
