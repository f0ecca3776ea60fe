#pragma once

#include "transport/link/Frame.h"

#include <map>
#include <optional>

namespace Quarro::Transport {

/// Puts long messages together from their fragments, in whatever order those come. Memory follows what has arrived,
/// never the count that a fragment claims; when it runs out, the message that has been silent longest is given up.
class SplitAssembler {
public:
    /// The whole message, when this fragment was its last missing one.
    std::optional<Bytes> Add(const Fragment& fragment, ByteView body);

private:
    struct Partial {
        std::uint32_t Count = 0;
        std::map<std::uint32_t, Bytes> Pieces;
        std::size_t Footprint = 0;
        std::uint64_t LastTouch = 0;
    };
    using Partials = std::map<std::uint16_t, Partial>;

    void MakeRoom();
    void Forget(Partials::iterator partial);

    Partials m_Partials;
    std::size_t m_Footprint = 0;
    std::uint64_t m_Touches = 0;
};

} // namespace Quarro::Transport
