/*
 * Gives each tracked object a slot in one global table and finds it again by index and generation.
 * Untracking empties the slot, raises its generation and puts it at the head of the free list, so
 * old ids stop matching.
 */
#include "engine/base/Handle.h"

#include <array>
#include <memory>
#include <stdexcept>

namespace Quarro {
namespace {

struct Slot {
    Tracked* Object = nullptr;
    std::uint32_t Generation = 1;
    std::uint32_t NextFree = 0;
};

/// The table grows by pages that never move, so that growing disturbs no reader.
class SlotTable {
public:
    // Index 5000 is place 904 of page 1. The page must already exist.
    Slot& operator[](std::uint32_t index) { return (*m_Pages[index / PageSize])[index % PageSize]; }

    std::uint32_t Take()
    {
        // Index 0 ends the free list, which works because no object ever gets it.
        if (const std::uint32_t index = m_FirstFree) {
            m_FirstFree = (*this)[index].NextFree;
            return index;
        }

        const std::uint32_t index = ++m_HighestIndex;
        std::unique_ptr<Page>& page = m_Pages.at(index / PageSize);
        if (!page)
            page = std::make_unique<Page>();
        return index;
    }

    void GiveBack(std::uint32_t index)
    {
        Slot& slot = (*this)[index];
        // After {7, 1} is given back, slot 7 has generation 2; its next tenant is {7, 2}, and {7,
        // 1} resolves to null.
        slot = {.Object = nullptr, .Generation = slot.Generation + 1, .NextFree = m_FirstFree};
        m_FirstFree = index;
    }

private:
    static constexpr std::uint32_t PageSize = 4096;
    using Page = std::array<Slot, PageSize>;

    std::array<std::unique_ptr<Page>, 4096> m_Pages;
    std::uint32_t m_HighestIndex = 0; ///< Index 0 is never used.
    std::uint32_t m_FirstFree = 0;
};

// Ready before any constructor of a global runs, and still there for objects that die late in the
// exit.
[[clang::no_destroy]] constinit SlotTable Slots;

} // namespace

Tracked::Tracked()
{
    const std::uint32_t index = Slots.Take();
    Slots[index].Object = this;
    m_Id = {index, Slots[index].Generation};
}

void Tracked::Untrack()
{
    // Makes a repeated call harmless, such as the destructor's after an early Untrack; a second
    // return would corrupt the free list.
    if (Resolve(m_Id))
        Slots.GiveBack(m_Id.Index);
}

Tracked* Tracked::Resolve(TrackedId id)
{
    if (id.Index == 0)
        return nullptr;
    const Slot& slot = Slots[id.Index];
    return slot.Generation == id.Generation ? slot.Object : nullptr;
}

void Detail::ThrowEmptyHandle()
{
    throw std::logic_error("An object was used that does not exist, or no longer does");
}

} // namespace Quarro
