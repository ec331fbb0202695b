#pragma once

#include <string>
#include <vector>

#include "UI/framework/UIBase.h"

namespace engine
{
class ListView;
class Text;
}

class CPVPRewardListUI;
class CRankRewardData;

// The PvP rules page (screen type 149): the best rank, the reward of the current rank and
// the rewards of ranks 1 to 10, built once with the screen.
class CPVPRuleUI : public CUIBase
{
public:
    static constexpr int ICON_COUNT = 4;
    static constexpr int REWARD_RANKS = 10;

    CPVPRuleUI() = default;
    ~CPVPRuleUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void SetMyTopRank(int nTopRank);
    // The current-rank line and the reward amounts of the player's rank.
    void SetRank(int nMyRank);
    void SetRankReward(const CRankRewardData& reward);
    void SetRewardIcon(int nIndex, const std::string& strPicture);
    // One reward row per rank 1 to 10 that has a reward row.
    void CreateReward();

    int GetRewardRowCount() const { return static_cast<int>(m_vRewards.size()); }

    // The reward row of a PvP rank (1-based) at a scale; null without one.
    static const CRankRewardData* FindReward(int nRank, int nScale);

private:
    void OnClickClose(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pCloseBtn = nullptr;
    engine::ListView* m_pRewardList = nullptr;
    engine::Widget* m_pContainer = nullptr;
    engine::Text* m_pCurRank = nullptr;
    engine::Text* m_pAmount[2] = {};
    engine::Widget* m_pHidden[3] = {};
    engine::Text* m_pTopRank = nullptr;
    engine::Widget* m_pIcon[ICON_COUNT] = {};
    std::vector<CPVPRewardListUI*> m_vRewards;
};
