#pragma once

#include <cstdint>

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

class CCardUI;
class CMsgParam;

// The PvP challenge list (screen type 138): the player's rank, three opponents, the
// challenges left today and the cool-down until the next challenge; from it the player
// challenges, views opponents, buys challenges, clears the cool-down and opens the defence
// line-up, the ranking, the reports, the rules and the PvP shop.
class CPVPUI : public CUIBase
{
public:
    static constexpr int ROLE_COUNT = 3;

    CPVPUI() = default;
    ~CPVPUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void FrameOnMove(float dt) override;

    // The new-report mark follows the PvP state's flag.
    void ShowNewResult();

    void SetMyRank(int nRank);
    void SetChallengeCount(int nLeft, int nDaily);
    void SetHead(int nSlot, int nCardId, int nStar);
    void SetName(int nSlot, const std::string& strName);
    void SetRank(int nSlot, int nRank);
    void SetFight(int nSlot, int nFight);
    void SetDBID(int nSlot, uint64_t uPlayerId);
    // The remaining seconds as minutes and seconds; the cool-down shows only while some
    // remain.
    void SetCDTime(long long nRemaining);
    void ShowCD(bool bShown);

    // Seconds until the next challenge against the game clock; negative once it passed.
    static long long RemainingCoolDown();

private:
    void OnRefRole(CMsgParam& param);
    void OnClickChallenge(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickInfo(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickHead(int nSlot);
    void OnClickRefresh(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickDefence(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickRule(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickRank(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickReport(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickShop(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickBuy(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickClearCD(engine::Ref* pSender, engine::TouchEventType eType);
    void SendChallengeInfo(int nSlot);
    // Shows the ranking overlay in mode 0 (ranking) or 1 (reports) with its rows cleared.
    static void OpenRankUI(int nMode);

    engine::Widget* m_pDefenceBtn = nullptr;
    engine::Widget* m_pRuleBtn = nullptr;
    engine::Widget* m_pShopBtn = nullptr;
    engine::Widget* m_pRankBtn = nullptr;
    engine::Widget* m_pReportBtn = nullptr;
    engine::Text* m_pMyRank = nullptr;
    engine::Text* m_pChallenges = nullptr;
    engine::Widget* m_pBuyBtn = nullptr;
    engine::Text* m_pCDText = nullptr;
    engine::Widget* m_pCDCaption = nullptr;
    engine::Widget* m_pClearCDBtn = nullptr;
    engine::Widget* m_pRefreshBtn = nullptr;
    engine::Widget* m_pNewResult = nullptr;
    engine::Widget* m_pPanel[ROLE_COUNT] = {};
    engine::Widget* m_pHeadHolder[ROLE_COUNT] = {};
    engine::Text* m_pName[ROLE_COUNT] = {};
    engine::Text* m_pRank[ROLE_COUNT] = {};
    engine::Text* m_pFight[ROLE_COUNT] = {};
    engine::Widget* m_pChallengeBtn[ROLE_COUNT] = {};
    engine::Widget* m_pInfoBtn[ROLE_COUNT] = {};
    CCardUI* m_pHead[ROLE_COUNT] = {};
    uint64_t m_uDBID[ROLE_COUNT] = {};
    // When the cool-down is drawn next (Unix seconds).
    uint64_t m_uNextRefresh = 0;
};
