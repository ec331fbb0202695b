/*
 * Fills one calendar cell cloned from a template that the cells share through a static pointer.
 * InitRow has to succeed before anything shows: it creates the template on first need, clones it
 * into m_pRoot and puts a card icon in the holder at TAG_ICON. After that SetDay writes the
 * number, and SetDayData can be called repeatedly, because it first wipes what the previous reward
 * left and then draws the new one. Ctrl finds the widgets by tag and gives null for an absent one.
 */
#include "UI/dungeon/SignInDayUI.h"

#include <string>

#include "engine/Layout.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/SignInRewardData.h"

engine::Layout* CSignInDayUI::m_pTemplate = nullptr;

namespace
{
const int REWARD_GOLD = 1;
const int REWARD_RUNE = 2;
const int REWARD_CARD = 3;
const int REWARD_ITEM = 4;
const int FRAME_COUNT = 13;

std::string ConfigString(int nId)
{
    return Logic() != nullptr && Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetString(nId)
                                                                    : std::string();
}
} // namespace

// The card goes before the root because it sits in a holder inside that root. Either is null when
// InitRow failed or was not run.
CSignInDayUI::~CSignInDayUI()
{
    if (m_pCard != nullptr)
    {
        m_pCard->ReleaseUI();
        m_pCard->release();
    }
    if (m_pRoot != nullptr)
    {
        m_pRoot->removeFromParent();
        m_pRoot->release();
    }
}

void CSignInDayUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    // Clearing the pointer makes the next InitRow create the template afresh instead of cloning a
    // released widget.
    m_pTemplate = nullptr;
}

bool CSignInDayUI::InitRow()
{
    if (m_pRoot != nullptr)
        return true;
    // A failed creation leaves the static pointer null, so the next row tries again. The retain
    // keeps the widget alive for later rows.
    if (m_pTemplate == nullptr && Screens() != nullptr)
    {
        m_pTemplate = Screens()->CreateWidget(EUIType_SignInItem);
        if (m_pTemplate != nullptr)
            m_pTemplate->retain();
    }
    if (m_pTemplate == nullptr || !InitFromTemplate(m_pTemplate, EUIType_SignInUI))
        return false;
    m_pCard = CCardUI::CreateInHolder(Ctrl(TAG_ICON), ECardUIType_CardHead);
    return true;
}

engine::Widget* CSignInDayUI::Ctrl(int nTag) const
{
    engine::Widget* pCtrl = m_pRoot != nullptr ? engine::Widget::seekWidgetByTag(m_pRoot, nTag) : nullptr;
    // Without a root a null is expected, so only a built row reports a missing tag.
    if (pCtrl == nullptr && m_pRoot != nullptr)
        ReportMissingCtrl(nTag);
    return pCtrl;
}

void CSignInDayUI::SetDay(int nDay)
{
    CUIToolHelper::SetCtrlText(Ctrl(TAG_DAY), std::to_string(nDay));
}

void CSignInDayUI::SetDayData(const SSignInReward* pReward, bool bSigned)
{
    CUIManager* pUI = Screens();
    engine::Widget* pIcon = Ctrl(TAG_ICON);
    engine::Widget* pFrame = Ctrl(TAG_FRAME);
    CUIToolHelper::ShowCtrl(pIcon, true);
    CUIToolHelper::ShowCtrl(pFrame, true);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_SIGNED), false);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_COUNT), false);
    if (m_pCard != nullptr)
        CUIToolHelper::ShowCtrl(m_pCard->GetRoot(), false);
    if (pUI != nullptr)
    {
        if (pIcon != nullptr)
            pUI->LoadCtrlEmptyTexture(pIcon);
        if (pFrame != nullptr)
            pUI->LoadCtrlEmptyTexture(pFrame);
    }
    CUIToolHelper::ShowCtrl(Ctrl(TAG_SIGNED), bSigned);
    // The signed mark is already set at this point, so a day without a reward still shows it.
    if (pReward == nullptr || pUI == nullptr)
        return;
    // Badges count from 1 and their settings are consecutive: badge 3 reads
    // EConfig_SignInFrameFirst + 2. Outside 1 to 13 the frame stays blank.
    if (pReward->nBadge >= 1 && pReward->nBadge <= FRAME_COUNT && pFrame != nullptr)
        pUI->LoadPlistTexture(EUIType_SignInUI, pFrame,
                              ConfigString(EConfig_SignInFrameFirst + pReward->nBadge - 1));
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    switch (pReward->nKind)
    {
        case REWARD_GOLD:
            pUI->LoadPlistTexture(EUIType_SignInUI, pIcon, ConfigString(EConfig_IconGold));
            break;
        case REWARD_RUNE:
            pUI->LoadPlistTexture(EUIType_SignInUI, pIcon, ConfigString(EConfig_IconRune));
            break;
        case REWARD_CARD:
            // An id without a card record leaves the card hidden, as the reset above left it.
            if (m_pCard != nullptr && FindRecord<CCardParam>(TABLE_CARD, pReward->nId) != nullptr)
            {
                m_pCard->SetCardHeadByCardId(EUIType_SignInUI, pReward->nId);
                CUIToolHelper::ShowCtrl(m_pCard->GetRoot(), true);
            }
            break;
        case REWARD_ITEM:
            if (m_pCard != nullptr && pItems != nullptr)
            {
                pItems->ShowItemOrEquip(m_pCard, static_cast<unsigned int>(pReward->nId), EUIType_SignInUI,
                                        0);
                CUIToolHelper::ShowCtrl(m_pCard->GetRoot(), true);
            }
            break;
        default:
            break;
    }
    CUIToolHelper::SetCtrlText(Ctrl(TAG_COUNT), "x" + std::to_string(pReward->nCount));
    CUIToolHelper::ShowCtrl(Ctrl(TAG_COUNT), true);
}
