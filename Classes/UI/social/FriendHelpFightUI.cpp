/*
 * Lets the player page through helper candidates and pick one, or none, before a fight. Showing
 * the screen clears both recommendation slots, stores the first boss's element in the friend
 * helper and asks for page 1. Each helper row, once drawn, calls OfferRecommend, which weighs its
 * card against that stored element. A touched row arrives through ChooseHelper and the no-helper
 * button through OnNoHelper; both end in OpenConfirm, which picks the confirmation screen by the
 * stage's scene type.
 */
#include "UI/social/FriendHelpFightUI.h"

#include "engine/ListView.h"
#include "engine/Slider.h"
#include "engine/Text.h"

#include "UI/arena/ArenaConfirmUI.h"
#include "UI/framework/UIManager.h"
#include "UI/social/FriendFightAffirmUI.h"
#include "UI/social/FriendListItemUI.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

namespace
{
CFriendHelper* Friends()
{
    return Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
}

// Gives 0 for an id without a card record. OfferRecommend relies on this: it leaves early when the
// counter element is 0, so an unknown card can never match.
int CardElement(int nCardId)
{
    const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    return pCard != nullptr ? pCard->GetAttr() : 0;
}
} // namespace

CFriendHelpFightUI::~CFriendHelpFightUI()
{
    if (m_pListViewEx != nullptr)
        m_pListViewEx->release();
}

bool CFriendHelpFightUI::DoDataExchange()
{
    BindCtrl(m_pPageText, 4111);
    BindCtrl(m_pList, 4497);
    BindCtrl(m_pSlider, 4498);
    BindCtrl(m_pNoHelper, 4662);
    if (m_pList != nullptr)
    {
        // Created with new, so this screen holds a reference that the destructor releases. Without
        // a bound list there is no wrapper, and the destructor's null test covers that case.
        m_pListViewEx = new CListViewEx();
        m_pListViewEx->PushListView(m_pList, 0, 0, 2, true, true, engine::ScrollView::Direction::VERTICAL);
        m_pListViewEx->PushSlider(m_pSlider);
        m_pListViewEx->AddListenerEvent(this, &CFriendHelpFightUI::OnTurnPage);
    }
    return true;
}

bool CFriendHelpFightUI::DoEventAdd()
{
    return AddTouchEvent<CFriendHelpFightUI>(m_pNoHelper, &CFriendHelpFightUI::OnNoHelper);
}

void CFriendHelpFightUI::OnShowPanel()
{
    // Slots left from an earlier stage would block new candidates in OfferRecommend, so they are
    // emptied before new rows are requested.
    ClearRecommend();
    CFriendHelper* pFriends = Friends();
    if (pFriends == nullptr)
        return;
    // Stored before the refresh, because rows compare their card with this stored value and not
    // with the stage table.
    pFriends->SetBossProperty(GetBossProperty());
    pFriends->RefreshFriendHelpFightData(1, pFriends->GetHelpFightNum(), Friend_List_Type_HelpFight);
}

void CFriendHelpFightUI::OnHidePanel()
{
    if (m_pList != nullptr)
        m_pList->removeAllItems();
}

void CFriendHelpFightUI::SetPage(int nPage, int nCount)
{
    m_nPage = nPage;
    m_nPageCount = nCount;
    if (m_pPageText != nullptr)
        m_pPageText->setString(std::to_string(nPage) + "/" + std::to_string(nCount));
}

void CFriendHelpFightUI::SetRecommend(int nSlot, uint64_t uPlayerId)
{
    if (nSlot == 0 || nSlot == 1)
        m_uRecommend[nSlot] = uPlayerId;
}

uint64_t CFriendHelpFightUI::GetRecommend(int nSlot) const
{
    return nSlot == 0 || nSlot == 1 ? m_uRecommend[nSlot] : 0;
}

void CFriendHelpFightUI::ClearRecommend()
{
    m_uRecommend[0] = m_uRecommend[1] = 0;
}

int CFriendHelpFightUI::GetBossProperty() const
{
    CFriendHelper* pFriends = Friends();
    const CFubenBase* pStage =
        pFriends != nullptr ? FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pFriends->GetFuBenId()) : nullptr;
    // The empty test must stay ahead of front(), which is undefined on an empty list.
    if (pStage == nullptr || pStage->GetBossList().empty())
        return 0;
    return CardElement(pStage->GetBossList().front());
}

void CFriendHelpFightUI::OfferRecommend(CFriendListItemUI& row, const CFriendInfo& info)
{
    CFriendHelper* pFriends = Friends();
    const int nCounter =
        CFriendHelper::PropertyOpposite(pFriends != nullptr ? pFriends->GetBossProperty() : 0);
    if (nCounter == 0 || CardElement(info.GetCardId(0)) != nCounter)
        return;
    const int nSlot = info.IsFriend() ? 0 : 1;
    // The first match keeps the slot. If player 7 took slot 0, player 9 is turned away, while
    // player 7 passes again when redrawn and gets the effect back on the new row.
    if (m_uRecommend[nSlot] != 0 && m_uRecommend[nSlot] != info.GetPlayerId())
        return;
    m_uRecommend[nSlot] = info.GetPlayerId();
    row.PlayRecommendEffect();
}

void CFriendHelpFightUI::OpenConfirm(const CFriendInfo* pHelper)
{
    CFriendHelper* pFriends = Friends();
    const CFubenBase* pStage =
        pFriends != nullptr ? FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pFriends->GetFuBenId()) : nullptr;
    if (pStage == nullptr || Screens() == nullptr)
        return;
    // Arena stages have their own confirmation, and the return keeps the ordinary one from opening
    // on top of it.
    if (pStage->GetSceneType() == CPlayer::FUBEN_TYPE_ARENA)
    {
        if (auto* pArena =
                dynamic_cast<CArenaConfirmUI*>(Screens()->CreateGetUI(EUIType_ArenaConfirmUI, true)))
            pArena->ShowBattleQueue(pHelper);
        Screens()->ShowPanel(EUIType_ArenaConfirmUI);
        return;
    }
    Screens()->CreateGetUI(EUIType_FriendFightAffirmUI, true);
    Screens()->ShowPanel(EUIType_FriendFightAffirmUI);
    if (auto* pAffirm = Screens()->FindUI<CFriendFightAffirmUI>(EUIType_FriendFightAffirmUI))
        pAffirm->ShowFriendInfo(pHelper);
}

void CFriendHelpFightUI::ChooseHelper(uint64_t uPlayerId)
{
    CFriendHelper* pFriends = Friends();
    // The id is resolved at the moment of the touch; if the helper is no longer known, nothing
    // opens.
    const CFriendInfo* pHelper = pFriends != nullptr ? pFriends->GetFriendHelpFight(uPlayerId) : nullptr;
    if (pHelper != nullptr)
        OpenConfirm(pHelper);
}

void CFriendHelpFightUI::OnNoHelper(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Friends() == nullptr)
        return;
    Friends()->SetHelpedFightFriend(0);
    OpenConfirm(nullptr);
}

void CFriendHelpFightUI::OnTurnPage(enumTurnPage eTurn)
{
    CFriendHelper* pFriends = Friends();
    if (pFriends == nullptr)
        return;
    // Swiping left goes forward: from page 3 it asks for page 4, and swiping right asks for page
    // 2. m_nPage itself stays as it is until SetPage is called.
    if (eTurn == TurnPage_QuickRight)
        pFriends->RefreshFriendHelpFightData(m_nPage - 1, pFriends->GetHelpFightNum(),
                                             Friend_List_Type_HelpFight);
    else if (eTurn == TurnPage_QuickLeft)
        pFriends->RefreshFriendHelpFightData(m_nPage + 1, pFriends->GetHelpFightNum(),
                                             Friend_List_Type_HelpFight);
}
