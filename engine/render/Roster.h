#pragma once

#include <cstddef>
#include <vector>

namespace Quarro {

/// An unordered list that its members join and leave in constant time. The list or a member may die first.
template <class T>
class Roster {
public:
    /// A member's own end of its membership.
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        void Join(Roster& roster, T& member)
        {
            Leave();
            m_Roster = &roster;
            m_Index = roster.m_Members.size();
            roster.m_Members.push_back(&member);
            roster.m_Seats.push_back(this);
        }

        void Leave()
        {
            if (m_Roster)
                m_Roster->Remove(m_Index);
            m_Roster = nullptr;
        }

    private:
        friend Roster;

        Roster* m_Roster = nullptr;
        std::size_t m_Index = 0;
    };

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    ~Roster()
    {
        for (Seat* seat : m_Seats)
            seat->m_Roster = nullptr;
    }

    const std::vector<T*>& Members() const { return m_Members; }

private:
    void Remove(std::size_t index)
    {
        m_Members[index] = m_Members.back();
        m_Seats[index] = m_Seats.back();
        m_Seats[index]->m_Index = index;
        m_Members.pop_back();
        m_Seats.pop_back();
    }

    std::vector<T*> m_Members;
    std::vector<Seat*> m_Seats;
};

} // namespace Quarro
