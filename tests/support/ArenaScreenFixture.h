/*
 * Prepares a test for the arena screens and gives it helpers to look at the result. SetUp builds
 * on the dungeon fixture: it points the arena screen types at their layouts, makes the global pool
 * and player, then fills in configuration rows, all before the test body opens a screen. Ctrl
 * finds a control through the screen manager and FindTag, and Visible accepts the null it may
 * return. MissingCtrlLines and LastPrompt report what a call logged or prompted.
 */
#pragma once

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/ScrollView.h"

#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"

#include "UI/arena/ArenaLeagueRankUI.h"
#include "UI/arena/ArenaRaceRowUI.h"
#include "UI/framework/PromptHelper.h"
#include "core/ObjectPoolMgr.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"

// The screen fixture with the arena screens on the repository's layouts, the answer-record
// pool, a player record (id 77, "me") and the configuration rows the screens read.
class ArenaScreenFixture : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        // UseLayout and Config look rows up in the global table manager, so the base set-up has to
        // run before them.
        DungeonScreenFixture::SetUp();
        // make_pair turns the string literals of different lengths into const char*, which gives
        // the entries one pair type and lets the braced list be looped over.
        for (const auto& screen :
             {std::make_pair(EUIType_ArenaParticipantUI, "ArenaParticipantUI"),
              std::make_pair(EUIType_ArenaParticipantItem, "ArenaParticipantItem"),
              std::make_pair(EUIType_ArenaRoundRankItem, "ArenaRoundRankItem"),
              std::make_pair(EUIType_ArenaRoundRankUI, "ArenaRoundRankUI"),
              std::make_pair(EUIType_ArenaBattleCardUI, "ArenaBattleCardUI"),
              std::make_pair(EUIType_ArenaConfirmUI, "ArenaConfirmUI"),
              std::make_pair(EUIType_ArenaParticipantAnswerUI, "ArenaParticipantAnswerUI"),
              std::make_pair(EUIType_ArenaLeaguePromoteUI, "ArenaLeaguePromoteUI"),
              std::make_pair(EUIType_ArenaLeagueUI, "ArenaLeagueUI"),
              std::make_pair(EUIType_ArenaLeagueRankUI, "ArenaLeagueRankUI"),
              std::make_pair(EUIType_ArenaLeagueItem, "ArenaLeagueItem"),
              std::make_pair(EUIType_ArenaLeagueRankBattleQueueUI, "ArenaLeagueRankBattleQueueUI")})
            UseLayout(screen.first, screen.second);
        CObjectPoolMgr::m_pInstance = new CObjectPoolMgr();
        CPlayer::m_pInstance = new CPlayer();
        CPlayer::m_pInstance->SetPlayerId(77);
        CPlayer::m_pInstance->SetRoleName("me");
        Config(EConfig_DesignWidth, "640");
        Config(EConfig_LineUpSwipeDistance, "100");
        Config(EConfig_ArenaEntriesDay, "5");
    }
    void TearDown() override
    {
        // The templates are released before the base tear-down. The pool goes last, so it outlives
        // the player record that was made after it.
        CArenaRaceRowUI::ReleaseTemplates();
        CArenaLeagueRankUI::ReleaseTemplate();
        DungeonScreenFixture::TearDown();
        CObjectPoolMgr::DestroyInstance();
    }

    static void Config(EConfigType eId, const char* szValue)
    {
        // A row that already exists is reused, so a test can call Config again for the same id and
        // replace a value from SetUp, such as the design width of 640.
        CConfigInfo* pRow = CTableDataMgr::m_pInstance->GetData<CConfigInfo>(TABLE_CONFIG, eId);
        (pRow != nullptr ? pRow : testsupport::AddTableRecord<CConfigInfo>(TABLE_CONFIG, eId))
            ->SetInfo(szValue);
    }
    static CArenaHelper& Arena() { return *CPlayer::m_pInstance->GetArenaHelper(); }

    // A control by tag anywhere below the widget, scroll views' inner containers included.
    static engine::Widget* FindTag(engine::Widget* pParent, int nTag)
    {
        // The recursion passes on the result of a dynamic_cast, which is null for a node that is
        // not a widget, so such a node ends its branch here.
        if (pParent == nullptr)
            return nullptr;
        // A direct child with the tag wins over deeper ones. After that the branches are searched
        // depth first in child order, so with a repeated tag the first branch holding it decides.
        if (engine::Widget* pChild = pParent->getWidgetChildByTag(nTag))
            return pChild;
        for (engine::Node* pNode : pParent->getChildren())
            if (engine::Widget* pFound = FindTag(dynamic_cast<engine::Widget*>(pNode), nTag))
                return pFound;
        if (auto* pScroll = dynamic_cast<engine::ScrollView*>(pParent))
            for (engine::Node* pNode : pScroll->getInnerContainer()->getChildren())
                if (engine::Widget* pFound = FindTag(dynamic_cast<engine::Widget*>(pNode), nTag))
                    return pFound;
        return nullptr;
    }
    // A control of a screen by tag; null without the screen.
    engine::Widget* Ctrl(EUIType eType, int nTag)
    {
        CUIBase* pUI = m_pUI->GetUI(eType);
        return pUI != nullptr ? FindTag(pUI->GetRootWidget(), nTag) : nullptr;
    }
    // The "relating dialog control invalid" lines written while the call ran.
    template <class F>
    static int MissingCtrlLines(F fn)
    {
        // GoogleTest allows one stdout capture at a time, so fn must not start its own.
        testing::internal::CaptureStdout();
        fn();
        const std::string strOut = testing::internal::GetCapturedStdout();
        int nLines = 0;
        // The search resumes one character past the start of the last match, so that match is not
        // found again, and two messages on a single line count as two.
        for (size_t nPos = 0;
             (nPos = strOut.find("relating dialog control invalid", nPos)) != std::string::npos; ++nPos)
            ++nLines;
        return nLines;
    }
    static bool Visible(const engine::Widget* pWidget) { return pWidget != nullptr && pWidget->isVisible(); }
    // The text of the last notice prompt shown, "" for none; the notices are taken.
    static std::string LastPrompt()
    {
        CPromptHelper::SPrompt prompt;
        std::string strText;
        // Each pop overwrites the text, so popping "a" and then "b" returns "b" and leaves neither
        // for the next call.
        while (CGameLogicMgr::m_pInstance->GetPromptHelper()->PopNotice(prompt))
            strText = prompt.strText;
        return strText;
    }
};
