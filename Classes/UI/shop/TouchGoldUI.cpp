/*
 * Sells gold for rune and lists what the purchases brought. A touch on the use button checks the
 * rune first and the day's limit second, then sends the purchase or opens a matching prompt.
 * RefreshConversionInfo reads the results from CTouchGoldHelper into rows that are built once and
 * reused, and CalculateNum stores the price that the next touch is checked against. Floating texts
 * are played by the effect manager; the screen keeps their ids so that it can withdraw its
 * callbacks when it is destroyed.
 */
#include "UI/shop/TouchGoldUI.h"

#include <string>

#include "engine/ListView.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/AttributeFlyWord.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/RechargePrompt.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "UI/shop/TouchGoldItemInfoUI.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/TouchGoldHelper.h"
#include "social/CommondSend.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/GoldConsumeParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TableDataMgr.h"
#include "tables/ThewBuyParam.h"

namespace
{
const int TAG_USE = 12;
const int TAG_CANCEL = 13;
const int TAG_USES = 6;
const int TAG_PRICE = 9;
const int TAG_GOLD = 10;
const int TAG_LIST = 55;
const int TAG_ANCHOR = 100;
const int TEXT_USES = 250;
const float WORD_RISE = 150.0f;

CTouchGoldHelper* Results()
{
    return Logic() != nullptr ? Logic()->GetTouchGoldHelper() : nullptr;
}

uint8_t Opacity(float fValue)
{
    // Clamped before the cast, because converting a float outside the range of uint8_t is
    // undefined: 300 becomes 255 and -5 becomes 0.
    return static_cast<uint8_t>(fValue < 0.0f ? 0.0f : (fValue > 255.0f ? 255.0f : fValue));
}

void ShowShortage(EDialogPromptType eMode)
{
    if (Screens() == nullptr)
        return;
    Screens()->SetDialogPromptType(eMode);
    Screens()->ShowPanelDirect(EUIType_ThewNoEnoughUI);
}
} // namespace

CTouchGoldUI::CTouchGoldUI()
{
    // The row objects exist from the start but have no root yet; RefreshConversionInfo gives them
    // one from the template.
    for (CTouchGoldItemInfoUI*& pRow : m_arrRow)
        pRow = new CTouchGoldItemInfoUI();
}

CTouchGoldUI::~CTouchGoldUI()
{
    if (CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr)
    {
        // Texts still playing would otherwise call back into a destroyed screen. Finished ones
        // have already left the set through OnFlyWordEnd.
        for (int nId : m_setFlyWord)
            if (CBaseEvent* pEvent = pEvents->FindEvent(nId))
                pEvent->UnRegisterCallBack(this);
    }
    for (CTouchGoldItemInfoUI* pRow : m_arrRow)
    {
        pRow->ReleaseUI();
        pRow->release();
    }
    if (m_pListViewEx != nullptr)
        m_pListViewEx->release();
    if (m_pRowTemplate != nullptr)
        m_pRowTemplate->release();
}

bool CTouchGoldUI::InitUI(engine::Widget* pRoot)
{
    // Created once and retained, because the rows are cloned from it later, when results are first
    // shown.
    if (m_pRowTemplate == nullptr && Screens() != nullptr)
    {
        m_pRowTemplate = Screens()->CreateWidget(EUIType_TouchGoldItemInfoUI);
        if (m_pRowTemplate != nullptr)
            m_pRowTemplate->retain();
    }
    return CUIBase::InitUI(pRoot);
}

bool CTouchGoldUI::DoDataExchange()
{
    BindCtrl(m_pUse, TAG_USE);
    BindCtrl(m_pCancel, TAG_CANCEL);
    BindCtrl(m_pUses, TAG_USES);
    BindCtrl(m_pPriceText, TAG_PRICE);
    BindCtrl(m_pGoldText, TAG_GOLD);
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pAnchor, TAG_ANCHOR);
    if (m_pList != nullptr)
    {
        m_pListViewEx = new CListViewEx();
        m_pListViewEx->PushListView(m_pList, 0, 0, 2, true, true, engine::ScrollView::Direction::VERTICAL);
        m_pListViewEx->AddListenerEvent(this, &CTouchGoldUI::OnTurnPage);
    }
    return true;
}

bool CTouchGoldUI::DoEventAdd()
{
    return AddTouchEvents<CTouchGoldUI>(
        {{m_pUse, &CTouchGoldUI::OnUse}, {m_pCancel, &CTouchGoldUI::OnCancel}});
}

void CTouchGoldUI::OnShowPanel()
{
    CalculateNum();
}

void CTouchGoldUI::OnHidePanel()
{
    ClearResults();
}

void CTouchGoldUI::ClearResults()
{
    // The list and the helper's data are emptied together; with the data left in place, the next
    // RefreshConversionInfo would bring the old rows back.
    if (m_pList != nullptr)
        m_pList->removeAllItems();
    if (Results() != nullptr)
        Results()->ClearTouchGoldData();
}

void CTouchGoldUI::CalculateNum()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || Tables() == nullptr)
        return;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const int nUses = pData->GetSlot(CDynamicData::SLOT_GOLD_BUY);
    if (const CThewBuyParam* pVip = FindRecord<CThewBuyParam>(TABLE_BUY_THEW, pData->GetVipLevel()))
        CUIToolHelper::SetCtrlText(m_pUses, CTextFormat::Format(Tables()->GetConfigText(TEXT_USES),
                                                                {nUses, pVip->GetBuyMoneyNum()}));
    // Rows are keyed by the number of the purchase, so after 3 uses the fourth row gives the
    // price. Without such a row the price, the gold text and m_nPrice keep their former values.
    const CGoldConsumeParam* pNext = FindRecord<CGoldConsumeParam>(TABLE_GOLD_CONSUME, nUses + 1);
    if (pNext == nullptr)
        return;
    m_nPrice = pNext->GetBuyMoney();
    CUIToolHelper::SetCtrlText(m_pPriceText, std::to_string(m_nPrice));
    // The gold is the level's base amount times the purchase's factor, for example 20000 * 3 =
    // 60000. Widening before the multiplication keeps a product such as 50000 * 50000, which
    // exceeds a 32-bit int, exact.
    if (const PlayerLevelParam* pLevel =
            FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pData->GetCurLevel()))
        CUIToolHelper::SetCtrlText(m_pGoldText, std::to_string(static_cast<long long>(pLevel->GetBuyMoney()) *
                                                               pNext->GetBuyMoneyCount()));
}

void CTouchGoldUI::RefreshConversionInfo()
{
    for (CTouchGoldItemInfoUI* pRow : m_arrRow)
        pRow->InitRow(m_pRowTemplate);
    if (m_pList == nullptr)
        return;
    // This only detaches the row roots. Each row holds its own reference, so the same widgets can
    // be added again below.
    m_pList->removeAllItems();
    CTouchGoldHelper* pResults = Results();
    for (int i = 0; i < MAX_ROWS && pResults != nullptr; ++i)
    {
        const CTouchGoldData* pData = pResults->GetTouchGoldData(i);
        CTouchGoldItemInfoUI* pRow = m_arrRow[i];
        // A gap in the results or a row without a root is passed over, and later results are still
        // listed.
        if (pData == nullptr || pRow->GetRootWidget() == nullptr)
            continue;
        pRow->SetData(*pData);
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
        // Keeps the row added last in view.
        m_pList->jumpToBottom();
        CalculateNum();
    }
}

void CTouchGoldUI::PlayFlyWorld(float fDelay, const std::string& strText, const engine::Color3B& color)
{
    // Set before the checks, so the flag changes even when no text can be played.
    m_nWordFlag = 1;
    CEffectMgr* pEffects = Logic() != nullptr ? Logic()->GetEffectMgr() : nullptr;
    if (m_pAnchor == nullptr || pEffects == nullptr)
        return;
    // The text joins the anchor's parent, so the anchor's position can serve as its start without
    // conversion.
    CAttributeFlyWord* pWord = CAttributeFlyWord::Create(m_pAnchor->getParent(), fDelay, strText);
    if (pWord == nullptr)
        return;
    pWord->SetLife(ConfigFloat(EConfig_GoldWordLife));
    const engine::Vec2 ptStart = m_pAnchor->getPosition();
    pWord->SetMove(ptStart, engine::Vec2(ptStart.x, ptStart.y + WORD_RISE),
                   ConfigFloat(EConfig_GoldWordMoveTime), ConfigFloat(EConfig_GoldWordMoveDelay));
    pWord->SetFade(Opacity(ConfigFloat(EConfig_GoldWordStartOpacity)),
                   Opacity(ConfigFloat(EConfig_GoldWordEndOpacity)), ConfigFloat(EConfig_GoldWordFadeTime),
                   ConfigFloat(EConfig_GoldWordFadeDelay));
    pWord->SetColor(color);
    const int nId = pEffects->PlayEffect(pWord);
    // An id of 0 means there is nothing to track; the callback and the stored id always go
    // together, as the destructor relies on the id to find the event.
    if (nId == 0)
        return;
    pWord->RegisterCallBack(this, &CTouchGoldUI::OnFlyWordEnd);
    m_setFlyWord.insert(nId);
}

void CTouchGoldUI::OnFlyWordEnd(int nId)
{
    m_setFlyWord.erase(nId);
}

void CTouchGoldUI::OnUse(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr || Tables() == nullptr)
        return;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const int nVip = pData->GetVipLevel();
    const CThewBuyParam* pVip = FindRecord<CThewBuyParam>(TABLE_BUY_THEW, nVip);
    if (pVip == nullptr)
        return;
    // Rune is tested before the limit, so a player short of rune gets the rune prompt even when
    // the day's purchases are used up.
    if (pData->GetRune() < m_nPrice)
    {
        CRechargePrompt::ShowRuneShort();
        return;
    }
    if (pData->GetSlot(CDynamicData::SLOT_GOLD_BUY) < pVip->GetBuyMoneyNum())
    {
        CCommondSend::TouchGold();
        return;
    }
    // VIP levels count from 0, so with 16 rows level 15 is the top and 15 + 1 >= 16 holds. There
    // is no higher level to point to.
    if (nVip + 1 >= Tables()->GetDataCount(TABLE_BUY_THEW))
    {
        ShowShortage(EDialogPromptType_GoldUsedUpTop);
        return;
    }
    const CThewBuyParam* pNextVip = FindRecord<CThewBuyParam>(TABLE_BUY_THEW, nVip + 1);
    if (pNextVip == nullptr)
        return;
    // The VIP prompt is chosen only if the next level allows more purchases: 5 against 8 leads to
    // it, 5 against 5 to the top-level note.
    ShowShortage(pVip->GetBuyMoneyNum() < pNextVip->GetBuyMoneyNum() ? EDialogPromptType_GoldUsedUpVip
                                                                     : EDialogPromptType_GoldUsedUpTop);
}

void CTouchGoldUI::OnCancel(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    ClearResults();
    HidePanelDirect(EUIType_TouchGoldUI);
}

void CTouchGoldUI::OnTurnPage(enumTurnPage) {}
