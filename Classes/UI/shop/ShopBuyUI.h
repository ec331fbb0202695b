#pragma once

#include "UI/framework/UIBase.h"
#include "shop/EShopType.h"
#include "tables/ECurrencyType.h"

class CCardUI;

namespace engine
{
class Text;
}

// The shop purchase dialog (screen type 123): one purchase of a goods field.
class CShopBuyUI : public CUIBase
{
public:
    CShopBuyUI() = default;
    ~CShopBuyUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void SetBuyInfo(EShopType eShop, unsigned int uFieldId, int nGoodsId)
    {
        m_eShop = eShop;
        m_uFieldId = uFieldId;
        m_nGoodsId = nGoodsId;
    }
    // Draws the goods row; nothing without it.
    void UpdateUI();
    // Whether the player can pay; when short, the currency's tip or the recharge prompt.
    bool CheckMoney(ECurrencyType eCurrency, unsigned int uPrice);

    EShopType GetShopType() const { return m_eShop; }
    unsigned int GetFieldId() const { return m_uFieldId; }
    int GetGoodsId() const { return m_nGoodsId; }

private:
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBuy(engine::Ref* pSender, engine::TouchEventType eType);

    EShopType m_eShop = EShopType_First;
    unsigned int m_uFieldId = 0;
    int m_nGoodsId = 0;
    CCardUI* m_pIcon = nullptr;
    engine::Widget* m_pHolder = nullptr;
    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pBuy = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pDesc = nullptr;
    engine::Text* m_pPrice = nullptr;
    engine::Widget* m_pCoin = nullptr;
    engine::Text* m_pOwned = nullptr;
    engine::Text* m_pUnits = nullptr;
};
