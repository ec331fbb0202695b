#pragma once

#include <string>
#include <utility>

#include "support/ArenaScreenFixture.h"
#include "support/TableRecords.h"
#include "support/WidgetTouch.h"

#include "UI/arena/PVPInfoUI.h"
#include "UI/arena/PVPRewardListUI.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/PromptHelper.h"
#include "arena/PVPCom.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "tables/Prompt.h"
#include "tables/TextConfig.h"

// The arena screen fixture with the PvP screens and rows on the repository's layouts, the
// message box, the PvP configuration rows, and prompts and texts that name their ids.
class PvpScreenFixture : public ArenaScreenFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: the steps below already use m_pUI.
        ArenaScreenFixture::SetUp();
        for (const auto& screen :
             {std::make_pair(EUIType_PVPUI, "PVPUI"), std::make_pair(EUIType_PVPEnterUI, "PVPEnterUI"),
              std::make_pair(EUIType_PVPInfoUI, "PVPInfoUI"), std::make_pair(EUIType_PVPRankUI, "PVPRankUI"),
              std::make_pair(EUIType_PVPDefendUI, "PVPDefendUI"),
              std::make_pair(EUIType_PVPFightConfirUI, "PVPFightConfirUI"),
              std::make_pair(EUIType_PVPRoleBattleQueueInfoUI, "PVPRoleBattleQueueInfoUI"),
              std::make_pair(EUIType_PVPRuleUI, "PVPRuleUI"),
              std::make_pair(EUIType_PVPRewardListUI, "PVPRewardListUI"),
              std::make_pair(EUIType_PVPOverUI, "PVPOverUI"), std::make_pair(EUIType_CrusadeUI, "Panel"),
              std::make_pair(EUIType_SetBattleLeaderUI, "Panel"),
              std::make_pair(EUIType_SetBattleMemberUI, "Panel"), std::make_pair(EUIType_ShopUI, "Panel"),
              std::make_pair(EUIType_MsgBoxYesNo, "MsgBoxYesNo")})
            UseLayout(screen.first, screen.second);
        // Created after the loop above, which gives the box its layout.
        m_pBox = m_pUI->CreateYesNoMsgBox();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        // The four values differ, so a number on a screen tells which row it came from.
        Config(EConfig_PvpDailyChallenges, "5");
        Config(EConfig_PvpCoolDown, "10");
        Config(EConfig_PvpBuyPrice, "20");
        Config(EConfig_PvpClearCDPrice, "50");
        // Each prompt spells its own id, e.g. "prompt 63", and has the notice type because
        // NextPrompt reads through PopNotice.
        for (int nPrompt : {44, 45, 63, 67, 68, 77})
        {
            CPrompt* pPrompt = testsupport::AddTableRecord<CPrompt>(TABLE_PROMPT, nPrompt);
            pPrompt->SetInfo("prompt " + std::to_string(nPrompt));
            pPrompt->SetType(PROMPT_TYPE_NOTICE);
        }
        // The words around each placeholder show which text was used: text 78 with 7 reads "rank
        // 7", and text 210 takes three numbers, so 1, 2 and 10 read "#1 in 2-10".
        for (const auto& text : {std::make_pair(23, "level %d"), std::make_pair(78, "rank %d"),
                                 std::make_pair(89, "%d days"), std::make_pair(90, "%d hours"),
                                 std::make_pair(91, "%d minutes"), std::make_pair(205, "short %d"),
                                 std::make_pair(206, "short cd %d"), std::make_pair(208, "buy for %d"),
                                 std::make_pair(209, "clear for %d"), std::make_pair(210, "#%d in %d-%d")})
            testsupport::AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
        // Fills ids 196 to 204, so code 8 is the last one before text 205 above.
        for (int nCode = 0; nCode < 9; ++nCode)
            testsupport::AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 196 + nCode)
                ->SetText("code " + std::to_string(nCode));
    }
    void TearDown() override
    {
        // Both calls are static, so the templates do not belong to one screen object; they go
        // while the base fixture is still up.
        CPVPInfoUI::ReleaseTemplate();
        CPVPRewardListUI::ReleaseTemplate();
        ArenaScreenFixture::TearDown();
    }

    // Follows both pointers unchecked: the player and its PvP part must exist.
    static CPVPCom& Pvp() { return *CPlayer::m_pInstance->GetPVPCom(); }
    // The text of the next queued prompt, "" without one.
    static std::string NextPrompt()
    {
        // A prompt with an empty text gives the same result as an empty queue.
        CPromptHelper::SPrompt prompt;
        return CGameLogicMgr::m_pInstance->GetPromptHelper()->PopNotice(prompt) ? prompt.strText : "";
    }
    // The text id of the prompt the message box shows, 0 without one.
    int BoxText() const
    {
        return m_pBox != nullptr && m_pBox->GetPrompt() != nullptr ? m_pBox->GetType() : 0;
    }
    engine::Widget* Ctrl(EUIType eType, int nTag)
    {
        CUIBase* pUI = m_pUI->GetUI(eType);
        return pUI != nullptr ? FindTag(pUI->GetRootWidget(), nTag) : nullptr;
    }
    static engine::Widget* FindTag(engine::Widget* pParent, int nTag)
    {
        return testsupport::FindWidget(pParent, nTag);
    }
    // The card heads (card icon roots) among the children of the widget that are visible.
    static int VisibleHeads(const engine::Node* pParent)
    {
        // Looks at direct children only, and skips nodes that are not widgets. The parent must not
        // be null.
        int nHeads = 0;
        for (engine::Node* pChild : pParent->getChildren())
        {
            const auto* pHead = dynamic_cast<const engine::Widget*>(pChild);
            if (pHead != nullptr && pHead->getName() == "CardUI" && pHead->isVisible())
                ++nHeads;
        }
        return nHeads;
    }
    static bool Visible(const engine::Widget* pWidget) { return pWidget != nullptr && pWidget->isVisible(); }
    bool Shown(EUIType eType)
    {
        CUIBase* pUI = m_pUI->GetUI(eType);
        return pUI != nullptr && pUI->GetVisible();
    }
    // Sets the game clock's Unix seconds.
    static void Clock(unsigned long long uNow)
    {
        // The offset is set first, so that the update works with the new time and not the old one.
        CGameLogicMgr::m_pInstance->GetTimeMgr()->SetTimeOffset(uNow);
        CGameLogicMgr::m_pInstance->GetTimeMgr()->UpdateTime();
    }

    CMsgBoxYesNo* m_pBox = nullptr;
};
