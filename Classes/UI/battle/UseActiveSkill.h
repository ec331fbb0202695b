/*
 * Adds a battle position to the confirm prompt; Create sets it after construction, because the
 * inherited constructors take only the base's arguments and leave it at 0.
 */
#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Not raised by any screen; keeps a battle position.
class CUseActiveSkill : public CConfirCanclePrompt
{
public:
    static CUseActiveSkill* Create(const std::string& strTitle, int nPos)
    {
        CUseActiveSkill* pPrompt = MakePrompt(new CUseActiveSkill(strTitle));
        pPrompt->m_nPos = nPos;
        return pPrompt;
    }
    int GetPos() const { return m_nPos; }

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;

private:
    int m_nPos = 0;
};
