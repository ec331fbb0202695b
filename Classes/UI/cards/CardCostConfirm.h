#pragma once

#include <cstdint>
#include <string>

#include "UI/framework/ConfirCanclePrompt.h"

// A card operation that costs gold: confirm shows tip 17 when the gold held is below the
// cost, else sends the operation's request with the card id.
class CCardCostConfirm : public CConfirCanclePrompt
{
public:
    void SetCardId(int nCardId) { m_nCardId = nCardId; }
    // Cost and gold are whole unsigned 64-bit values, as gold is kept.
    void SetCost(uint64_t uCost) { m_uCost = uCost; }
    void SetHeld(uint64_t uHeld) { m_uHeld = uHeld; }
    int GetCardId() const { return m_nCardId; }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
    virtual void SendRequest() = 0;

    int m_nCardId = 0;
    uint64_t m_uCost = 0;
    uint64_t m_uHeld = 0;
};
