/*
 * Drives the tournament screen from two replies and four buttons. SetRankData clears everything,
 * fills the rank page and asks for it to be shown; RefreshFinalRankList fills the detail list from
 * reusable row objects and switches to its page. ShowPageItem is the one place that picks the
 * visible page, and m_ePage remembers its choice. The back and top-rank buttons only send
 * requests, so their page changes when the data arrives, while the description button switches at
 * once. The row template is static and outlives a single screen until ReleaseTemplate is called.
 */
#include "UI/arena/FinalUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Text.h"

#include "Net/HandleBase.h"
#include "Support/DynamicNetPackage.h"
#include "UI/arena/FinalRankBaseUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaSend.h"
#include "arena/FinalMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "player/DynamicData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FinalData.h"

namespace
{
const int TAG_BACK = 502;
const int TAG_DESCRIPTION_BTN = 451;
const int TAG_TOP_RANK_BTN = 453;
const int TAG_RANK_PAGE = 447;
const int TAG_BOSS_ANCHOR = 454;
const int TAG_BOSS_NAME = 449;
// (rank, name, damage) of the ten top-ten lines.
const int TAG_LINE[CFinalUI::TOP_COUNT][3] = {
    {459, 458, 457}, {460, 461, 462}, {465, 464, 463}, {466, 467, 468}, {471, 470, 469},
    {472, 473, 474}, {477, 476, 475}, {478, 479, 480}, {483, 482, 481}, {484, 485, 486}};
const int TAG_MY_RANK = 489;
const int TAG_MY_NAME = 488;
const int TAG_MY_HURT = 487;
const int TAG_ENTER_NUM = 491;
const int TAG_MONEY = 492;
const int TAG_START = 494;
const int TAG_DESCRIPTION_PAGE = 503;
const int TAG_TOP_RANK_PAGE = 547;
const int TAG_TOP_RANK_LIST = 548;
const int TAG_TOP_HURT = 782;
const unsigned short NAME_BYTES = 128;
const int DETAIL_CARDS = CFinalRankBaseUI::CARD_COUNT;

// Null without a player; the callers test the result before they use it.
CFinalMgr* FinalMgr()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetFinalMgr() : nullptr;
}

void Prompt(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}

std::string PopName(_SDynamicNetPackage& pack)
{
    return CHandleBase::PopText(pack, NAME_BYTES);
}
} // namespace

// Holds one reference of its own, taken in GetFinalRankBaseUITemplate and given back in
// ReleaseTemplate.
engine::Layout* CFinalUI::m_pFinalRankUITemplate = nullptr;

CFinalUI::~CFinalUI()
{
    // Gives back the rows made in CreateRankRows. The template is left alone here, because it is
    // static and not tied to this instance.
    for (CFinalRankBaseUI*& pRow : m_pRankRows)
    {
        if (pRow != nullptr)
            pRow->release();
        pRow = nullptr;
    }
    if (m_pBoss != nullptr)
    {
        m_pBoss->ReleaseUI();
        m_pBoss->release();
    }
}

engine::Widget* CFinalUI::GetFinalRankBaseUITemplate()
{
    // Created on first use. If creation fails the pointer stays null, so the next call tries
    // again.
    if (m_pFinalRankUITemplate == nullptr && Screens() != nullptr)
    {
        m_pFinalRankUITemplate = Screens()->CreateWidget(EUIType_FinalRankItem);
        if (m_pFinalRankUITemplate != nullptr)
            m_pFinalRankUITemplate->retain();
    }
    return m_pFinalRankUITemplate;
}

void CFinalUI::ReleaseTemplate()
{
    if (m_pFinalRankUITemplate != nullptr)
        m_pFinalRankUITemplate->release();
    // Clearing the pointer lets a later GetFinalRankBaseUITemplate build a new template instead of
    // returning the released one.
    m_pFinalRankUITemplate = nullptr;
}

bool CFinalUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    // Builds the template together with the screen, so the rows can be cloned from it later; a
    // failure here does not fail the screen.
    GetFinalRankBaseUITemplate();
    return true;
}

bool CFinalUI::DoDataExchange()
{
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pDescriptionBtn, TAG_DESCRIPTION_BTN);
    BindCtrl(m_pTopRankBtn, TAG_TOP_RANK_BTN);
    BindCtrl(m_pRankPage, TAG_RANK_PAGE);
    // The controls of the rank page are searched under that page, so m_pRankPage has to be bound
    // before them. The same holds for m_pTopRankPage and its list.
    BindCtrl(m_pBossAnchor, m_pRankPage, TAG_BOSS_ANCHOR);
    BindCtrl(m_pBossName, m_pRankPage, TAG_BOSS_NAME);
    for (int i = 0; i < TOP_COUNT; ++i)
    {
        BindCtrl(m_items[i].pRank, m_pRankPage, TAG_LINE[i][0]);
        BindCtrl(m_items[i].pName, m_pRankPage, TAG_LINE[i][1]);
        BindCtrl(m_items[i].pHurt, m_pRankPage, TAG_LINE[i][2]);
    }
    BindCtrl(m_pMyRank, m_pRankPage, TAG_MY_RANK);
    BindCtrl(m_pMyName, m_pRankPage, TAG_MY_NAME);
    BindCtrl(m_pMyHurt, m_pRankPage, TAG_MY_HURT);
    BindCtrl(m_pEnterNum, m_pRankPage, TAG_ENTER_NUM);
    BindCtrl(m_pMoney, m_pRankPage, TAG_MONEY);
    BindCtrl(m_pStart, m_pRankPage, TAG_START);
    BindCtrl(m_pDescriptionPage, TAG_DESCRIPTION_PAGE);
    BindCtrl(m_pTopRankPage, TAG_TOP_RANK_PAGE);
    BindCtrl(m_pTopRankList, m_pTopRankPage, TAG_TOP_RANK_LIST);
    BindCtrl(m_pTopHurt, TAG_TOP_HURT);
    // The boss card is made once, even if binding runs again. If its InitUI fails the object is
    // kept but not attached, which is why later code also tests GetRoot().
    if (m_pBoss == nullptr && m_pBossAnchor != nullptr)
    {
        m_pBoss = new CCardWholeBodyUI();
        if (m_pBoss->InitUI())
        {
            m_pBoss->SetPictureCircleVisible(true);
            m_pBoss->SetCardColourVisible(true);
            m_pBossAnchor->addChild(m_pBoss->GetRoot());
        }
    }
    return true;
}

bool CFinalUI::DoEventAdd()
{
    return AddTouchEvents<CFinalUI>({{m_pBack, &CFinalUI::OnBack},
                                     {m_pDescriptionBtn, &CFinalUI::OnDescription},
                                     {m_pTopRankBtn, &CFinalUI::OnTopRank},
                                     {m_pStart, &CFinalUI::OnStart}});
}

void CFinalUI::OnHidePanel()
{
    // ResetUIData hides the pages without touching m_ePage, and ShowPageItem returns early for the
    // page already set. Going back to None lets the next reply show its page after the screen was
    // hidden.
    m_ePage = FinalPageItem_None;
    ResetUIData();
}

void CFinalUI::ResetUIData()
{
    CUIToolHelper::SetCtrlText(m_pBossName, " ");
    if (m_pBoss != nullptr && m_pBoss->GetRoot() != nullptr)
        m_pBoss->GetRoot()->setVisible(false);
    for (FinalRankItem& item : m_items)
        item.Clear();
    for (engine::Text* pText : {m_pMyRank, m_pMyName, m_pMyHurt, m_pEnterNum, m_pMoney})
        CUIToolHelper::SetCtrlText(pText, " ");
    for (engine::Widget* pPage : {m_pRankPage, m_pDescriptionPage, m_pTopRankPage, m_pBack})
        CUIToolHelper::ShowCtrl(pPage, false);
}

void CFinalUI::SetRankData(_SDynamicNetPackage& pack)
{
    // Clearing comes before the checks, so a reply that is rejected leaves an empty screen and not
    // the earlier figures.
    ResetUIData();
    // The four values are popped in the order of the reply and checked together below; nothing is
    // stored or shown until the pack and the tournament id have passed.
    const int nFinalId = pack.Pop<int>();
    const int nRank = pack.Pop<int>();
    const int nHurt = pack.Pop<int>();
    const int nTopHurt = pack.Pop<int>();
    CFinalMgr* pFinal = FinalMgr();
    if (pFinal == nullptr || !pack.IsOk() || FindRecord<CFinalData>(TABLE_FINAL, nFinalId) == nullptr)
        return;
    // The continue offer reads this total when it is shown.
    pFinal->m_nTotalHurt = nHurt;
    // Without a card record for the boss, the name stays blank and the picture hidden, while the
    // rest of the page is still filled.
    if (const CCardParam* pBoss = FindRecord<CCardParam>(TABLE_CARD, pFinal->GetBossId(nFinalId)))
    {
        if (m_pBoss != nullptr && m_pBoss->GetRoot() != nullptr)
        {
            m_pBoss->SetCardAllShowByItemID(EUIType_FinalUI, pBoss->GetId());
            m_pBoss->GetRoot()->setVisible(true);
        }
        CUIToolHelper::SetCtrlText(m_pBossName, pBoss->GetName());
    }
    ShowMyRankInfo(nRank, nHurt);
    ShowEnterNum();
    CUIToolHelper::SetCtrlText(m_pMoney, std::to_string(nHurt));
    for (int i = 0; i < TOP_COUNT; ++i)
    {
        if (pack.IsOk() && pack.GetRemain() > 0)
        {
            const std::string strName = PopName(pack);
            const int nLineHurt = pack.Pop<int>();
            // An entry cut off in the middle is not shown, as its values were not fully read.
            if (pack.IsOk())
            {
                CUIToolHelper::SetCtrlText(m_items[i].pName, strName);
                CUIToolHelper::SetCtrlText(m_items[i].pHurt, std::to_string(nLineHurt));
            }
        }
        CUIToolHelper::SetCtrlText(m_items[i].pRank, std::to_string(i + 1));
    }
    CUIToolHelper::SetCtrlText(m_pTopHurt, std::to_string(nTopHurt));
    ShowPageItem(FinalPageItem_Rank);
}

void CFinalUI::ShowMyRankInfo(int nRank, int nHurt)
{
    // The rank counts from 0, so 4 is shown as "5". A player without damage gets "-" whatever rank
    // was sent.
    CUIToolHelper::SetCtrlText(m_pMyRank, nHurt <= 0 ? std::string("-") : std::to_string(nRank + 1));
    CUIToolHelper::SetCtrlText(m_pMyName,
                               ThePlayer() != nullptr ? ThePlayer()->GetRoleName() : std::string());
    CUIToolHelper::SetCtrlText(m_pMyHurt, std::to_string(nHurt));
}

void CFinalUI::CreateRankRows()
{
    for (CFinalRankBaseUI*& pRow : m_pRankRows)
    {
        // Only empty places are filled, so both OnTopRank and RefreshFinalRankList can call this
        // and the rows are reused.
        if (pRow == nullptr)
            pRow = new CFinalRankBaseUI();
    }
}

void CFinalUI::RefreshFinalRankList(_SDynamicNetPackage& pack)
{
    if (ThePlayer() == nullptr || FinalMgr() == nullptr || m_pTopRankList == nullptr)
        return;
    CreateRankRows();
    for (CFinalRankBaseUI* pRow : m_pRankRows)
        pRow->InitUI();
    // The row widgets are the same objects for every reply, so they leave the list before they are
    // pushed into it again.
    m_pTopRankList->removeAllItems();
    m_pTopRankList->jumpToTop();
    for (int i = 0; i < TOP_COUNT && pack.IsOk() && pack.GetRemain() > 0; ++i)
    {
        const std::string strName = PopName(pack);
        int nLevel = 0;
        int nHurt = 0;
        int nCombat = 0;
        // The order of reading is the layout of the reply: name, level, damage, combat value, then
        // five pairs of card id and card level, making 13 numbers after each name.
        pack >> nLevel >> nHurt >> nCombat;
        int nCardIds[DETAIL_CARDS] = {};
        int nCardLevels[DETAIL_CARDS] = {};
        for (int k = 0; k < DETAIL_CARDS; ++k)
            pack >> nCardIds[k] >> nCardLevels[k];
        // A row cut short ends the list; the complete rows before it stay.
        if (!pack.IsOk())
            break;
        CFinalRankBaseUI* pRow = m_pRankRows[i];
        pRow->SetFinalRankBtnData(i, strName, nLevel, nHurt, nCombat, nCardIds, nCardLevels);
        // A row whose InitUI found no template has no root and is left out.
        if (pRow->GetRootWidget() != nullptr)
            m_pTopRankList->pushBackCustomItem(pRow->GetRootWidget());
    }
    ShowPageItem(FinalPageItem_TopRank);
}

void CFinalUI::ShowEnterNum()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || Logic() == nullptr || Logic()->GetConfigMgr() == nullptr)
        return;
    // With 3 entries a day and 2 used, the text reads "1". If the player or the config is missing,
    // the text stays as it was.
    const int nLeft = Logic()->GetConfigMgr()->GetInt(EConfig_FinalEntriesDay) -
                      pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_FINAL_ENTRIES);
    CUIToolHelper::SetCtrlText(m_pEnterNum, std::to_string(nLeft));
}

void CFinalUI::ShowPageItem(FinalPageItem eItem)
{
    // Asking for the current page changes nothing, so m_ePage has to match what is visible.
    if (eItem == m_ePage)
        return;
    // Everything is hidden first and one page shown afterwards, so no two pages overlap and no
    // button of the previous page stays highlighted.
    for (engine::Widget* pPage : {m_pRankPage, m_pDescriptionPage, m_pTopRankPage, m_pBack})
        CUIToolHelper::ShowCtrl(pPage, false);
    for (engine::Widget* pButton : {m_pDescriptionBtn, m_pTopRankBtn})
    {
        if (pButton != nullptr)
            pButton->setHighlighted(false);
    }
    engine::Widget* pPage = nullptr;
    engine::Widget* pButton = nullptr;
    if (eItem == FinalPageItem_Rank)
        pPage = m_pRankPage;
    else if (eItem == FinalPageItem_Description)
    {
        pPage = m_pDescriptionPage;
        pButton = m_pDescriptionBtn;
    }
    else if (eItem == FinalPageItem_TopRank)
    {
        pPage = m_pTopRankPage;
        pButton = m_pTopRankBtn;
    }
    CUIToolHelper::ShowCtrl(pPage, true);
    // The rank page has no button of its own, so the back button appears only on the description
    // and top-rank pages.
    if (pButton != nullptr)
    {
        pButton->setHighlighted(true);
        CUIToolHelper::ShowCtrl(m_pBack, true);
    }
    m_ePage = eItem;
}

void CFinalUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    CFinalMgr* pFinal = FinalMgr();
    if (!IsTouchEnded(eType) || pFinal == nullptr)
        return;
    // The page is not switched here: the tournament data is requested again, and SetRankData
    // returns to the rank page. Without a tournament id there is nothing to request and the player
    // gets a prompt.
    if (pFinal->GetFinalId() > 0)
        CArenaSend::SendFinalInit();
    else
        Prompt(EPrompt_EntryCheck);
}

void CFinalUI::OnDescription(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ShowPageItem(FinalPageItem_Description);
}

void CFinalUI::OnTopRank(engine::Ref*, engine::TouchEventType eType)
{
    CFinalMgr* pFinal = FinalMgr();
    if (!IsTouchEnded(eType) || pFinal == nullptr)
        return;
    if (pFinal->GetFinalId() <= 0)
    {
        Prompt(EPrompt_EntryCheck);
        return;
    }
    // Only the row objects are made here; they get their widgets in RefreshFinalRankList.
    CreateRankRows();
    CArenaSend::SendFinalTopDetailInit();
}

void CFinalUI::OnStart(engine::Ref*, engine::TouchEventType eType)
{
    CFinalMgr* pFinal = FinalMgr();
    const CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (!IsTouchEnded(eType) || pFinal == nullptr || pQueues == nullptr)
        return;
    // The check covers the line-up currently selected, whichever one that is.
    if (pQueues->GetBattleQueueSize(pQueues->GetNowBattleQueueIndex()) == 0)
    {
        Prompt(EPrompt_LineUpEmpty);
        return;
    }
    // The fight does not start here; passing the entry check only opens the confirm panel.
    if (pFinal->EnterFinalCheck() && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_FinalConfirmUI);
}
