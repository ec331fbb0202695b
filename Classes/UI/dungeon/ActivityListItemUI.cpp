/*
 * Fills one ranking row with a player's name, rank, values and card heads. The widgets are made on
 * the first fill and reused by later ones, so each fill sets every text and shows or hides every
 * card holder it has an icon for. ReleaseUI returns the object to its unbuilt state, and the next
 * fill builds it again.
 */
#include "UI/dungeon/ActivityListItemUI.h"

#include <string>

#include "engine/Layout.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIToolHelper.h"
#include "dungeon/FinishActivityInfo.h"

engine::Layout* CActivityListItemUI::m_pTemplate = nullptr;

CActivityListItemUI::~CActivityListItemUI()
{
    ReleaseUI();
}

void CActivityListItemUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    m_pTemplate = nullptr;
}

bool CActivityListItemUI::InitUI()
{
    if (m_pRoot != nullptr)
        return true;
    m_pRoot = CCardUI::CloneTemplate(m_pTemplate, EUIType_ActivityListItemUI);
    if (m_pRoot == nullptr)
        return false;
    // Card i sits in the holder with tag 19 + i, so the fifth is at tag 23. A missing holder is
    // reported and its slot stays null, but the row is still usable. CARD_COUNT must not exceed
    // the five slots of m_pCards.
    for (int i = 0; i < CFinishActivityInfo::CARD_COUNT; ++i)
    {
        m_pCards[i] = CCardUI::CreateInHolder(Ctrl(TAG_FIRST_CARD + i), ECardUIType_CardHead);
        if (m_pCards[i] == nullptr)
            CUIBase::ReportMissingCtrl(TAG_FIRST_CARD + i);
    }
    return true;
}

// Every pointer is set to null after its release, so the destructor can run this again after an
// explicit call without releasing anything twice.
void CActivityListItemUI::ReleaseUI()
{
    for (CCardUI*& pCard : m_pCards)
    {
        if (pCard == nullptr)
            continue;
        pCard->ReleaseUI();
        pCard->release();
        pCard = nullptr;
    }
    if (m_pRoot != nullptr)
    {
        m_pRoot->removeFromParent();
        m_pRoot->release();
    }
    m_pRoot = nullptr;
}

engine::Widget* CActivityListItemUI::Ctrl(int nTag) const
{
    return m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(nTag) : nullptr;
}

void CActivityListItemUI::AddActivityInfoToList(const CFinishActivityInfo& info)
{
    if (!InitUI())
        return;
    CUIToolHelper::SetCtrlText(Ctrl(TAG_NAME), info.m_strName);
    CUIToolHelper::SetCtrlText(Ctrl(TAG_RANK), std::to_string(info.m_nRank));
    CUIToolHelper::SetCtrlText(Ctrl(TAG_FIRST), std::to_string(info.m_nFirstValue));
    CUIToolHelper::SetCtrlText(Ctrl(TAG_SECOND), std::to_string(info.m_nSecondValue));
    CUIToolHelper::SetCtrlText(Ctrl(TAG_THIRD), std::to_string(info.m_nThirdValue));
    for (int i = 0; i < CFinishActivityInfo::CARD_COUNT; ++i)
    {
        if (m_pCards[i] == nullptr)
            continue;
        // A card id of 0 marks an empty place. Its holder is hidden, because the icon inside may
        // still show a card from an earlier fill.
        const bool bShown = info.m_nCardId[i] != 0;
        if (bShown)
            m_pCards[i]->SetCardHeadByFriendInfo(EUIType_ActivityRankUI, info.m_nCardId[i],
                                                 info.m_nCardStar[i], std::string());
        CUIToolHelper::ShowCtrl(Ctrl(TAG_FIRST_CARD + i), bShown);
    }
}
