#pragma once

// The tournament state: continues left and the damage of this fight and so far.
class CFinalMgr
{
public:
    CFinalMgr() = default;

    int m_nContinueNum = 0;
    int m_nCurHurt = 0;
    int m_nTotalHurt = 0;

    int GetContinueNum() const { return m_nContinueNum; }
};
