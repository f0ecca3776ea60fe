/*
 * Collects fragments by split id and returns the joined message when its last piece arrives. `Add`
 * makes room first, then stores the piece and counts its cost both in the partial message and in
 * the total, so that `Forget` can take back exactly that share.
 */
#include "transport/link/SplitAssembler.h"

#include "transport/link/Limits.h"

#include <algorithm>

namespace Quarro::Transport {
namespace {

constexpr std::size_t MostFragments = LargestMessage / LargestFrameBody(SmallestMtu) + 1;
constexpr std::size_t MostPartials = 2048;
constexpr std::size_t LargestFootprint = 2 * LargestMessage;
/// Roughly what keeping a piece costs beside its bytes.
constexpr std::size_t PieceOverhead = 96;

} // namespace

std::optional<Bytes> SplitAssembler::Add(const Fragment& fragment, ByteView body)
{
    // This also refuses a count of 0, since no index is below it.
    if (fragment.Index >= fragment.Count || fragment.Count > MostFragments)
        return std::nullopt;

    // Has to run before the lookup, or it could erase the very entry in use. The limits can thus
    // be exceeded by one piece until the next call.
    MakeRoom();
    const auto [entry, isFirst] = m_Partials.try_emplace(fragment.SplitId);
    Partial& partial = entry->second;
    if (isFirst)
        partial.Count = fragment.Count;
    // The first fragment fixes the count. A differing count or a repeated index changes nothing,
    // not even `LastTouch`.
    if (partial.Count != fragment.Count || !partial.Pieces.try_emplace(fragment.Index, body.begin(), body.end()).second)
        return std::nullopt;

    partial.LastTouch = ++m_Touches;
    partial.Footprint += PieceOverhead + body.size();
    m_Footprint += PieceOverhead + body.size();
    // Indices are distinct and below the count, so an equal size means none is missing, and the
    // map yields them in order.
    if (partial.Pieces.size() < partial.Count)
        return std::nullopt;

    Bytes message;
    for (const auto& [index, piece] : partial.Pieces)
        message.insert(message.end(), piece.begin(), piece.end());
    Forget(entry);
    return message;
}

void SplitAssembler::MakeRoom()
{
    const auto lastTouch = [](const Partials::value_type& entry) { return entry.second.LastTouch; };
    // Either condition implies at least one entry, so there is one to forget.
    while (m_Partials.size() > MostPartials || m_Footprint > LargestFootprint)
        Forget(std::ranges::min_element(m_Partials, {}, lastTouch));
}

void SplitAssembler::Forget(Partials::iterator partial)
{
    m_Footprint -= partial->second.Footprint;
    m_Partials.erase(partial);
}

} // namespace Quarro::Transport
