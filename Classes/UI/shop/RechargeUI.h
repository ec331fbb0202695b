#pragma once

#include <vector>

#include "UI/framework/UIBase.h"

class CMsgParam;
class CRechargeInfo;
class CRechargeListUI;

namespace engine
{
class ListView;
class LoadingBar;
class RichText;
class Text;
}

// The recharge screen (screen type 69): the packs the player may buy and the VIP progress.
// The pack rows are made once per index and reused by every refill.
class CRechargeUI : public CUIBase
{
public:
    CRechargeUI() = default;
    ~CRechargeUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // The VIP level, bar, exp text and level-up line.
    void RefCurVip();
    // Appends a row for the pack, reusing the row object of that index.
    void PushRechargeInfo(const CRechargeInfo& info);
    void ClearRechargeList();

    int GetRowCount() const { return static_cast<int>(m_vecRow.size()); }
    CRechargeListUI* GetRow(int nIndex) const;
    engine::ListView* GetPackList() const { return m_pList; }
    engine::RichText* GetLevelUpText() const { return m_pRichText; }

    // The VIP progress of both VIP screens into their controls.
    static void DrawVipProgress(engine::Text* pLevel, engine::LoadingBar* pBar, engine::Text* pExp,
                                engine::RichText* pRichText, const engine::Text* pAnchor);

private:
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnVip(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClear(CMsgParam& param);
    void OnPush(CMsgParam& param);
    void OnRefVip(CMsgParam& param);

    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pVip = nullptr;
    engine::Text* m_pVipLevel = nullptr;
    engine::LoadingBar* m_pBar = nullptr;
    engine::Text* m_pExp = nullptr;
    engine::Text* m_pLevelUp = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::RichText* m_pRichText = nullptr;
    std::vector<CRechargeListUI*> m_vecRow;
};
