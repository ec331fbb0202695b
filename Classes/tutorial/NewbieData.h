#pragma once

// The scripted first fight: its stage, rounds, cards, monsters, questions and bead colours.
class CNewbieData
{
public:
    CNewbieData() = default;

    // Forgets the scripted fights' data.
    void Clear() { m_nExchangeCount = 0; }

    // How many scripted fights have begun; 0 = the first comes next.
    int GetFightCount() const { return m_nFightCount; }
    void SetFightCount(int nCount) { m_nFightCount = nCount; }
    // A scripted fight starts: it is counted and its exchanges count from 0.
    void BeginFight()
    {
        ++m_nFightCount;
        m_nExchangeCount = 0;
    }

    // Exchanges finished in the current scripted fight, counted by the fight flow.
    int GetExchangeCount() const { return m_nExchangeCount; }
    int AddExchangeCount() { return ++m_nExchangeCount; }

    // The number of the scripted fight under way (1 the first, 2 the second); 0 outside the
    // plot-fight state.
    static int CurPlotFight();

private:
    int m_nFightCount = 0;
    int m_nExchangeCount = 0;
};
