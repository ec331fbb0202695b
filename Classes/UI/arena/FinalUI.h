#pragma once

#include "UI/arena/FinalPageItem.h"
#include "UI/arena/FinalRankItem.h"
#include "UI/framework/UIBase.h"

namespace engine
{
class Layout;
class ListView;
class Text;
}

struct _SDynamicNetPackage;
class CCardWholeBodyUI;
class CFinalRankBaseUI;

// The tournament (screen type 102): today's boss, the player's own rank, damage and entries
// left, the top ten, a description page and the top-rank detail page with the line-ups of the
// first ten. The replies fill it; showing it draws nothing of its own.
class CFinalUI : public CUIBase
{
public:
    static constexpr int TOP_COUNT = 10;

    CFinalUI() = default;
    ~CFinalUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnHidePanel() override;

    // Reply 30181: tournament, own rank and damage, top damage, then up to ten {name, damage}.
    void SetRankData(_SDynamicNetPackage& pack);
    // Reply 30182 after its unused first value: up to ten rows of the top-rank detail.
    void RefreshFinalRankList(_SDynamicNetPackage& pack);
    // The entries left today: the day's entries less today's.
    void ShowEnterNum();
    void ShowPageItem(FinalPageItem eItem);

    FinalPageItem GetPageItem() const { return m_ePage; }
    CFinalRankBaseUI* GetRankRow(int i) const { return i >= 0 && i < TOP_COUNT ? m_pRankRows[i] : nullptr; }
    CCardWholeBodyUI* GetBoss() const { return m_pBoss; }

    // The shared row template of the top-rank list, made once from layout type 100.
    static engine::Widget* GetFinalRankBaseUITemplate();
    static void ReleaseTemplate();

private:
    void ResetUIData();
    void ShowMyRankInfo(int nRank, int nHurt);
    void CreateRankRows();

    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnDescription(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTopRank(engine::Ref* pSender, engine::TouchEventType eType);
    void OnStart(engine::Ref* pSender, engine::TouchEventType eType);

    static engine::Layout* m_pFinalRankUITemplate;

    FinalPageItem m_ePage = FinalPageItem_None;
    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pDescriptionBtn = nullptr;
    engine::Widget* m_pTopRankBtn = nullptr;
    engine::Widget* m_pRankPage = nullptr;
    engine::Widget* m_pBossAnchor = nullptr;
    engine::Text* m_pBossName = nullptr;
    FinalRankItem m_items[TOP_COUNT];
    engine::Text* m_pMyRank = nullptr;
    engine::Text* m_pMyName = nullptr;
    engine::Text* m_pMyHurt = nullptr;
    engine::Text* m_pEnterNum = nullptr;
    engine::Text* m_pMoney = nullptr;
    engine::Widget* m_pStart = nullptr;
    engine::Widget* m_pDescriptionPage = nullptr;
    engine::Widget* m_pTopRankPage = nullptr;
    engine::ListView* m_pTopRankList = nullptr;
    engine::Text* m_pTopHurt = nullptr;
    CCardWholeBodyUI* m_pBoss = nullptr;
    CFinalRankBaseUI* m_pRankRows[TOP_COUNT] = {};
};
