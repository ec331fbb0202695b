/*
 * Sets up four button groups, two tools that can each be paid for by item or by rune, and decides
 * which of them the player sees. InitUI has to run first, because it fills the group and button
 * pointers and tags the buttons with their tool kind, which the owner's click handlers read back
 * from the sender. RefreshBtn then chooses the visible groups from the phase, the talents on offer
 * and the number of items held.
 */
#include "UI/quiz/AnswerTalentItemUI.h"

#include <string>

#include "engine/Text.h"
#include "engine/Widget.h"

#include "UI/framework/UIBase.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/quiz/AnswerInfo.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/CtrlActionMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"

namespace
{
engine::Widget* Child(engine::Widget* pParent, int nTag)
{
    return pParent != nullptr ? pParent->getWidgetChildByTag(nTag) : nullptr;
}

constexpr auto Show = &CUIToolHelper::ShowCtrl;
} // namespace

bool CAnswerTalentItemUI::InitUI(engine::Widget* pPanel, CAnswerUI* pOwner)
{
    m_pPanel = pPanel;
    const struct
    {
        int nGroup;
        int nBtn;
        EATConsItemType eKind;
        bool bRune;
    } groups[GROUP_COUNT] = {
        {TAG_SHOW_RIGHT_ITEM_GROUP, TAG_SHOW_RIGHT_ITEM_BTN, EATConsItemType_ShowRight, false},
        {TAG_REMOVE_WRONG_ITEM_GROUP, TAG_REMOVE_WRONG_ITEM_BTN, EATConsItemType_RemoveTwoWrong, false},
        {TAG_SHOW_RIGHT_RUNE_GROUP, TAG_SHOW_RIGHT_RUNE_BTN, EATConsItemType_ShowRight, true},
        {TAG_REMOVE_WRONG_RUNE_GROUP, TAG_REMOVE_WRONG_RUNE_BTN, EATConsItemType_RemoveTwoWrong, true},
    };
    for (int i = 0; i < GROUP_COUNT; ++i)
    {
        CUIBase::BindCtrl(m_pGroup[i], pPanel, groups[i].nGroup);
        // Leaving here skips the count texts below; they stay null, which RefreshKind allows for.
        if (CUIBase::BindCtrl(m_pBtn[i], m_pGroup[i], groups[i].nBtn) == nullptr || pOwner == nullptr)
            return false;
        // CAnswerUI casts this value back to EATConsItemType when the button is clicked, so the
        // listener need not carry the tool kind.
        m_pBtn[i]->setIntUserData(groups[i].eKind);
        const bool bRune = groups[i].bRune;
        // The listener keeps pOwner as a plain pointer, so the owner has to outlive the button.
        m_pBtn[i]->addTouchEventListener(
            [pOwner, bRune](engine::Ref* pSender, engine::TouchEventType eType)
            {
                if (bRune)
                    pOwner->ClickATItemDiamonBtn(pSender, eType);
                else
                    pOwner->ClickATItemBtn(pSender, eType);
            });
    }
    CUIBase::BindCtrl(m_pShowRightCount, m_pGroup[SHOW_RIGHT_ITEM], TAG_SHOW_RIGHT_ITEM_COUNT);
    CUIBase::BindCtrl(m_pRemoveWrongCount, m_pGroup[REMOVE_WRONG_ITEM], TAG_REMOVE_WRONG_ITEM_COUNT);
    CCtrlActionMgr* pActions = Logic() != nullptr ? Logic()->GetCtrlActionMgr() : nullptr;
    if (pActions != nullptr)
    {
        for (engine::Widget* pIcon : {Child(m_pGroup[SHOW_RIGHT_ITEM], TAG_SHOW_RIGHT_ITEM_ICON),
                                      Child(m_pGroup[REMOVE_WRONG_ITEM], TAG_REMOVE_WRONG_ITEM_ICON)})
        {
            if (pIcon != nullptr)
                pActions->AddAction(pIcon, ACTION_ICON, pOwner, true, 0.0f);
        }
    }
    return true;
}

void CAnswerTalentItemUI::SetVisible(bool bVisible)
{
    m_bVisible = bVisible;
    Show(m_pPanel, bVisible);
}

void CAnswerTalentItemUI::SetBtnTouchEnable(bool bEnable)
{
    for (engine::Widget* pBtn : m_pBtn)
    {
        if (pBtn != nullptr)
            pBtn->setTouchEnabled(bEnable);
    }
}

void CAnswerTalentItemUI::RefreshBtn(int nPhase)
{
    CAnswerInfo* pInfo = ThePlayer() != nullptr ? ThePlayer()->GetAnswerInfo() : nullptr;
    if (CAnswerUI::IsPlotState() || (pInfo != nullptr && pInfo->GetValidTalentNums(nPhase) > 0))
    {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    // In phase 1 the panel itself counts as visible while its groups are hidden.
    if (nPhase == 1)
    {
        for (engine::Widget* pGroup : m_pGroup)
            Show(pGroup, false);
        return;
    }
    // Other phases leave the groups as the last refresh set them.
    if (nPhase != 2)
        return;
    RefreshKind(EATConsItemType_ShowRight, SHOW_RIGHT_ITEM, SHOW_RIGHT_RUNE, m_pShowRightCount);
    RefreshKind(EATConsItemType_RemoveTwoWrong, REMOVE_WRONG_ITEM, REMOVE_WRONG_RUNE, m_pRemoveWrongCount);
}

void CAnswerTalentItemUI::RefreshKind(EATConsItemType eKind, int nItemGroup, int nRuneGroup,
                                      engine::Text* pCount)
{
    // Without a player nothing is held, so the rune group shows. With 3 held the item group shows
    // "3"; the two groups of a tool are never visible together.
    const int nHeld = ThePlayer() != nullptr ? ThePlayer()->GetPropsContainer()->GetATItemNums(eKind) : 0;
    Show(m_pGroup[nItemGroup], nHeld > 0);
    Show(m_pGroup[nRuneGroup], nHeld <= 0);
    // At 0 the old text may stay, since its group has just been hidden.
    if (nHeld > 0 && pCount != nullptr)
        pCount->setString(std::to_string(nHeld));
}
