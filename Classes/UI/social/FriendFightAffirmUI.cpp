/*
 * Prepares a fight with a friend's help: it shows the player's line-up, the helper's card and the
 * stage's monsters and bosses, then sends the request to enter. ShowFriendInfo fills the whole
 * screen, while ChangeBattleQueue redraws only the line-up and queue number. The stage id is read
 * from CFriendHelper each time it is needed, so it has to be set there before the screen is
 * filled. Within a fill, ShowMonster comes before ShowBoss, because the count of monsters shown
 * decides where the boss panel goes.
 */
#include "UI/social/FriendFightAffirmUI.h"

#include "UI/framework/UIToolHelper.h"
#include <iterator>
#include <vector>

#include "engine/ScrollView.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "battle/BattleSend.h"
#include "dungeon/ActivitySend.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"
#include "tables/AnswerTalent.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"

namespace
{
const int TAG_SLOT[CFriendFightAffirmUI::SLOT_COUNT] = {4405, 4406, 4407, 4408, 4409};
const int TAG_SLOT_LEVEL[CFriendFightAffirmUI::SLOT_COUNT] = {4411, 4412, 4413, 4414, 4415};
const int TAG_SLOT_TALENT[CFriendFightAffirmUI::SLOT_COUNT] = {6065, 6066, 6067, 6068, 6069};
const int TAG_MONSTER[CFriendFightAffirmUI::MONSTER_COUNT] = {11, 12, 13, 6504};
const int TAG_BOSS_HEAD[CFriendFightAffirmUI::BOSS_COUNT] = {6505, 6506};
const int TAG_BOSS_FRAME[CFriendFightAffirmUI::BOSS_COUNT] = {6523, 6524};
const int TEXT_SEVERAL_TALENTS = 139;

CFriendHelper* Friends()
{
    return Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
}

// The name of a card's single answer talent; false when it has none or its record is missing.
bool TalentName(const CCardParam& card, std::string& strName)
{
    const CAnswerTalent* pTalent = FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, card.GetAnswerTalent());
    if (pTalent == nullptr)
        return false;
    strName = pTalent->GetName();
    return true;
}
} // namespace

CFriendFightAffirmUI::~CFriendFightAffirmUI()
{
    // Gathers the card heads made in DoDataExchange, so that one loop can free them all. Entries
    // may be null if the screen was never bound.
    std::vector<CCardUI*> vHeads(std::begin(m_pSlotHead), std::end(m_pSlotHead));
    vHeads.push_back(m_pHelperHead);
    vHeads.insert(vHeads.end(), std::begin(m_pMonsterHead), std::end(m_pMonsterHead));
    vHeads.insert(vHeads.end(), std::begin(m_pBossCard), std::end(m_pBossCard));
    for (CCardUI* pHead : vHeads)
    {
        if (pHead == nullptr)
            continue;
        pHead->ReleaseUI();
        pHead->release();
    }
}

bool CFriendFightAffirmUI::DoDataExchange()
{
    engine::Widget* pLineUp = nullptr;
    BindCtrl(pLineUp, 6420);
    // The scroll settings apply only if the strip really is a scroll view; the slots below are
    // looked up in it either way.
    if (auto* pStrip = dynamic_cast<engine::ScrollView*>(pLineUp))
    {
        pStrip->setBounceEnabled(true);
        pStrip->setUserBounceEnabled(true);
        pStrip->setUserBounceDistance(engine::Vec2(25.0f, 25.0f));
        pStrip->setEventInterval(2.0f);
        pStrip->addEventListener([this](engine::Ref* pSender, engine::ScrollviewEventType eType)
                                 { OnLineUpScroll(pSender, eType); });
    }
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        // The slot is bound before its labels, because they are searched for inside it.
        BindCtrl(m_pSlot[i], pLineUp, TAG_SLOT[i]);
        BindCtrl(m_pSlotLevel[i], m_pSlot[i], TAG_SLOT_LEVEL[i]);
        BindCtrl(m_pSlotTalent[i], m_pSlot[i], TAG_SLOT_TALENT[i]);
    }
    BindCtrl(m_pHelper, pLineUp, 4410);
    BindCtrl(m_pHelperLevel, m_pHelper, 4416);
    BindCtrl(m_pHelperTalent, m_pHelper, 6070);
    BindCtrl(m_pQueueNumber, 6395);
    BindCtrl(m_pSwitch, 6036);
    BindCtrl(m_pBegin, 4418);
    BindCtrl(m_pBack, 4420);
    BindCtrl(m_pMonsterArea, 6031);
    for (int i = 0; i < MONSTER_COUNT; ++i)
        BindCtrl(m_pMonster[i], m_pMonsterArea, TAG_MONSTER[i]);
    BindCtrl(m_pBossName, m_pMonsterArea, 6488);
    BindCtrl(m_pBossTip, m_pMonsterArea, 1);
    BindCtrl(m_pBossPanel, m_pMonsterArea, 6594);
    for (int i = 0; i < BOSS_COUNT; ++i)
    {
        BindCtrl(m_pBossHead[i], m_pBossPanel, TAG_BOSS_HEAD[i]);
        BindCtrl(m_pBossFrame[i], m_pBossPanel, TAG_BOSS_FRAME[i]);
    }
    // Remembers the position from the layout, since ShowBoss moves the panel and needs a place to
    // return to.
    if (m_pBossPanel != nullptr)
        m_ptBossPanel = m_pBossPanel->getPosition();
    // The heads are created last, as each one is placed in a holder bound above.
    for (int i = 0; i < SLOT_COUNT; ++i)
        m_pSlotHead[i] = CCardUI::CreateInHolder(m_pSlot[i], ECardUIType_CardHead);
    m_pHelperHead = CCardUI::CreateInHolder(m_pHelper, ECardUIType_CardHead);
    for (int i = 0; i < MONSTER_COUNT; ++i)
        m_pMonsterHead[i] = CCardUI::CreateInHolder(m_pMonster[i], ECardUIType_CardHead);
    for (int i = 0; i < BOSS_COUNT; ++i)
        m_pBossCard[i] = CCardUI::CreateInHolder(m_pBossHead[i], ECardUIType_CardHead);
    return true;
}

bool CFriendFightAffirmUI::DoEventAdd()
{
    return AddTouchEvents<CFriendFightAffirmUI>({{m_pSwitch, &CFriendFightAffirmUI::OnSwitch},
                                                 {m_pBegin, &CFriendFightAffirmUI::OnBegin},
                                                 {m_pBack, &CFriendFightAffirmUI::OnBack}});
}

void CFriendFightAffirmUI::OnShowPanel()
{
    CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (pQueues == nullptr)
        return;
    const int nIndex = pQueues->GetNowBattleQueueIndex();
    // An index outside 1 to 10 means no usable queue is selected, so the helper is asked to change
    // to one. The index is then read again for the label, because the change may have altered it.
    if ((nIndex < 1 || nIndex > 10) && Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->ChangeBattleQueue(EUIType_FriendFightAffirmUI, true);
    CUIToolHelper::SetCtrlText(m_pQueueNumber, std::to_string(pQueues->GetNowBattleQueueIndex()));
}

int CFriendFightAffirmUI::StageId() const
{
    // Gives 0 when there is no friend helper.
    return Friends() != nullptr ? Friends()->GetFuBenId() : 0;
}

void CFriendFightAffirmUI::ShowLineUp()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    // All slots are hidden first, so that a shorter queue leaves no cards of the former one on
    // show.
    for (int i = 0; i < SLOT_COUNT; ++i)
        CUIToolHelper::ShowCtrl(m_pSlot[i], false);
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        // Queue positions count from 1 and the slots from 0, so slot 0 shows position 1. An empty
        // position leaves its slot hidden and the loop goes on.
        const CCardData* pCard = pPlayer->GetBattleQueue()->GetBattleCardData(i + 1);
        if (pCard == nullptr)
            continue;
        const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID());
        // A card without a table record ends the line-up here; this slot and the later ones stay
        // hidden.
        if (pParam == nullptr)
            break;
        CUIToolHelper::ShowCtrl(m_pSlot[i], true);
        if (m_pSlotHead[i] != nullptr)
            m_pSlotHead[i]->SetCardHeadByItemID(EUIType_FriendFightAffirmUI, pCard->GetCardItemID());
        CUIToolHelper::SetCtrlText(m_pSlotLevel[i], std::to_string(pCard->GetLevel()));
        std::string strTalent;
        // Without a talent the string stays empty and the label is hidden, so no text from an
        // earlier card remains.
        const bool bTalent = TalentName(*pParam, strTalent);
        CUIToolHelper::SetCtrlText(m_pSlotTalent[i], strTalent);
        CUIToolHelper::ShowCtrl(m_pSlotTalent[i], bTalent);
    }
}

void CFriendFightAffirmUI::ShowFriendInfo(const CFriendInfo* pHelper)
{
    ShowLineUp();
    CFriendHelper* pFriends = Friends();
    if (pHelper != nullptr && pFriends != nullptr)
    {
        CUIToolHelper::ShowCtrl(m_pHelper, true);
        // Besides drawing, this records the helper's player id and first card in CFriendHelper, so
        // calling the method changes more than the screen.
        pFriends->SetHelpedFightFriend(pHelper->GetPlayerId());
        pFriends->AddFriendCard(pHelper->GetCardId(0), pHelper->GetCardLevel(0), pHelper->GetCardStars(0));
        std::string strTalent;
        const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, pHelper->GetCardId(0));
        // The card record is tested first, because TalentName takes it by reference and cannot
        // handle a missing one.
        const bool bTalent = pParam != nullptr && TalentName(*pParam, strTalent);
        CUIToolHelper::SetCtrlText(m_pHelperTalent, strTalent);
        CUIToolHelper::ShowCtrl(m_pHelperTalent, bTalent);
        if (m_pHelperHead != nullptr)
            m_pHelperHead->SetCardHeadByFriendInfo(EUIType_FriendFightAffirmUI, pHelper->GetCardId(0),
                                                   pHelper->GetCardStars(0), "");
        CUIToolHelper::SetCtrlText(m_pHelperLevel, std::to_string(pHelper->GetCardLevel(0)));
        CUIToolHelper::ShowCtrl(m_pHelperLevel, true);
    }
    else
    {
        // Without a helper only this slot is hidden; the line-up, monsters and bosses are still
        // drawn.
        CUIToolHelper::ShowCtrl(m_pHelper, false);
        CUIToolHelper::ShowCtrl(m_pHelperLevel, false);
        CUIToolHelper::ShowCtrl(m_pHelperTalent, false);
    }
    ShowMonster();
    ShowBoss();
}

void CFriendFightAffirmUI::ShowMonster()
{
    // Reset before the stage lookup, so that a missing stage leaves a count of 0 and not the one
    // of the former stage.
    m_nMonsterShown = 0;
    for (engine::Widget* pPanel : m_pMonster)
        CUIToolHelper::ShowCtrl(pPanel, false);
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, StageId());
    if (pStage == nullptr)
        return;
    for (int i = 0; i < MONSTER_COUNT; ++i)
    {
        // Monster positions in the stage record count from 1, and 0 marks an empty one. An empty
        // position keeps its panel hidden and is not counted.
        if (pStage->GetMonster(i + 1) == 0)
            continue;
        if (m_pMonsterHead[i] != nullptr)
            m_pMonsterHead[i]->SetCardHeadByCardId(EUIType_FriendFightAffirmUI, pStage->GetMonster(i + 1));
        CUIToolHelper::ShowCtrl(m_pMonster[i], true);
        ++m_nMonsterShown;
    }
}

void CFriendFightAffirmUI::ShowBoss()
{
    // Everything is hidden before the lookup, so a stage without a record or without bosses shows
    // nothing left over.
    for (int i = 0; i < BOSS_COUNT; ++i)
    {
        CUIToolHelper::ShowCtrl(m_pBossHead[i], false);
        CUIToolHelper::ShowCtrl(m_pBossFrame[i], false);
    }
    CUIToolHelper::ShowCtrl(m_pBossName, false);
    CUIToolHelper::ShowCtrl(m_pBossTip, false);
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, StageId());
    if (pStage == nullptr)
        return;
    const std::vector<int>& vBoss = pStage->GetBossList();
    // Heads are limited to the holders available; further bosses get none, yet the loop below
    // still considers them for the tip.
    for (size_t i = 0; i < vBoss.size() && i < BOSS_COUNT; ++i)
    {
        if (m_pBossCard[i] != nullptr)
            m_pBossCard[i]->SetCardHeadByCardId(EUIType_FriendFightAffirmUI, vBoss[i]);
        CUIToolHelper::ShowCtrl(m_pBossHead[i], true);
        CUIToolHelper::ShowCtrl(m_pBossFrame[i], true);
    }
    bool bTipShown = false;
    for (size_t i = 0; i < vBoss.size(); ++i)
    {
        const CCardParam* pBoss = FindRecord<CCardParam>(TABLE_CARD, vBoss[i]);
        if (pBoss == nullptr)
            continue;
        // The name shown is that of the first boss in the list. If its record is missing, the name
        // stays hidden and is not taken from the next one.
        if (i == 0)
        {
            CUIToolHelper::SetCtrlText(m_pBossName, pBoss->GetName());
            CUIToolHelper::ShowCtrl(m_pBossName, true);
        }
        // The first boss that yields a tip decides it. For example, if the first has no talents,
        // the second has one with an empty tip and the third has two, the general text is shown
        // because of the third.
        if (bTipShown || pBoss->GetAnswerTalents().empty())
            continue;
        if (pBoss->GetAnswerTalents().size() >= 2)
        {
            CUIToolHelper::SetCtrlText(
                m_pBossTip, Tables() != nullptr ? Tables()->GetConfigText(TEXT_SEVERAL_TALENTS) : "");
            bTipShown = true;
        }
        else if (const CAnswerTalent* pTalent =
                     FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, pBoss->GetAnswerTalents().front()))
        {
            // A single talent without a tip text leaves the flag unset, so the search goes on with
            // the next boss.
            if (!pTalent->GetTips().empty())
            {
                CUIToolHelper::SetCtrlText(m_pBossTip, pTalent->GetTips());
                bTipShown = true;
            }
        }
        CUIToolHelper::ShowCtrl(m_pBossTip, bTipShown);
    }
    if (m_pBossPanel == nullptr)
        return;
    // Put back first, because an earlier stage may have moved the panel. When all monster panels
    // are in use, it stays at this position.
    m_pBossPanel->setPosition(m_ptBossPanel);
    // The count serves as the index of the next panel: with monsters in the first two positions it
    // is 2, so the bosses take the place of the third panel.
    if (m_nMonsterShown < MONSTER_COUNT && m_pMonster[m_nMonsterShown] != nullptr)
        m_pBossPanel->setPosition(m_pMonster[m_nMonsterShown]->getPosition());
}

void CFriendFightAffirmUI::ChangeBattleQueue(int nIndex)
{
    // The helper, monsters and bosses do not depend on the queue and are left as they are.
    ShowLineUp();
    CUIToolHelper::SetCtrlText(m_pQueueNumber, std::to_string(nIndex));
}

void CFriendFightAffirmUI::OnSwitch(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Logic() != nullptr && Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->ChangeBattleQueue(EUIType_FriendFightAffirmUI, true);
}

int CFriendFightAffirmUI::SwipeStep(float fBeginX, float fEndX, int nDistance)
{
    // The movement must exceed the distance. With 50, going from 300 to 200 gives 1 and from 200
    // to 300 gives -1, while a movement of exactly 50 gives 0.
    if (fBeginX - fEndX > nDistance)
        return 1;
    if (fEndX - fBeginX > nDistance)
        return -1;
    return 0;
}

void CFriendFightAffirmUI::OnLineUpScroll(engine::Ref* pSender, engine::ScrollviewEventType eType)
{
    auto* pStrip = dynamic_cast<engine::Widget*>(pSender);
    CMainSecondaryHelper* pHome = Logic() != nullptr ? Logic()->GetMainSecondaryHelper() : nullptr;
    // Only a quick release can change the queue; other scroll events, such as slow dragging, are
    // ignored.
    if (eType != engine::SCROLLVIEW_EVENT_QUICK_RELEASE || pStrip == nullptr || pHome == nullptr)
        return;
    // Without the configuration the distance is 0, so a release with the slightest sideways
    // movement changes the queue.
    const int nDistance =
        Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetInt(EConfig_LineUpSwipeDistance) : 0;
    const int nStep =
        SwipeStep(pStrip->getTouchBeganPosition().x, pStrip->getTouchEndPosition().x, nDistance);
    // A swipe to the left passes true, the same direction as the switch button; a swipe to the
    // right passes false.
    if (nStep != 0)
        pHome->ChangeBattleQueue(EUIType_FriendFightAffirmUI, nStep > 0);
}

void CFriendFightAffirmUI::OnBegin(engine::Ref*, engine::TouchEventType eType)
{
    CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (!IsTouchEnded(eType) || pQueues == nullptr)
        return;
    // Closed before the queue is checked, so the hint goes away even when the fight does not
    // start.
    HidePanelDirect(EUIType_HintAddFriendUI);
    // An empty queue only brings up the prompt, and no request is sent.
    if (pQueues->GetBattleQueueSize(pQueues->GetNowBattleQueueIndex()) == 0)
    {
        if (Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_QueuePick);
        return;
    }
    const int nStage = StageId();
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    // Both conditions are needed for the activity request. An activity stage whose activity type
    // is 0, or a stage without a record, goes out as an ordinary stage entry.
    if (pStage != nullptr && pStage->GetSceneType() == CPlayer::FUBEN_TYPE_ACTIVITY &&
        pStage->GetActivityType() != 0)
        CActivitySend::SendEnterActivity(nStage);
    else
        CBattleSend::SendEnterFuBen(nStage);
}

void CFriendFightAffirmUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && ThePlayer() != nullptr)
        ThePlayer()->GetFubenMgr()->ForwardUIByFubenBaseId(StageId());
}
