#pragma once

#include <cstdint>
#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Layout;
class Text;
}

class CCardUI;

// One row of the PvP ranking or battle reports (row layout 140), a clone of the shared row
// template.
class CPVPInfoUI : public CUIBase
{
public:
    CPVPInfoUI() = default;
    ~CPVPInfoUI() override;

    // Once: clones the template, binds the controls and makes the head; false without a
    // template.
    bool Init();
    // Mode 1 (reports) shows the result marks, arrows, time and rank change; mode 0
    // (ranking) the rank and fight power.
    void SetShowContent(int nMode);
    void SetResult(bool bWon);
    void SetRank(int nRank);
    void SetName(const std::string& strName);
    // The fight's age in days, hours or minutes (at least one minute) by the game clock.
    void SetTime(uint64_t uTime);
    void SetHead(int nCardId, int nStar);
    void SetUpDownRank(int nChange);
    void SetUpDown(bool bUp);
    void ShowUpDown(bool bShown);
    void SetBattlePower(int nFight);
    void SetLevel(int nLevel);
    void SetDBID(uint64_t uPlayerId) { m_uDBID = uPlayerId; }
    uint64_t GetDBID() const { return m_uDBID; }

    // The text of a fight's age in seconds.
    static std::string AgeText(uint64_t uSeconds);
    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void _OnClickRoleInfo(engine::Ref* pSender, engine::TouchEventType eType);

    static engine::Layout* m_pTemplate;

    engine::Widget* m_pInfoBtn = nullptr;
    engine::Widget* m_pWin = nullptr;
    engine::Widget* m_pLose = nullptr;
    engine::Widget* m_pUp = nullptr;
    engine::Widget* m_pDown = nullptr;
    engine::Text* m_pRank = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pTime = nullptr;
    engine::Text* m_pRankChange = nullptr;
    engine::Widget* m_pFightCaption = nullptr;
    engine::Text* m_pFight = nullptr;
    engine::Text* m_pLevel = nullptr;
    engine::Widget* m_pHeadHolder = nullptr;
    CCardUI* m_pHead = nullptr;
    uint64_t m_uDBID = 0;
};
