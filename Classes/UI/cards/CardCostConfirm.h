#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// A card operation that costs gold: confirm shows tip 17 when the gold held is below the
// cost, else sends the operation's request with the card id.
class CCardCostConfirm : public CConfirCanclePrompt
{
public:
    void SetCardId(int nCardId) { m_nCardId = nCardId; }
    void SetCost(long long nCost) { m_nCost = nCost; }
    void SetHeld(long long nHeld) { m_nHeld = nHeld; }
    int GetCardId() const { return m_nCardId; }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
    virtual void SendRequest() = 0;

    int m_nCardId = 0;
    long long m_nCost = 0;
    long long m_nHeld = 0;
};
