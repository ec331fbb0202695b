#pragma once

#include "tables/TableBaseInfo.h"

// The buff and double hits of a run of consecutive right answers (id = the run length).
class CConAnswerBuf : public CTableBaseInfo
{
public:
    void SetBuff(int n) { m_nBuff = n; }
    int GetBuff() const { return m_nBuff; }
    void SetEffect(int n) { m_nEffect = n; }
    int GetEffect() const { return m_nEffect; }
    void SetFightCombo(int n) { m_nFightCombo = n; }
    int GetFightCombo() const { return m_nFightCombo; }

private:
    int m_nBuff = 0;
    int m_nEffect = 0;
    int m_nFightCombo = 1;
};
