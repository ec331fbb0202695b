/*
 * Shows a chapter's star rewards as a row holding one tier, with up to three rewards and a claim
 * button that is enabled once the stars suffice. InitRow binds the template, SetRewardData clears
 * the row and looks for the first unclaimed tier, and a touch on the button sends the claim. The
 * pointer effect is played through the stage list when that screen exists, and by the row itself
 * otherwise.
 */
#include "UI/dungeon/FubenRewardUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "battle/BattleSend.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/Fuben.h"
#include "tables/TableDataMgr.h"

namespace
{
const int TAG_BOUND = 2;
// Index i of both tag arrays belongs to m_arrSlots[i].
const int HOLDER_TAGS[CFubenRewardUI::SLOT_COUNT] = {107, 108, 109};
const int COUNT_TAGS[CFubenRewardUI::SLOT_COUNT] = {110, 111, 112};
const int TEXT_STARS = 167;
const int EFFECT_POINTER = 148;
} // namespace

// The card's own root is not switched here, so Reset and SetRewardData handle it separately.
void FubenStarRewardUI::SetVisible(bool bVisible)
{
    CUIToolHelper::ShowCtrl(pHolder, bVisible);
    CUIToolHelper::ShowCtrl(pCount, bVisible);
}

// The cards were created in DoDataExchange; a slot that never got one is skipped.
CFubenRewardUI::~CFubenRewardUI()
{
    for (FubenStarRewardUI& slot : m_arrSlots)
    {
        if (slot.pCard != nullptr)
        {
            slot.pCard->ReleaseUI();
            slot.pCard->release();
        }
    }
}

bool CFubenRewardUI::InitRow(engine::Widget* pTemplate)
{
    // The short circuit keeps a row that already has a root from being cloned again.
    return m_pRoot != nullptr || InitFromTemplate(pTemplate, EUIType_FubenRewardItem);
}

bool CFubenRewardUI::DoDataExchange()
{
    BindCtrl(m_pBound, TAG_BOUND);
    BindCtrl(m_pClaim, TAG_CLAIM);
    BindCtrl(m_pHidden, TAG_HIDDEN);
    BindCtrl(m_pPointer, TAG_POINTER);
    BindCtrl(m_pStars, TAG_STARS);
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        FubenStarRewardUI& slot = m_arrSlots[i];
        BindCtrl(slot.pHolder, HOLDER_TAGS[i]);
        BindCtrl(slot.pCount, COUNT_TAGS[i]);
        slot.pCard = CCardUI::CreateInHolder(slot.pHolder, ECardUIType_CardHead);
    }
    return true;
}

bool CFubenRewardUI::DoEventAdd()
{
    return AddTouchEvent<CFubenRewardUI>(m_pClaim, &CFubenRewardUI::GetReward);
}

// Undoes whatever a tier may have drawn. SetRewardData also calls it between tiers, not just once
// per refresh.
void CFubenRewardUI::Reset()
{
    if (m_pClaim != nullptr)
    {
        m_pClaim->setEnabled(false);
        m_pClaim->setVisible(false);
    }
    for (FubenStarRewardUI& slot : m_arrSlots)
    {
        slot.SetVisible(false);
        if (slot.pCard != nullptr)
            CUIToolHelper::ShowCtrl(slot.pCard->GetRoot(), false);
        // Gold and rune rewards put their icon on the holder itself, so it must be emptied before
        // a card or item is drawn there.
        if (slot.pHolder != nullptr && Screens() != nullptr)
            Screens()->LoadCtrlEmptyTexture(slot.pHolder);
    }
    CUIToolHelper::ShowCtrl(m_pHidden, false);
    CUIToolHelper::ShowCtrl(m_pPointer, false);
    CUIToolHelper::SetCtrlText(m_pStars, " ");
}

// Draws tier after tier and stops at the first one not yet claimed. With tiers 10, 20 and 30 in
// that order and 10 claimed, the row ends on 20 and m_nNeed is 20. If all are claimed, the last
// tier stays drawn, without star text or claim button.
void CFubenRewardUI::SetRewardData(int nChapter)
{
    m_nChapter = nChapter;
    m_nNeed = 0;
    Reset();
    CPlayer* pPlayer = ThePlayer();
    const CFuben* pChapter = FindRecord<CFuben>(TABLE_FUBEN, nChapter);
    if (pPlayer == nullptr || pPlayer->GetFubenMgr() == nullptr || pPlayer->GetDynamicData() == nullptr ||
        pChapter == nullptr)
        return;
    const CFubenData* pProgress = pPlayer->GetFubenMgr()->GetFubenMapDataByID(nChapter);
    const int nStars = pProgress != nullptr ? pProgress->nStar : 0;
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    bool bFound = false;
    for (const auto& tier : pChapter->GetStarReward())
    {
        // The previous tier was drawn before it turned out to be claimed, so its rewards have to
        // be cleared.
        Reset();
        m_nNeed = tier.first;
        int nSlot = 0;
        // Three slots: rewards beyond the third of a tier are not drawn.
        for (const StarReward& reward : tier.second)
        {
            if (nSlot >= SLOT_COUNT)
                break;
            FubenStarRewardUI& slot = m_arrSlots[nSlot];
            const std::string strCount = std::to_string(reward.nCount);
            if (reward.nKind == STAR_REWARD_GOLD || reward.nKind == STAR_REWARD_RUNE)
            {
                if (pConfig != nullptr && Screens() != nullptr)
                    Screens()->LoadCtrlTexture(slot.pHolder,
                                               pConfig->GetString(reward.nKind == STAR_REWARD_GOLD
                                                                      ? EConfig_IconGold
                                                                      : EConfig_IconRune));
                CUIToolHelper::SetCtrlText(slot.pCount, strCount);
            }
            else if (reward.nKind == STAR_REWARD_CARD)
            {
                if (FindRecord<CCardParam>(TABLE_CARD, reward.nId) != nullptr && slot.pCard != nullptr)
                {
                    slot.pCard->SetCardHeadByCardId(EUIType_FubenRewardItem, reward.nId);
                    CUIToolHelper::ShowCtrl(slot.pCard->GetRoot(), true);
                }
                CUIToolHelper::SetCtrlText(slot.pCount, strCount);
            }
            else if (reward.nKind == STAR_REWARD_ITEM)
            {
                if (pItems != nullptr && slot.pCard != nullptr)
                {
                    pItems->ShowItemOrEquip(slot.pCard, static_cast<unsigned int>(reward.nId),
                                            EUIType_FubenRewardItem, 0);
                    CUIToolHelper::ShowCtrl(slot.pCard->GetRoot(), true);
                }
                CUIToolHelper::SetCtrlText(slot.pCount, strCount);
            }
            // Only a reward with a positive kind and count shows its slot and uses it up; after
            // any other, the next reward takes the same slot.
            if (reward.nKind > 0 && reward.nCount > 0)
            {
                slot.SetVisible(true);
                ++nSlot;
            }
        }
        if (pProgress != nullptr)
        {
            // A tier that is missing from the map, or stored as 0, counts as unclaimed.
            auto it = pProgress->mapStarReward.find(tier.first);
            if (it != pProgress->mapStarReward.end() && it->second != 0)
                continue;
        }
        bFound = true;
        break;
    }
    if (!bFound)
        return;
    if (m_pStars != nullptr && Tables() != nullptr)
        m_pStars->setString(CTextFormat::Format(Tables()->GetConfigText(TEXT_STARS), {nStars, m_nNeed}));
    if (m_pClaim == nullptr)
        return;
    m_pClaim->setVisible(true);
    // With 20 stars needed, 19 leave the button visible but disabled, while 20 enable it and start
    // the pointer effect.
    const bool bReady = nStars >= m_nNeed;
    m_pClaim->setEnabled(bReady);
    m_pClaim->setHighlighted(bReady);
    if (bReady)
    {
        CUIToolHelper::ShowCtrl(m_pPointer, true);
        PlayPointEffect(m_pPointer);
    }
}

void CFubenRewardUI::PlayPointEffect(engine::Widget* pWidget)
{
    if (pWidget == nullptr)
        return;
    // Half the size puts the effect at the widget's middle: 60 by 40 gives an offset of 30, 20.
    const engine::Size size = pWidget->getContentSize();
    CEffectCombinEvent* pEffect = new CEffectCombinEvent(
        EFFECT_POINTER, pWidget, engine::Vec2(size.width / 2, size.height / 2), 0.0f, 0.0f, false);
    // Played by the stage list, which stops it on hide and on each claim reply.
    CFubenBaseListUI* pList = CUIManager::FindScreen<CFubenBaseListUI>(EUIType_FubenBaseListUI);
    if (pList != nullptr)
        pList->SetStarRewardEffectId(pList->PlayEffectEvent(pEffect));
    else
        PlayEffectEvent(pEffect);
}

// The request carries the current map from the player's data, not m_nChapter, and names no tier.
void CFubenRewardUI::GetReward(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || !GetVisible() || pPlayer == nullptr || pPlayer->GetDynamicData() == nullptr)
        return;
    CBattleSend::SendGetFubenStarReward(pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_MAP));
}
