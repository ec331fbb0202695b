#pragma once

#include <vector>

// Answer talents of the bosses.
class CBossAnswerTalentLogic
{
public:
    static constexpr int NONE = -1;

    CBossAnswerTalentLogic() = default;

    // Releases the boss talent's display; none is shown before the talents are built.
    void LeaveFight() {}
    // Forgets the boss answer talents of the previous fight or round; the fight's bosses
    // bring their own.
    void Reset()
    {
        m_nForcedDiff = NONE;
        m_nForcedClass = NONE;
        m_vBeadProps.clear();
    }
    // Ends the boss talent display when a fight is left early; none is shown yet.
    void ForceExit() {}

    // A boss forces the question difficulty (the exam then waits).
    bool ChangeDiffSkillUsed() const { return m_nForcedDiff != NONE; }
    // The class a boss forces on re-rolled beads: NONE, 0 a random class at each use, or
    // the class.
    int GetForcedQuestionClass() const { return m_nForcedClass; }
    void SetForcedQuestionClass(int nClass) { m_nForcedClass = nClass; }
    // The element sets a bead-changing boss talent gives the used bead; empty while none is
    // in force.
    const std::vector<int>& GetBeadPropList() const { return m_vBeadProps; }
    void SetBeadPropList(const std::vector<int>& vProps) { m_vBeadProps = vProps; }
    // The boss of the card starts its answer talent; none starts while no talent is in use.
    bool PlayTalent(int nCardId) const
    {
        (void)nCardId;
        return false;
    }

private:
    int m_nForcedDiff = NONE;
    int m_nForcedClass = NONE;
    std::vector<int> m_vBeadProps;
};
