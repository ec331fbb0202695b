#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// Deleting one of the player's own plaza questions; nothing when the question is no longer
// in the player's list.
class CQuestion_DeleteQuestionPrompt : public CConfirCanclePrompt
{
public:
    static CQuestion_DeleteQuestionPrompt* Create(const std::string& strTitle, int nQuestionId)
    {
        CQuestion_DeleteQuestionPrompt* pPrompt = MakePrompt(new CQuestion_DeleteQuestionPrompt(strTitle));
        pPrompt->m_nQuestionId = nQuestionId;
        return pPrompt;
    }
    int GetQuestionId() const { return m_nQuestionId; }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;

private:
    int m_nQuestionId = 0;
};
