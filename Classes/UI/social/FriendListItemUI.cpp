/*
 * Implements one list row that serves the friend, application and fight-helper lists.
 * AddFrindInfoToList builds the widgets on its first call, remembers the list type and player id,
 * and shows the controls that suit the type. The touch handlers work later from those two
 * remembered values, not from the record. In the helper list the row also offers itself to the
 * helper screen, which may answer by calling PlayRecommendEffect on it.
 */
#include "UI/social/FriendListItemUI.h"

#include "UI/framework/UIToolHelper.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/social/FriendHelpFightUI.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"
#include "social/FriendSend.h"
#include "tables/ArenaData.h"
#include "tables/TableArenaData.h"

// Shared by the rows, each of which clones its widgets from it, so it is released through
// ReleaseTemplate and not by a row's destructor.
engine::Layout* CFriendListItemUI::m_pTemplate = nullptr;

namespace
{
const int EFFECT_RECOMMEND = 134;
const int TEXT_LAST_ONLINE = 87;
const int TEXT_DAYS = 89;
const int TEXT_HOURS = 90;
const int TEXT_MINUTES = 91;

std::string ConfigText(int nId)
{
    return Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
}

// Bright and touchable, or dimmed and inert.
void SetActive(engine::Widget* pWidget, bool bActive)
{
    if (pWidget == nullptr)
        return;
    pWidget->setBright(bActive);
    pWidget->setTouchEnabled(bActive);
}

CFriendHelper* Friends()
{
    return Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
}

CFriendSend* Sender()
{
    return GameNet() != nullptr ? GameNet()->GetFriendSend() : nullptr;
}
} // namespace

CFriendListItemUI::~CFriendListItemUI()
{
    // The order matters: the effect is anchored to a widget under the root, and the head sits in a
    // holder there, so both go before the root is released.
    StopRecommendEffect();
    if (m_pHead != nullptr)
    {
        m_pHead->ReleaseUI();
        m_pHead->release();
    }
    if (m_pRoot != nullptr)
        m_pRoot->release();
}

void CFriendListItemUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    // Cleared so that a second call releases nothing and no later row is cloned from a released
    // layout.
    m_pTemplate = nullptr;
}

bool CFriendListItemUI::InitUI()
{
    // A row that is already built keeps its widgets; building again would lose the old root and
    // head without releasing them.
    if (m_pRoot != nullptr)
        return true;
    m_pRoot = CCardUI::CloneTemplate(m_pTemplate, EUIType_FriendListItemUI);
    if (m_pRoot == nullptr)
        return false;
    m_pHead = CCardUI::CreateInHolder(Ctrl(TAG_HEAD), ECardUIType_CardHead);
    // A missing head is reported but does not fail the row, which is why m_pHead is tested before
    // each later use.
    if (m_pHead == nullptr)
        CUIBase::ReportMissingCtrl(TAG_HEAD);
    // All five handlers are attached whatever the list type; AddFrindInfoToList then decides which
    // buttons are visible.
    CUIBase::AddRowTouchEvents<CFriendListItemUI>(m_pRoot, this,
                                                  {{TAG_BUTTON, &CFriendListItemUI::OnButton},
                                                   {TAG_GIVE, &CFriendListItemUI::OnGive},
                                                   {TAG_TAKE, &CFriendListItemUI::OnTake},
                                                   {TAG_AGREE, &CFriendListItemUI::OnAgree},
                                                   {TAG_REFUSE, &CFriendListItemUI::OnRefuse}});
    return true;
}

engine::Widget* CFriendListItemUI::Ctrl(int nTag) const
{
    return m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(nTag) : nullptr;
}

// Uses only the largest unit that fits, rounded down: 200000 seconds give 2 days, 7300 give 2
// hours, and 59 give 0 minutes.
std::string CFriendListItemUI::LastOnlineText(unsigned int uSeconds)
{
    std::string strWhen;
    if (uSeconds / 86400 >= 1)
        strWhen = CTextFormat::Format(ConfigText(TEXT_DAYS), {uSeconds / 86400});
    else if (uSeconds / 3600 >= 1)
        strWhen = CTextFormat::Format(ConfigText(TEXT_HOURS), {uSeconds / 3600});
    else
        strWhen = CTextFormat::Format(ConfigText(TEXT_MINUTES), {uSeconds / 60});
    return ConfigText(TEXT_LAST_ONLINE) + strWhen;
}

void CFriendListItemUI::AddFrindInfoToList(EUIType eOwner, const CFriendInfo& info, Friend_List_Type eType)
{
    if (!InitUI())
        return;
    // The handlers depend on these two values, so they must be renewed whenever the row is given
    // another record.
    m_eType = eType;
    m_uPlayerId = info.GetPlayerId();
    // A reused row may still play the effect of its former player. It has to stop before
    // OfferRecommend, at the end of this method, decides anew.
    StopRecommendEffect();
    // The league icon starts hidden and comes back only in the branch below, so helper rows never
    // show it.
    CUIToolHelper::ShowCtrl(Ctrl(TAG_LEAGUE), false);
    if (info.GetCardId(0) > 0 && m_pHead != nullptr && m_pHead->GetRoot() != nullptr)
        m_pHead->SetCardHeadByFriendInfo(eOwner, info.GetCardId(0), info.GetCardStars(0), "");
    CUIToolHelper::SetCtrlText(Ctrl(TAG_CARD_LEVEL), std::to_string(info.GetCardLevel(0)));
    CUIToolHelper::SetCtrlText(Ctrl(TAG_NAME), info.GetName());
    CUIToolHelper::SetCtrlText(Ctrl(TAG_PLAYER_LEVEL), std::to_string(info.GetLevel()));

    const bool bFriendRow = eType == Friend_List_Type_Friend;
    const bool bApplyRow = eType == Friend_List_Type_Apply;
    CUIToolHelper::ShowCtrl(Ctrl(TAG_GIVE), bFriendRow);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_TAKE), bFriendRow);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_AGREE), bApplyRow);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_REFUSE), bApplyRow);
    if (eType != Friend_List_Type_HelpFight)
    {
        CUIToolHelper::ShowCtrl(Ctrl(TAG_FRIEND_MARK), false);
        CUIToolHelper::ShowCtrl(Ctrl(TAG_STRANGER_MARK), false);
        CUIToolHelper::ShowCtrl(Ctrl(TAG_FRIEND_POINT), false);
        CUIToolHelper::SetCtrlText(Ctrl(TAG_LAST_ONLINE), LastOnlineText(info.GetOfflineSeconds()));
        CUIToolHelper::ShowCtrl(Ctrl(TAG_LAST_ONLINE), true);
        const CArenaData* pArena = FindRecord<CArenaData>(TABLE_ARENA, info.GetLeague());
        const CTableArenaData* pArenas =
            Tables() != nullptr ? dynamic_cast<const CTableArenaData*>(Tables()->GetTable(TABLE_ARENA))
                                : nullptr;
        // League 0, or a league without a record, leaves the icon hidden.
        if (info.GetLeague() > 0 && pArena != nullptr && pArenas != nullptr && Screens() != nullptr)
        {
            Screens()->LoadCtrlTexture(Ctrl(TAG_LEAGUE),
                                       pArenas->GetArenaLeagueTypeIconByType(pArena->GetArenaLevel()));
            CUIToolHelper::ShowCtrl(Ctrl(TAG_LEAGUE), true);
        }
        if (bFriendRow)
        {
            // Giving is possible while nothing has been given yet, and taking only while something
            // is offered; otherwise the button stays visible but dimmed.
            SetActive(Ctrl(TAG_GIVE), info.GetGiven() == 0);
            SetActive(Ctrl(TAG_TAKE), info.GetOffered() != 0);
        }
        // The rest of the method is for helper rows only.
        return;
    }
    CUIToolHelper::ShowCtrl(Ctrl(TAG_LAST_ONLINE), false);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_FRIEND_POINT), true);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_FRIEND_MARK), info.IsFriend());
    CUIToolHelper::ShowCtrl(Ctrl(TAG_STRANGER_MARK), !info.IsFriend());
    CFriendHelper* pFriends = Friends();
    std::string strPoints;
    // A friend who has already helped today is worth no more points, so "0" is shown. For a
    // stranger that count is not looked at, and the amount comes from the friend helper.
    if (info.IsFriend() && info.GetHelpedToday() != 0)
        strPoints = "0";
    else if (pFriends != nullptr)
        strPoints = pFriends->GetCanGetFriendPoint(info.IsFriend());
    CUIToolHelper::SetCtrlText(Ctrl(TAG_FRIEND_POINT), strPoints);
    // Done last, after the old effect was stopped, because the helper screen may start a new one
    // on this row during the call. Without that screen the row is simply not marked.
    if (CFriendHelpFightUI* pList = CUIManager::FindScreen<CFriendHelpFightUI>(EUIType_FriendHelpFightUI))
        pList->OfferRecommend(*this, info);
}

void CFriendListItemUI::PlayRecommendEffect()
{
    // Only one effect id is kept, so a running effect has to end first; overwriting its id would
    // leave no way to stop it.
    StopRecommendEffect();
    // Set even when the anchor or the effect manager is missing, so the flag tells that the row
    // was recommended, not that an effect is playing.
    m_bRecommended = true;
    engine::Widget* pAnchor = Ctrl(TAG_RECOMMEND);
    CEffectMgr* pEffects = Logic() != nullptr ? Logic()->GetEffectMgr() : nullptr;
    if (pAnchor == nullptr || pEffects == nullptr)
        return;
    m_nEffectId = pEffects->PlayEffect(
        new CEffectCombinEvent(EFFECT_RECOMMEND, pAnchor, engine::Vec2(0.0f, 0.0f), 0.0f, 0.0f, false));
}

void CFriendListItemUI::StopRecommendEffect()
{
    m_bRecommended = false;
    // An id of 0 stands for no running effect, which makes repeated calls harmless.
    if (m_nEffectId == 0)
        return;
    if (CEffectMgr* pEffects = Logic() != nullptr ? Logic()->GetEffectMgr() : nullptr)
        pEffects->StopEffect(m_nEffectId);
    m_nEffectId = 0;
}

void CFriendListItemUI::OnButton(engine::Ref*, engine::TouchEventType eType)
{
    if (!CUIBase::IsTouchEnded(eType))
        return;
    CFriendHelper* pFriends = Friends();
    if (pFriends == nullptr)
        return;
    if (m_eType == Friend_List_Type_Friend)
    {
        // The friend must still be in the store when the touch comes. The touch only sends a
        // request for the correct rates; no screen is opened here.
        if (pFriends->GetFriendInfo(m_uPlayerId) != nullptr && Sender() != nullptr)
            Sender()->SendFriendAnswerCorrectRate(m_uPlayerId);
    }
    else if (m_eType == Friend_List_Type_HelpFight)
    {
        // The helper screen resolves the id and opens the confirmation. Application rows match
        // neither branch, so touching their main button does nothing.
        if (CFriendHelpFightUI* pList = Screens() != nullptr
                                            ? Screens()->FindUI<CFriendHelpFightUI>(EUIType_FriendHelpFightUI)
                                            : nullptr)
            pList->ChooseHelper(m_uPlayerId);
    }
}

void CFriendListItemUI::OnGive(engine::Ref*, engine::TouchEventType eType)
{
    if (CUIBase::IsTouchEnded(eType) && Friends() != nullptr)
        Friends()->GiveFriendThew(m_uPlayerId);
}

void CFriendListItemUI::OnTake(engine::Ref*, engine::TouchEventType eType)
{
    if (CUIBase::IsTouchEnded(eType) && Friends() != nullptr)
        Friends()->TakeFriendThew(m_uPlayerId);
}

void CFriendListItemUI::OnAgree(engine::Ref*, engine::TouchEventType eType)
{
    if (!CUIBase::IsTouchEnded(eType) || Friends() == nullptr || Sender() == nullptr)
        return;
    // The id is also left with the friend helper. Unlike OnRefuse, this handler neither removes
    // the application nor refreshes the list.
    Sender()->SendAgreeAddFriend(m_uPlayerId);
    Friends()->SetDeleteFriendApplyDBId(m_uPlayerId);
}

void CFriendListItemUI::OnRefuse(engine::Ref*, engine::TouchEventType eType)
{
    if (!CUIBase::IsTouchEnded(eType) || Friends() == nullptr || Sender() == nullptr)
        return;
    // Copied to a local so that the calls below do not depend on this row's members once the list
    // starts to change.
    const uint64_t uPlayerId = m_uPlayerId;
    Sender()->SendRefuseAddFriend(uPlayerId);
    Friends()->SetDeleteFriendApplyDBId(uPlayerId);
    // Removed before the refresh, so that page 1 is requested from a store that no longer holds
    // this application.
    Friends()->RemoveFriendApply(uPlayerId);
    Friends()->RefreshFriendListData(1, Friend_List_Type_Apply);
}
