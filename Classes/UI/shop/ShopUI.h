#pragma once

#include <cstdint>
#include <string>

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"
#include "shop/EShopType.h"

class CMsgParam;

namespace engine
{
class ListView;
class Slider;
class Text;
}

// The tab highlighted on the shop screen.
enum EShopHightlight : int
{
    EShopHightlight_Common = 1,
    EShopHightlight_Rune = 2,
    EShopHightlight_Mystery = 3,
    EShopHightlight_Coupon = 4,
    EShopHightlight_Pvp = 5,
    EShopHightlight_Crusade = 6,
    EShopHightlight_Seventh = 7,
};

// The shops (screen type 31): one shop at a time, its goods in pages of 20 (two a cell, drawn
// by the shop helper), the display currency's balance, the hour of the next free refresh and,
// from VIP level 4, a paid refresh. Every show offers to sell the bag's auto-sell items.
class CShopUI : public CUIBase
{
public:
    static constexpr int TAB_COUNT = 7;

    CShopUI() = default;
    ~CShopUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;
    void FrameOnMove(float dt) override;

    // The tabs that the opening road allows and the paid refresh button by VIP level.
    void UpdateConceal();
    // Tab n (1 to 7) highlighted, the others normal; nothing when a tab is missing.
    void UpdateHighlight(int nHighlight);
    // The line of the next free refresh's hour.
    void UpdateTime();
    // Offers the bag's auto-sell items on the sale panel.
    void isPropSell();

    // The page fill's results: page, page count and shop shown; the page line.
    void SetPageInfo(int nPage, int nPageCount, EShopType eShop);
    void SetBalance(const std::string& strIcon, uint64_t uBalance);
    void ListToTop();

    engine::ListView* GetGoodsList() const { return m_pGoodsList; }
    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }
    EShopType GetShopType() const { return m_eShopType; }
    bool GetCalcFlushTime() const { return m_cCalcFlushTime != 0; }
    int GetHighlight() const { return m_nHighlight; }

private:
    void OnTab(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnReflush(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTurnPage(enumTurnPage eTurn);
    void OnRefTable(CMsgParam& param);
    void OnSetCalcFlushTime(CMsgParam& param);
    void OnRefMoney(CMsgParam& param);
    void OnUpdateTime(CMsgParam& param);

    engine::Widget* m_arrTab[TAB_COUNT] = {};
    engine::Text* m_pPageText = nullptr;
    engine::ListView* m_pGoodsList = nullptr;
    engine::Text* m_pTimeText = nullptr;
    engine::Widget* m_pCoinIcon = nullptr;
    engine::Text* m_pBalance = nullptr;
    engine::Widget* m_pReflush = nullptr;
    engine::Slider* m_pSlider = nullptr;
    engine::Widget* m_pBack = nullptr;
    CListViewEx* m_pListViewEx = nullptr;

    int m_nPage = 1;
    int m_nPageCount = 1;
    int m_nHighlight = 0;
    EShopType m_eShopType = EShopType_First;
    unsigned char m_cCalcFlushTime = 0;
};
