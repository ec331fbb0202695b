#pragma once

#include <string>

#include "UI/framework/ConfirCanclePrompt.h"
#include "shop/EShopType.h"
#include "tables/ECurrencyType.h"

// A paid refresh of a shop's goods. Enough money: the shop stops its own refresh check and
// the paid refresh is asked for; the goods reply closes the box. Short of rune: the
// recharge prompt takes the box; short of another currency: the box closes (the money
// check has shown its tip).
class CReflushShopPrompt : public CConfirCanclePrompt
{
public:
    static CReflushShopPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CReflushShopPrompt(strTitle));
    }
    void SetShopType(EShopType eShop) { m_eShopType = eShop; }
    EShopType GetShopType() const { return m_eShopType; }
    void SetCost(int nCost) { m_nCost = nCost; }
    int GetCost() const { return m_nCost; }
    void SetCurrency(ECurrencyType eCurrency) { m_eCurrency = eCurrency; }
    ECurrencyType GetCurrency() const { return m_eCurrency; }
    bool IsOKClosePanel() override { return false; }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;

private:
    EShopType m_eShopType = EShopType_First;
    int m_nCost = 0;
    ECurrencyType m_eCurrency = CURRENCY_GOLD;
};
