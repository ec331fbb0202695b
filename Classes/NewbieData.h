#pragma once

// The scripted first fight: its stage, rounds, cards, monsters, questions and bead colours.
class CNewbieData
{
public:
    CNewbieData() = default;

    // Forgets the scripted fights' data.
    void Clear() {}

    // How many scripted fights have begun; 0 = the first comes next.
    int GetFightCount() const { return m_nFightCount; }
    void SetFightCount(int nCount) { m_nFightCount = nCount; }

private:
    int m_nFightCount = 0;
};
