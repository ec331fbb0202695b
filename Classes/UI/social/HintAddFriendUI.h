#pragma once

#include "UI/framework/UIBase.h"
#include "social/FriendHelper.h"

namespace engine
{
class Text;
}

class CCardWholeBodyUI;

// The hint after a helped fight (screen type 67): the helper's card and name, the friend
// points the fight earned, and add-friend, cancel or OK to leave it.
class CHintAddFriendUI : public CUIBase
{
public:
    CHintAddFriendUI() = default;
    ~CHintAddFriendUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // Fills the hint for the helper; only for a helper card of the card table.
    void HelpFightFriendInfo(const CFriendInfo& info, HintAddFriendType eType, unsigned int uPoints);

private:
    void OnAdd(engine::Ref* pSender, engine::TouchEventType eType);
    void OnLeave(engine::Ref* pSender, engine::TouchEventType eType);
    // "Fight_Finish" with the stage of a won fight, -1 after a lost one.
    static void CallFightFinish(int nStage);

    engine::Widget* m_pCardPanel = nullptr;
    CCardWholeBodyUI* m_pCard = nullptr;
    engine::Text* m_pPoints = nullptr;
    engine::Text* m_pCardName = nullptr;
    engine::Text* m_pHelperName = nullptr;
    engine::Text* m_pOwnPoints = nullptr;
    engine::Text* m_pCardLevel = nullptr;
    engine::Widget* m_pAdd = nullptr;
    engine::Widget* m_pCancel = nullptr;
    engine::Widget* m_pOk = nullptr;
    engine::Widget* m_pFriendText = nullptr;
    engine::Widget* m_pStrangerText = nullptr;
    engine::Widget* m_pStrangerText2 = nullptr;
};
