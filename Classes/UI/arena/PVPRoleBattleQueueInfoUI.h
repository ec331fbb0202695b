#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

class CCardUI;
struct _SDynamicNetPackage;

// Another player's PvP defence line-up (screen type 148) with rank, fight power and name, as
// reply 30211 delivers them.
class CPVPRoleBattleQueueInfoUI : public CUIBase
{
public:
    static constexpr int CARD_COUNT = 5;

    // What reply 30211 carries.
    struct SQueueInfo
    {
        int nCardId[CARD_COUNT] = {};
        int nStar[CARD_COUNT] = {};
        int nRank = 0;
        int nFight = 0;
        std::string strName = " ";
    };

    CPVPRoleBattleQueueInfoUI() = default;
    ~CPVPRoleBattleQueueInfoUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // Reads the reply's body (an empty one shows the reset view) and shows it; false, with
    // nothing shown, for a body that ends early.
    bool RefreshData(_SDynamicNetPackage& pack);
    static bool ReadData(_SDynamicNetPackage& pack, SQueueInfo& info);

private:
    void ShowInfo(const SQueueInfo& info);
    void OnCloseRoleInfoBtn(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Text* m_pName = nullptr;
    engine::Text* m_pRank = nullptr;
    engine::Text* m_pFight = nullptr;
    engine::Widget* m_pCloseBtn = nullptr;
    engine::Widget* m_pSlot[CARD_COUNT] = {};
    CCardUI* m_pHead[CARD_COUNT] = {};
};
