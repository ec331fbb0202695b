#pragma once

#include <string>

#include "UI/cards/CardCostConfirm.h"

// Summoning a card from its chips; the summon reply closes the box.
class CBlendChipConfirm : public CCardCostConfirm
{
public:
    static CBlendChipConfirm* Create(const std::string& strTitle)
    {
        return MakePrompt(new CBlendChipConfirm(strTitle));
    }
    bool IsOKClosePanel() override { return false; }

protected:
    using CCardCostConfirm::CCardCostConfirm;
    void SendRequest() override;
};
