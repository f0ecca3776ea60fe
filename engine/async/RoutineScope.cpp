#include "engine/async/RoutineScope.h"

namespace Quarro {

void RoutineScope::Start(Routine routine)
{
    if (routine.IsDone())
        return;

    const auto place = m_Routines.insert(m_Routines.end(), std::move(routine));
    place->m_Promise->OnFinished = [this, place] {
        const Routine finished = std::move(*place);
        m_Routines.erase(place);
    };
}

void RoutineScope::StopAll()
{
    // Dropping a routine runs destructors, which may come back here.
    std::list<Routine> stopped;
    stopped.swap(m_Routines);
}

} // namespace Quarro
