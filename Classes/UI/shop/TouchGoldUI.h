#pragma once

#include <set>
#include <string>

#include "engine/Color3B.h"

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"

class CTouchGoldItemInfoUI;

namespace engine
{
class ListView;
class Text;
}

// The gold purchase (screen type 156): gold for rune a limited number of times a day, the
// results of the purchases made while it stays open and a floating text for each.
class CTouchGoldUI : public CUIBase
{
public:
    static constexpr int MAX_ROWS = 100;

    CTouchGoldUI();
    ~CTouchGoldUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // The uses line, and the price and gold of the next purchase.
    void CalculateNum();
    // The results list from the gold helper, at most 100 rows.
    void RefreshConversionInfo();
    // A floating text rising from the anchor after the delay.
    void PlayFlyWorld(float fDelay, const std::string& strText, const engine::Color3B& color);
    void OnFlyWordEnd(int nId);

    // 1 after this screen played a floating text, 2 after the card screen did; floating texts
    // are larger while it is 1.
    void SetWordFlag(int nFlag) { m_nWordFlag = nFlag; }
    int GetWordFlag() const { return m_nWordFlag; }
    int GetPrice() const { return m_nPrice; }
    const std::set<int>& GetFlyWords() const { return m_setFlyWord; }
    engine::ListView* GetResultList() const { return m_pList; }

private:
    void OnUse(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCancel(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTurnPage(enumTurnPage eTurn);
    void ClearResults();

    engine::Widget* m_pUse = nullptr;
    engine::Widget* m_pCancel = nullptr;
    engine::Text* m_pUses = nullptr;
    engine::Text* m_pPriceText = nullptr;
    engine::Text* m_pGoldText = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pAnchor = nullptr;
    CListViewEx* m_pListViewEx = nullptr;
    engine::Widget* m_pRowTemplate = nullptr;
    CTouchGoldItemInfoUI* m_arrRow[MAX_ROWS] = {};
    std::set<int> m_setFlyWord;
    int m_nPrice = 0;
    int m_nWordFlag = 0;
};
