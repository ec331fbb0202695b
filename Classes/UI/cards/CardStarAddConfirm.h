/*
 * A cost prompt whose own part is the request it sends; the rest of its handling comes from the
 * base class.
 */
#pragma once

#include <string>

#include "UI/cards/CardCostConfirm.h"

// Raising a card's stars.
class CCardStarAddConfirm : public CCardCostConfirm
{
public:
    static CCardStarAddConfirm* Create(const std::string& strTitle)
    {
        return MakePrompt(new CCardStarAddConfirm(strTitle));
    }

protected:
    using CCardCostConfirm::CCardCostConfirm;
    void SendRequest() override;
};
