/*
 * Shows the player's best and current PvP rank with the matching reward, above a fixed list of
 * rewards for the top ranks. The list is built while the controls are bound, and OnShowPanel
 * refreshes the player's part at each opening. Both parts get their table rows through FindReward.
 * The ranks held by the player count from 0 and the table's ranks from 1, so SetMyTopRank and
 * SetRank add one.
 */
#include "UI/arena/PVPRuleUI.h"

#include "engine/ListView.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "Support/Utility.h"
#include "UI/arena/PVPRewardListUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/PVPCom.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"
#include "tables/RankRewardData.h"
#include "tables/TableRankReward.h"

namespace
{
const int TAG_CLOSE = 380;
const int TAG_REWARD_LIST = 688;
const int TAG_CONTAINER = 383;
const int TAG_CUR_RANK = 385;
const int TAG_AMOUNT[] = {396, 397};
const int TAG_HIDDEN[] = {399, 401, 403};
const int TAG_TOP_RANK = 405;
const int TAG_ICON[CPVPRuleUI::ICON_COUNT] = {386, 398, 400, 402};
const int TEXT_CUR_RANK = 210;
// The PvP rankings' rows: ranking type and prize type 6.
const int RANK_KIND_PVP = 6;

std::string Picture(EConfigType eRow)
{
    return Logic() != nullptr && Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetString(eRow)
                                                                    : std::string();
}
} // namespace

CPVPRuleUI::~CPVPRuleUI()
{
    // The list holds the root widgets of the rows, so it is emptied before the row objects are
    // released.
    if (m_pRewardList != nullptr)
        m_pRewardList->removeAllItems();
    for (CPVPRewardListUI* pRow : m_vRewards)
        pRow->release();
}

const CRankRewardData* CPVPRuleUI::FindReward(int nRank, int nScale)
{
    const CTableRankReward* pTable =
        Tables() != nullptr ? dynamic_cast<const CTableRankReward*>(Tables()->GetTable(TABLE_RANK_REWARD))
                            : nullptr;
    if (pTable == nullptr)
        return nullptr;
    // The same constant is passed twice, first as the ranking type and last as the prize type.
    const int nId = pTable->GetRewardId(RANK_KIND_PVP, nRank, nScale, RANK_KIND_PVP);
    // Id 0 stands for no matching reward.
    return nId != 0 ? FindRecord<CRankRewardData>(TABLE_RANK_REWARD, nId) : nullptr;
}

bool CPVPRuleUI::DoDataExchange()
{
    BindCtrl(m_pCloseBtn, TAG_CLOSE);
    BindCtrl(m_pRewardList, TAG_REWARD_LIST);
    BindCtrl(m_pContainer, TAG_CONTAINER);
    BindCtrl(m_pCurRank, m_pContainer, TAG_CUR_RANK);
    for (int i = 0; i < 2; ++i)
        BindCtrl(m_pAmount[i], m_pContainer, TAG_AMOUNT[i]);
    for (int i = 0; i < 3; ++i)
        BindCtrl(m_pHidden[i], m_pContainer, TAG_HIDDEN[i]);
    BindCtrl(m_pTopRank, m_pContainer, TAG_TOP_RANK);
    for (int i = 0; i < ICON_COUNT; ++i)
        BindCtrl(m_pIcon[i], m_pContainer, TAG_ICON[i]);
    // Binding again must not append the same ranks a second time.
    if (m_vRewards.empty())
        CreateReward();
    return true;
}

bool CPVPRuleUI::DoEventAdd()
{
    return AddTouchEvent<CPVPRuleUI>(m_pCloseBtn, &CPVPRuleUI::OnClickClose);
}

void CPVPRuleUI::CreateReward()
{
    if (m_pRewardList == nullptr)
        return;
    for (int nRank = 1; nRank <= REWARD_RANKS; ++nRank)
    {
        // List rows pass the rank itself as the scale, so rank 3 is looked up with scale 3.
        // SetRank uses the scales 0 and 1 instead.
        const CRankRewardData* pReward = FindReward(nRank, nRank);
        if (pReward == nullptr)
            continue;
        CPVPRewardListUI* pRow = new CPVPRewardListUI();
        // A row that cannot be set up ends the whole build. Rows added before it stay in the list,
        // while a rank without a reward is merely skipped.
        if (!pRow->Init())
        {
            pRow->release();
            return;
        }
        pRow->ResetUI();
        pRow->SetRune(pReward->GetPrize3());
        pRow->SetMoney(pReward->GetArenaMoney());
        pRow->SetRewardIcon(0, Picture(EConfig_IconRune));
        pRow->SetRewardIcon(1, Picture(EConfig_IconPvpCoin));
        pRow->SetRank(nRank);
        m_vRewards.push_back(pRow);
        // The list gets the root widget and m_vRewards keeps the row object, which the destructor
        // releases.
        m_pRewardList->pushBackCustomItem(pRow->GetRootWidget());
    }
}

void CPVPRuleUI::OnShowPanel()
{
    // The icons are cleared before the player is looked up, so no old picture remains if there is
    // no PvP data or no reward for the rank.
    for (engine::Widget* pIcon : m_pIcon)
    {
        CUIToolHelper::ShowCtrl(pIcon, false);
        if (pIcon != nullptr && Screens() != nullptr)
            Screens()->LoadCtrlEmptyTexture(pIcon);
    }
    if (m_pRewardList != nullptr)
        m_pRewardList->jumpToTop();
    const CPVPCom* pPvp = ThePlayer() != nullptr ? ThePlayer()->GetPVPCom() : nullptr;
    if (pPvp == nullptr)
        return;
    SetMyTopRank(pPvp->GetTopRank());
    SetRank(pPvp->GetMyRank());
}

void CPVPRuleUI::SetMyTopRank(int nTopRank)
{
    CUIToolHelper::SetCtrlText(m_pTopRank, std::to_string(static_cast<long long>(nTopRank) + 1));
}

void CPVPRuleUI::SetRank(int nMyRank)
{
    // The stored rank 0 becomes 1. The 64-bit sum is brought back into int range, so the largest
    // stored rank does not wrap to a negative one.
    const int nRank = ClampToInt(static_cast<long long>(nMyRank) + 1);
    // Scale 0 finds the row whose top and behind values bound the rank range in the text. Without
    // such a row the line keeps its former text.
    if (const CRankRewardData* pRange = FindReward(nRank, 0))
        CUIToolHelper::SetCtrlText(
            m_pCurRank, CTextFormat::Format(UIText(TEXT_CUR_RANK), {nRank, TruncToInt(pRange->GetTop()),
                                                                    TruncToInt(pRange->GetBehind())}));
    // Scale 1 finds the row with the amounts. Without one the amounts stay as they were and the
    // icons remain hidden after OnShowPanel.
    if (const CRankRewardData* pReward = FindReward(nRank, 1))
        SetRankReward(*pReward);
}

void CPVPRuleUI::SetRankReward(const CRankRewardData& reward)
{
    CUIToolHelper::SetCtrlText(m_pAmount[0], std::to_string(reward.GetPrize3()));
    CUIToolHelper::SetCtrlText(m_pAmount[1], std::to_string(reward.GetArenaMoney()));
    SetRewardIcon(0, Picture(EConfig_IconRune));
    SetRewardIcon(1, Picture(EConfig_IconPvpCoin));
    // The page fills two amounts, so the three further controls are hidden.
    for (engine::Widget* pHidden : m_pHidden)
        CUIToolHelper::ShowCtrl(pHidden, false);
}

void CPVPRuleUI::SetRewardIcon(int nIndex, const std::string& strPicture)
{
    CPVPRewardListUI::ShowIcon(nIndex >= 0 && nIndex < ICON_COUNT ? m_pIcon[nIndex] : nullptr, strPicture);
}

void CPVPRuleUI::OnClickClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_PVPRuleUI);
}
