#pragma once

#include <string>

#include "support/ScreenFixture.h"
#include "support/TableRecords.h"
#include "support/TempDir.h"
#include "support/WidgetTouch.h"

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/Text.h"

#include "Net/NetLogic.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/social/FriendListItemUI.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardContainer.h"
#include "social/FriendHelper.h"
#include "tables/CardParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"

// The screen fixture with the dungeon and friend screens on their shipped layouts: the test
// names the layouts it uses, makes the player record and the network root, and taps controls.
// Tear-down drops the player record, the network root and the friend row template.
class DungeonScreenFixture : public ScreenFixture
{
protected:
    // The card icons and whole cards the rows and hints embed.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        UseLayout(EUIType_CardUI, "CardUI");
        UseLayout(EUIType_CardWholeBodyUI, "CardWholeBodyUI");
    }
    void TearDown() override
    {
        CGameNetMgr::DestroyInstance();
        CFriendListItemUI::ReleaseTemplate();
        CCardUI::ReleaseTemplate();
        CCardWholeBodyUI::ReleaseTemplate();
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }

    // The screen type reads the repository's layout of that name ("Panel": the fixture's).
    void UseLayout(EUIType eType, const char* szName)
    {
        const std::string strFile = std::string("UI/") + szName + ".ExportJson";
        if (std::string(szName) != "Panel")
            m_res.writeFile(strFile,
                            testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/" + strFile));
        CUIConfig* pRow = CTableDataMgr::m_pInstance->GetData<CUIConfig>(TABLE_UI_CONFIG, eType);
        if (pRow == nullptr)
            pRow = testsupport::AddTableRecord<CUIConfig>(TABLE_UI_CONFIG, eType);
        pRow->SetName(szName);
        pRow->SetOrder(2);
    }

    // The stage list with its stage and star-reward rows.
    void UseStageListLayouts()
    {
        UseLayout(EUIType_FubenBaseListUI, "FubenBaseListUI");
        UseLayout(EUIType_FubenBaseListItem, "FubenBaseListItem");
        UseLayout(EUIType_FubenRewardItem, "FubenRewardItem");
    }

    // The player record of a level-5 player with 20 stamina (a level row of 100 stamina and
    // leadership 10) and the level-lock text.
    void MakeLevelFivePlayer()
    {
        CPlayer::m_pInstance = new CPlayer();
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 5);
        Numbers().SetSlot(CDynamicData::SLOT_THEW, 20);
        PlayerLevelParam* pLevel = testsupport::AddTableRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 5);
        pLevel->SetMaxThew(100);
        pLevel->SetLeadership(10);
        testsupport::AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 23)->SetText("level %d");
    }
    // An owned card (700) of the cost in position 1 of the line-up in use.
    static void FillLineUp(int nCost)
    {
        CCardParam* pParam = testsupport::AddTableRecord<CCardParam>(TABLE_CARD, 700);
        pParam->SetCost(nCost);
        pParam->SetHeroType(1);
        CCardData* pCard =
            CPlayer::m_pInstance->GetCardContainer()->AddCard(700, 1, 1, true, EAddCardSource_Default);
        CPlayer::m_pInstance->GetBattleQueue()->SetBattleCardParam(1, pCard);
    }

    static CDynamicData& Numbers() { return *CPlayer::m_pInstance->GetDynamicData(); }
    static CFriendHelper& Friends() { return *CGameLogicMgr::m_pInstance->GetFriendHelper(); }
    static size_t Queued() { return CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize(); }

    static void Tap(engine::Widget* pCtrl) { testsupport::TapWidget(pCtrl); }
    // A text's string or a button's title.
    static std::string TextOf(const engine::Widget* pWidget) { return testsupport::WidgetText(pWidget); }
};
