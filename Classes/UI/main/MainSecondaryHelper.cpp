/*
 * Moves data from the saved line-ups and the player into the home panel and the main bars. A
 * change of line-up goes from the saved line-up through FillBattleQueue into the player's line-up
 * in use, and the home panel is then drawn from that copy, so the fill must come before the
 * redraw. RefreshBattleMemberLevel draws the cards and ends with the not-in-battle marks, which
 * depend on the current saved index instead. The red dot and the free-draw mark work apart from
 * the line-ups. A screen that is not found is skipped.
 */
#include "UI/main/MainSecondaryHelper.h"
#include "game/Roots.h"

#include "engine/Vec2.h"

#include "UI/arena/ArenaConfirmUI.h"
#include "UI/arena/FinalConfirmUI.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryUI.h"
#include "UI/main/MainUI.h"
#include "UI/social/FriendFightAffirmUI.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "shop/ShopHelper.h"
#include "social/FriendHelper.h"
#include "social/MailHelper.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/FuncOpenParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/PropertyPicture.h"
#include "tables/TableDataMgr.h"

namespace
{
const int MAX_STARS = 6;
const int FUNC_OPEN_SHOP = 4;
// Shop 1, the common shop of the home panel.
const EShopType SHOP_COMMON = EShopType_First;

CBattleQueueHelper* Queues()
{
    return Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
}

const CPropertyPicture* PropertyRow(int nId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CPropertyPicture>(TABLE_PROPERTY, nId) : nullptr;
}
} // namespace

void CMainSecondaryHelper::ChangeBattleQueue(EUIType eScreen, bool bNext)
{
    CBattleQueueHelper* pQueues = Queues();
    if (pQueues == nullptr)
        return;
    // The index is stored and then read back, so the text and the fill below use the value the
    // line-up helper really holds.
    pQueues->SetNowBattleQueueIndex(pQueues->GetNextBattleQueueIndex(eScreen, bNext));
    const int nIndex = pQueues->GetNowBattleQueueIndex();
    if (CMainSecondaryUI* pHome = CUIManager::FindScreen<CMainSecondaryUI>(EUIType_MainSecondaryUI))
        pHome->SetBattleQueueText(nIndex);
    // When the fill fails, the index and its text have already changed, but no screen redraws its
    // cards.
    if (!FillBattleQueue(nIndex))
        return;
    switch (static_cast<int>(eScreen))
    {
        case EUIType_MainSecondaryUI:
            RefreshBattleMemberLevel();
            break;
        case EUIType_FriendFightAffirmUI:
            if (CFriendFightAffirmUI* pUI =
                    CUIManager::FindScreen<CFriendFightAffirmUI>(EUIType_FriendFightAffirmUI))
                pUI->ChangeBattleQueue(nIndex);
            break;
        case EUIType_ArenaConfirmUI:
            if (CArenaConfirmUI* pUI = CUIManager::FindScreen<CArenaConfirmUI>(EUIType_ArenaConfirmUI))
                pUI->RefreshBattleQueue();
            break;
        case EUIType_FinalConfirmUI:
            if (CFinalConfirmUI* pUI = CUIManager::FindScreen<CFinalConfirmUI>(EUIType_FinalConfirmUI))
                pUI->RefreshBattleQueue();
            break;
        default:
            break;
    }
}

bool CMainSecondaryHelper::FillBattleQueue(int nIndex)
{
    CBattleQueueHelper* pQueues = Queues();
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pQueues == nullptr || pPlayer == nullptr)
        return false;
    CBattleQueue* pInUse = pPlayer->GetBattleQueue();
    // Emptied first, so that a line-up of two cards does not keep the third card of the longer one
    // before it.
    pInUse->ResetQueue();
    const int nSize = pQueues->GetBattleQueueSize(nIndex);
    for (int i = 0; i < nSize; ++i)
    {
        // Saved positions start at 0 and used ones at 1. With six saved cards, items 0 to 4 go to
        // positions 1 to 5, and i = 5 ends the fill with false.
        if (i >= CBattleQueue::MAX_OWN_POS)
            return false;
        pInUse->SetBattleCardParam(i + 1, pQueues->GetBattleQueueCardItemID(nIndex, i));
    }
    return true;
}

void CMainSecondaryHelper::RefreshBattleMemberLevel()
{
    CMainSecondaryUI* pHome = CUIManager::FindScreen<CMainSecondaryUI>(EUIType_MainSecondaryUI);
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    // The level row is only tested for existence; without it nothing is drawn, not even the combat
    // value.
    if (pHome == nullptr || pPlayer == nullptr || pTables == nullptr ||
        pTables->GetData<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pPlayer->GetDynamicData()->GetCurLevel()) ==
            nullptr)
        return;
    CBattleQueue* pInUse = pPlayer->GetBattleQueue();
    pHome->SetTeamCombatValue(pInUse->GetQueueCombatValue());
    for (int nSlot = 0; nSlot < CMainSecondaryUI::SLOT_COUNT; ++nSlot)
    {
        CCardData* pCard = pInUse->GetBattleCardData(nSlot + 1);
        // A slot without a card shows its empty picture and hides the element; its other pictures
        // are left alone here.
        if (pCard == nullptr)
        {
            pHome->IsShowProperty(nSlot, false);
            pHome->IsShowNullMember(nSlot, true);
            continue;
        }
        pHome->IsShowProperty(nSlot, true);
        pHome->IsShowNullMember(nSlot, false);
        // Grade and element come from the same table by different keys: a source of 3 leads to
        // grade row 4, while the attribute is itself the number of the element row.
        const CCardParam* pRecord = pTables->GetData<CCardParam>(TABLE_CARD, pCard->GetCardItemID());
        const CPropertyPicture* pGrade = pRecord != nullptr ? PropertyRow(pRecord->GetSource() + 1) : nullptr;
        const CPropertyPicture* pElement = pRecord != nullptr ? PropertyRow(pRecord->GetAttr()) : nullptr;
        // A missing record leaves this and the later slots as they were.
        if (pRecord == nullptr || pGrade == nullptr || pElement == nullptr)
            break;
        pHome->SetBattleMemberLevel(nSlot, pCard->GetLevel());
        // An animated figure goes before the still picture, which is loaded only when the record
        // names no armature file.
        if (!pRecord->GetArmatureFile().empty())
            pHome->setBattleMemberArmature(nSlot, pRecord->GetArmatureFile(), pRecord->GetArmatureAction(),
                                           pRecord->GetArmatrueScale(), pRecord->GetArmatureOffset());
        else
            pHome->SetBattleMemberPic(nSlot, pRecord->GetImage1());
        pHome->SetBattleMemberPicPos(nSlot, engine::Vec2(pRecord->GetX(), pRecord->GetY()));
        pHome->SetBattleMemberButtomPic(nSlot, pGrade->GetMainUIButtom());
        pHome->SetPictureBox(nSlot, pGrade->GetPictureBox());
        pHome->SetBattleMemberJinJiePic(nSlot, pGrade->GetCardGem());
        pHome->SetProperyPic(nSlot, pElement->GetPropertyBead());
        pHome->SetCardStar(nSlot, GetStarPicture(pCard->GetStars()));
    }
    // Reached after an early break as well, so the marks are updated even when a record is
    // missing.
    PlayBattleSpecialEffect();
}

void CMainSecondaryHelper::PlayBattleSpecialEffect()
{
    CMainSecondaryUI* pHome = CUIManager::FindScreen<CMainSecondaryUI>(EUIType_MainSecondaryUI);
    if (pHome == nullptr)
        return;
    // All marks are cleared before the checks, so a missing helper or player leaves none of them
    // showing.
    for (int i = 0; i < CMainSecondaryUI::SLOT_COUNT; ++i)
        pHome->SetNotGoBattlePicShow(i, false);
    CBattleQueueHelper* pQueues = Queues();
    if (pQueues == nullptr || CPlayer::m_pInstance == nullptr)
        return;
    const int nQueued = pQueues->GetBattleQueueSize(pQueues->GetNowBattleQueueIndex());
    const int nOwned = CPlayer::m_pInstance->GetCardContainer()->GetCardCount();
    // With 2 cards queued and 7 owned, slots 2, 3 and 4 are marked; with 2 queued and 2 owned
    // there is no spare card and no mark. The test for nQueued > 0 sends an empty line-up of a
    // player with cards to the other branch, which marks slot 0 alone.
    if ((nQueued > 0 || nOwned <= 0) && nQueued != nOwned)
    {
        for (int i = nQueued; i < CMainSecondaryUI::SLOT_COUNT; ++i)
            pHome->SetNotGoBattlePicShow(i, true);
    }
    else if (nQueued == 0 && nOwned > 0)
    {
        pHome->SetNotGoBattlePicShow(0, true);
    }
}

void CMainSecondaryHelper::UpdataMainPageRedPoint()
{
    CMainUI* pBars = CUIManager::FindScreen<CMainUI>(EUIType_MainUI);
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pBars == nullptr || pPlayer == nullptr || Logic() == nullptr)
        return;
    // The sources are joined with a short circuit: a later one is asked only while no earlier one
    // has lit the dot.
    bool bShow = pPlayer->GetTaskMgr()->IsHaveCompleteTask() || pPlayer->GetTaskMgr()->IsHaveCompleteReward();
    bShow =
        bShow || (Logic()->GetMailHelper() != nullptr && Logic()->GetMailHelper()->GetNoReadMailNum() > 0);
    bShow = bShow ||
            (Logic()->GetFriendHelper() != nullptr && Logic()->GetFriendHelper()->GetFriendApplyNum() > 0);
    bShow = bShow || pPlayer->GetSignInMgr()->GetCanSignIn();
    // The shop comes last and needs its table row, since that row holds the level from which a
    // refresh may count.
    if (!bShow)
    {
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        const CFuncOpenParam* pShopRow =
            pTables != nullptr ? pTables->GetData<CFuncOpenParam>(TABLE_FUNC_OPEN, FUNC_OPEN_SHOP) : nullptr;
        bShow = pShopRow != nullptr && pPlayer->GetDynamicData()->GetCurLevel() >= pShopRow->GetOpenLevel() &&
                Logic()->GetShopHelper() != nullptr && Logic()->GetShopHelper()->IsCanFlushShop(SHOP_COMMON);
    }
    pBars->ShowMainPageRed(bShow);
}

void CMainSecondaryHelper::FreeChoseCardRedPoint()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTimeMgr* pClock = Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
    if (pPlayer == nullptr || pClock == nullptr)
        return;
    CMainUI* pBars = CUIManager::FindScreen<CMainUI>(EUIType_MainUI);
    const unsigned int uNextFree =
        static_cast<unsigned int>(pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME));
    // A time equal to now already counts as free: with the clock at 100, a next free time of 100
    // shows the mark and 101 hides it.
    if (uNextFree > pClock->GetTimestamp())
    {
        if (pBars != nullptr)
            pBars->ShowFreeChoseCard(false);
        m_nFreeChoseCard = 0;
        return;
    }
    if (pBars != nullptr)
    {
        // The branch above leaves the red dot alone, since UpdataMainPageRedPoint may have lit it
        // for another reason.
        pBars->ShowMainPageRed(true);
        pBars->ShowFreeChoseCard(true);
    }
    // Set even when the bars are not found, so GetFreeChoseCard does not depend on that screen.
    m_nFreeChoseCard = 1;
}

std::string CMainSecondaryHelper::GetStarPicture(int nStars)
{
    // The range check keeps the index below within the six star strings.
    if (nStars < 1 || nStars > MAX_STARS || Logic() == nullptr || Logic()->GetConfigMgr() == nullptr)
        return std::string();
    // One star reads the first string and six stars the one five places after it.
    return Logic()->GetConfigMgr()->GetString(EConfig_StarPictureFirst + nStars - 1);
}
