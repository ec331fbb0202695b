/*
 * Draws the chapters of one dungeon type on a scrolling map and opens the stage list for the one
 * touched. Showing the panel first works out which tabs are open, then draws the type kept in the
 * player's fight-kind slot; touching a tab draws another type. The integer user data of the
 * widgets links drawing and touch: a tab carries its type and an item its chapter id, with -1 for
 * whatever can't be opened. The current-map slot carries the chosen chapter to the scroll position
 * and to the stage list.
 */
#include "UI/dungeon/FubenUI.h"

#include "UI/framework/UIToolHelper.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/UIManager.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/CommondSend.h"
#include "tables/ConfigMgr.h"
#include "tables/FuBenType.h"
#include "tables/Fuben.h"

namespace
{
const int TEXT_OPEN = 21;
const int TEXT_PASSED = 22;
const int TEXT_LEVEL_LOCK = 23;
const int EFFECT_NEW_CHAPTER = 136;
const int TAB_TAGS[3] = {11, 12, 13};
// Row t holds the background tags of dungeon type t + 1.
const int BACKGROUND_TAGS[3][5] = {
    {47, 355, 781, 782, 787}, {48, 498, 783, 784, 788}, {50, 640, 785, 786, 789}};

// The format step runs only when there are arguments, so a plain text comes back as stored.
// Without tables the result is empty.
std::string Text(int nId, const CFormatArgs& vecArgs = CFormatArgs())
{
    const std::string strFormat = Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
    return vecArgs.empty() ? strFormat : CTextFormat::Format(strFormat, vecArgs);
}

template <class T>
void BindIn(T*& pMember, engine::Widget* pParent, int nTag)
{
    // A missing parent, a missing child and a child of another class all end as null, so code that
    // uses these members has to allow for null.
    pMember = pParent != nullptr ? dynamic_cast<T*>(pParent->getWidgetChildByTag(nTag)) : nullptr;
}
} // namespace

bool CFubenUI::DoDataExchange()
{
    BindCtrl(m_pTop, 2);
    // Only entries 1 to 3 get a widget. Entry 0 and entries 4 to 8 stay null, which is why the
    // loops over the types skip null tabs.
    for (int i = 0; i < 3; ++i)
        BindCtrl(m_arrFubenTypeBtn[i + 1], m_pTop, TAB_TAGS[i]);
    BindCtrl(m_pStarRank, m_pTop, 1332);
    BindCtrl(m_pMap, 3);
    BindCtrl(m_pMapPanel, m_pMap, 21);
    if (m_pMap != nullptr)
        m_pMap->setBounceEnabled(false);
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 5; ++i)
            BindCtrl(m_pBackground[t][i], m_pMapPanel, BACKGROUND_TAGS[t][i]);
    for (int k = 0; k < ITEM_COUNT; ++k)
    {
        int nTags[7];
        // The first tag finds the item's root in the map panel; the other six are looked up inside
        // that root.
        FubenItem::TagsOf(k, nTags);
        FubenItem& item = m_arrFubenItem[k];
        BindCtrl(item.m_pRoot, m_pMapPanel, nTags[0]);
        // A missing part of an item is skipped silently.
        BindIn(item.m_pName, item.m_pRoot, nTags[1]);
        BindIn(item.m_pStar, item.m_pRoot, nTags[2]);
        BindIn(item.m_pLevelLock, item.m_pRoot, nTags[3]);
        BindIn(item.m_pOpen, item.m_pRoot, nTags[4]);
        BindIn(item.m_pPassed, item.m_pRoot, nTags[5]);
        BindIn(item.m_pStarPicture, item.m_pRoot, nTags[6]);
    }
    return true;
}

bool CFubenUI::DoEventAdd()
{
    for (int i = 1; i <= 3; ++i)
        AddTouchEvent<CFubenUI>(m_arrFubenTypeBtn[i], &CFubenUI::OpenFuben);
    for (FubenItem& item : m_arrFubenItem)
        AddTouchEvent<CFubenUI>(item.m_pRoot, &CFubenUI::OpenFubenBase);
    return AddTouchEvent<CFubenUI>(m_pStarRank, &CFubenUI::OnFubenStarRank);
}

engine::Widget* CFubenUI::GetTypeButton(int nType) const
{
    return nType >= 0 && nType < TYPE_COUNT ? m_arrFubenTypeBtn[nType] : nullptr;
}

void CFubenUI::OnShowPanel()
{
    InitFubenTypeBtn();
    // The slot was last written by DisplayFubenByType, so the map comes back on the type drawn
    // before.
    if (ThePlayer() != nullptr)
        DisplayFubenByType(ThePlayer()->GetDynamicData()->GetSlot(CDynamicData::SLOT_FIGHT_KIND));
}

void CFubenUI::OnHidePanel()
{
    StopNewOpenEffect();
}

void CFubenUI::StopNewOpenEffect()
{
    if (m_nNewOpenEffectId > 0)
        StopEffectEvent(m_nNewOpenEffectId);
    // Cleared so that a second stop, such as hiding the panel after a tab change, does nothing.
    m_nNewOpenEffectId = -1;
}

void CFubenUI::InitFubenTypeBtn()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    for (int i = 1; i < TYPE_COUNT; ++i)
    {
        engine::Widget* pTab = m_arrFubenTypeBtn[i];
        if (pTab == nullptr)
            continue;
        // Type 1 is open from the start and needs no table record.
        if (i == 1)
        {
            pTab->setIntUserData(1);
            pTab->setEnabled(true);
            continue;
        }
        const CFuBenType* pType = FindRecord<CFuBenType>(TABLE_FUBEN_TYPE, i);
        if (pType == nullptr)
            continue;
        // A type opens when it lists no chapters or when GetFrontFubenIsPassed holds for at least
        // one of them; a single match is enough.
        bool bOpen = pType->GetFuBenSet().empty();
        for (int nChapter : pType->GetFuBenSet())
            bOpen = bOpen || pPlayer->GetFubenMgr()->GetFrontFubenIsPassed(nChapter);
        pTab->setIntUserData(bOpen ? i : -1);
        pTab->setEnabled(bOpen);
    }
}

void CFubenUI::SetFubenTypeBtn(int nType)
{
    for (int i = 1; i < TYPE_COUNT; ++i)
    {
        engine::Widget* pTab = m_arrFubenTypeBtn[i];
        if (pTab == nullptr)
            continue;
        // Reads the mark left by InitFubenTypeBtn, so that method has to run first for the tabs to
        // look right. A closed tab is dimmed even if it is the type being drawn.
        if (pTab->getIntUserData() > 0)
        {
            pTab->setBright(true);
            pTab->setHighlighted(i == nType);
        }
        else
        {
            pTab->setHighlighted(false);
            pTab->setBright(false);
        }
    }
}

void CFubenUI::PlayNewOpenEffect(engine::Widget* pAnchor)
{
    // The id is kept because StopNewOpenEffect needs it to end the effect when the type changes or
    // the panel hides.
    m_nNewOpenEffectId = PlayEffectEvent(
        new CEffectCombinEvent(EFFECT_NEW_CHAPTER, pAnchor, engine::Vec2(0, 0), 0.0f, 0.0f, false));
}

void CFubenUI::DisplayFubenByType(int nType)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    CFubenMgr* pFuben = pPlayer->GetFubenMgr();
    CDynamicData* pData = pPlayer->GetDynamicData();
    // Each item starts hidden, untouchable and marked -1, so slots the new type does not fill keep
    // nothing of the previous type.
    for (FubenItem& item : m_arrFubenItem)
    {
        if (item.m_pRoot != nullptr)
        {
            item.m_pRoot->setVisible(false);
            item.m_pRoot->setIntUserData(-1);
            item.m_pRoot->setEnabled(false);
            item.m_pRoot->setTouchEnabled(false);
        }
        for (engine::Widget* pPart :
             {static_cast<engine::Widget*>(item.m_pStar), static_cast<engine::Widget*>(item.m_pLevelLock),
              static_cast<engine::Widget*>(item.m_pOpen), static_cast<engine::Widget*>(item.m_pPassed),
              item.m_pStarPicture})
            CUIToolHelper::ShowCtrl(pPart, false);
    }
    pData->SetSlot(CDynamicData::SLOT_FIGHT_KIND, nType);
    // Falls to false at the first chapter whose GetFrontFubenIsPassed fails and never rises again
    // in this pass, so the chapters after it skip the progress lookup and show 0 stars.
    bool bReachable = true;
    int nLatest = 0;
    int nUsed = 0;
    const CFuBenType* pType = FindRecord<CFuBenType>(TABLE_FUBEN_TYPE, nType);
    if (pType != nullptr)
    {
        for (int nChapterId : pType->GetFuBenSet())
        {
            if (nUsed >= ITEM_COUNT)
                break;
            const CFuben* pChapter = FindRecord<CFuben>(TABLE_FUBEN, nChapterId);
            if (pChapter == nullptr)
                continue;
            // A slot is used up only by a chapter that has a record, so an id without one leaves
            // no gap on the map.
            FubenItem& item = m_arrFubenItem[nUsed++];
            int nStars = 0;
            const bool bWasReachable = bReachable;
            if (bReachable)
            {
                const CFubenData* pProgress = pFuben->GetFubenMapDataByID(nChapterId);
                nStars = pProgress != nullptr ? pProgress->nStar : 0;
                bReachable = pFuben->GetFrontFubenIsPassed(nChapterId);
            }
            CUIToolHelper::SetCtrlText(item.m_pStar, std::to_string(nStars) + "/" +
                                                         std::to_string(pChapter->GetStarTotal()));
            CUIToolHelper::SetCtrlText(item.m_pName, pChapter->GetName());
            const bool bOpen = bWasReachable && bReachable;
            bool bLocked = false;
            if (bOpen)
            {
                // Passed is tested before the level, so a chapter already passed is not locked
                // again by its level need. The new-chapter effect plays only in the last case,
                // open but not yet passed.
                if (pFuben->GetFubenIsPassedByID(nChapterId))
                {
                    CUIToolHelper::SetCtrlText(item.m_pPassed, Text(TEXT_PASSED));
                    CUIToolHelper::ShowCtrl(item.m_pPassed, true);
                }
                else if (pData->GetCurLevel() < pFuben->GetFubenOpenLevel(nChapterId))
                {
                    CUIToolHelper::SetCtrlText(
                        item.m_pLevelLock, Text(TEXT_LEVEL_LOCK, {pFuben->GetFubenOpenLevel(nChapterId)}));
                    CUIToolHelper::ShowCtrl(item.m_pLevelLock, true);
                    bLocked = true;
                }
                else
                {
                    CUIToolHelper::SetCtrlText(item.m_pOpen, Text(TEXT_OPEN));
                    CUIToolHelper::ShowCtrl(item.m_pOpen, true);
                    if (item.m_pOpen != nullptr)
                        PlayNewOpenEffect(item.m_pOpen);
                }
                // The chapter id stored here is what OpenFubenBase and SetMapScorllPos read. A
                // level-locked or unreachable item keeps -1 and stays disabled.
                if (!bLocked && item.m_pRoot != nullptr)
                {
                    item.m_pRoot->setIntUserData(nChapterId);
                    item.m_pRoot->setEnabled(true);
                    item.m_pRoot->setTouchEnabled(true);
                }
            }
            // A level-locked chapter shows its lock text instead of the stars, while an
            // unreachable one still shows them, as in 0/30 for a total of 30. The latest chapter
            // ends up as the last open one in table order, or 0 when there is none.
            if (!bLocked)
            {
                CUIToolHelper::ShowCtrl(item.m_pStar, true);
                CUIToolHelper::ShowCtrl(item.m_pStarPicture, true);
                if (bOpen)
                    nLatest = nChapterId;
            }
            CUIToolHelper::ShowCtrl(item.m_pRoot, true);
        }
    }
    SetFubenTypeBtn(nType);
    for (int t = 0; t < 3; ++t)
        for (engine::Widget* pBack : m_pBackground[t])
            CUIToolHelper::ShowCtrl(pBack, t + 1 == nType);
    // Has to come after the loop, which finds the latest chapter, and before the scrolling, which
    // reads this slot.
    if (pFuben->m_bJumpToLatest != 0)
        pData->SetSlot(CDynamicData::SLOT_CUR_MAP, nLatest);
    SetMapScorllPos();
}

void CFubenUI::SetMapScorllPos()
{
    if (m_pMap == nullptr || m_pMapPanel == nullptr || ThePlayer() == nullptr)
        return;
    const int nCurrent = ThePlayer()->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_MAP);
    float fY = 0.0f;
    for (const FubenItem& item : m_arrFubenItem)
    {
        // Inert items carry -1 and an unset slot may be 0, so the test for a positive id keeps
        // either from matching.
        if (nCurrent > 0 && item.m_pRoot != nullptr && item.m_pRoot->getIntUserData() == nCurrent)
        {
            fY = item.m_pRoot->getPositionY();
            break;
        }
    }
    const float fInner = m_pMap->getInnerContainerSize().height;
    const float fPanel = m_pMapPanel->getContentSize().height;
    m_fScrollPercent = 100.0f;
    // Aims to put the item 0.3 of the panel height above the bottom edge. With an inner height of
    // 2000, a panel of 1000 and an item at 800, (800 - 300) / 1000 gives 50 percent, so the jump
    // goes to 50. An item at 200 would give 110 and is capped to 100, as is the case with no
    // match, where the height stays 0. If the inner height does not exceed the panel, 100 is kept
    // and the division is avoided.
    if (fInner - fPanel > 0)
        m_fScrollPercent = std::min(100.0f, 100.0f - (fY - 0.3f * fPanel) / (fInner - fPanel) * 100.0f);
    m_pMap->jumpToPercentVertical(m_fScrollPercent);
}

void CFubenUI::OpenFuben(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pTab = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pTab == nullptr || !GetVisible() || pTab->getIntUserData() <= 0)
        return;
    // Stopped before the redraw, because drawing the new type may start another effect and
    // overwrite the only id kept.
    StopNewOpenEffect();
    DisplayFubenByType(pTab->getIntUserData());
}

void CFubenUI::OpenFubenBase(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pItem = dynamic_cast<engine::Widget*>(pSender);
    CPlayer* pPlayer = ThePlayer();
    if (pItem == nullptr || pPlayer == nullptr || !GetVisible())
        return;
    // The press only scales the item as feedback; the end of the touch sets it back to 1 and does
    // the opening.
    if (eType == engine::TOUCH_EVENT_BEGAN)
    {
        if (Logic() != nullptr && Logic()->GetConfigMgr() != nullptr)
            pItem->setScale(Logic()->GetConfigMgr()->GetFloat(EConfig_FubenItemScale));
        return;
    }
    if (!IsTouchEnded(eType))
        return;
    pItem->setScale(1.0f);
    const int nChapter = pItem->getIntUserData();
    if (nChapter < 0 || Screens() == nullptr)
        return;
    // The list screen is fetched before it is shown so that its active stage can be cleared, and
    // the screen to go back to and the chosen chapter are also set before ShowPanel.
    auto* pList = dynamic_cast<CFubenBaseListUI*>(Screens()->CreateGetUI(EUIType_FubenBaseListUI, true));
    pPlayer->GetFubenMgr()->m_nBackUIType = EUIType_FubenUI;
    if (pList != nullptr)
        pList->SetActiveFubenBaseID(-1, false);
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_CUR_MAP, nChapter);
    Screens()->ShowPanel(EUIType_FubenBaseListUI);
}

void CFubenUI::OnFubenStarRank(engine::Ref*, engine::TouchEventType eType)
{
    // Only the request goes out here; nothing on this map changes.
    if (IsTouchEnded(eType))
        CCommondSend::SendGetFubenStarRank();
}
