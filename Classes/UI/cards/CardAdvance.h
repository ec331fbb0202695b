/*
 * Joins the gold check of CCardCostConfirm to the advance request; card, cost and held gold are
 * set after Create.
 */
#pragma once

#include <string>

#include "UI/cards/CardCostConfirm.h"

// Advancing a card.
class CCardAdvance : public CCardCostConfirm
{
public:
    static CCardAdvance* Create(const std::string& strTitle)
    {
        return MakePrompt(new CCardAdvance(strTitle));
    }

protected:
    using CCardCostConfirm::CCardCostConfirm;
    void SendRequest() override;
};
