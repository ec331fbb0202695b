#pragma once

#include "UI/framework/UIBase.h"
#include "shop/EShopType.h"

class CCardUI;
class CShopParam;

namespace engine
{
class Text;
}

// One goods cell of the shop screen: a clone of the cell template (layout type 55, made once
// and kept) with a left and a right half, each drawing one goods field. The shop helper owns
// the cells and reuses them for every shop and page.
class CShopItemInfoUI : public CUIBase
{
public:
    enum EHalf
    {
        HALF_LEFT = 0,
        HALF_RIGHT = 1,
    };

    CShopItemInfoUI() = default;
    ~CShopItemInfoUI() override;
    CShopItemInfoUI(const CShopItemInfoUI&) = delete;
    CShopItemInfoUI& operator=(const CShopItemInfoUI&) = delete;

    // Clones the template when the cell has no root yet; false without a template.
    bool InitCell();
    bool DoDataExchange() override;
    bool DoEventAdd() override;

    // Draws the goods row (null leaves the half blank) of the shop's field into the half.
    void SetItem(const CShopParam* pRow, EShopType eShop, unsigned int uFieldId, int nHalf);
    // Units left of the half's field: the remaining line, the buy button, the sold-out marks
    // and the price colour.
    void RefOverCount(int nHalf);
    // Hides the right half (a page that ends on an odd goods).
    void isHideTwoPanel();

    unsigned int GetFieldId(int nHalf) const { return Half(nHalf).uFieldId; }
    unsigned int GetItemId(int nHalf) const { return Half(nHalf).uItemId; }
    bool IsLocked(int nHalf) const { return Half(nHalf).bLocked; }
    EShopType GetShopType() const { return m_eShop; }

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    struct SHalf
    {
        const CShopParam* pRow = nullptr;
        unsigned int uItemId = 0;
        unsigned int uFieldId = 0;
        CCardUI* pIcon = nullptr;
        bool bLocked = false;
        engine::Widget* pPanel = nullptr;
        engine::Widget* pHolder = nullptr;
        engine::Text* pName = nullptr;
        engine::Widget* pBuy = nullptr;
        engine::Text* pRemain = nullptr;
        engine::Text* pPrice = nullptr;
        engine::Widget* pCoin = nullptr;
        engine::Text* pLevel = nullptr;
        engine::Widget* pSoldOut[3] = {};
    };

    const SHalf& Half(int nHalf) const { return m_arrHalf[nHalf == HALF_RIGHT ? 1 : 0]; }
    SHalf& Half(int nHalf) { return m_arrHalf[nHalf == HALF_RIGHT ? 1 : 0]; }
    void BindHalf(SHalf& half, int nPanelTag, const int (&arrTags)[10]);
    void SetPriceColour(const SHalf& half);
    void OnBuyLeft(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBuyRight(engine::Ref* pSender, engine::TouchEventType eType);
    void OpenBuy(const SHalf& half);

    static engine::Widget* m_pTemplate;

    SHalf m_arrHalf[2];
    EShopType m_eShop = EShopType_First;
};
