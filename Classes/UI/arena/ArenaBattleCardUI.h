#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

class CCardUI;

// An arena participant's line-up (screen type 91): five card heads with their levels. A
// resident screen, shown over the race screens.
class CArenaBattleCardUI : public CUIBase
{
public:
    static constexpr int CARD_COUNT = 5;

    CArenaBattleCardUI() = default;
    ~CArenaBattleCardUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // The participant index to show, -1 when hidden.
    void SetIndex(int nIndex) { m_nIndex = nIndex; }
    int GetIndex() const { return m_nIndex; }

    // A race row's line-up button: the participant's cards when they are known, else asks the
    // server for them (the reply shows them). Nothing outside 0 to 9.
    static void ShowParticipant(int nIndex);

private:
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pHolder[CARD_COUNT] = {};
    engine::Widget* m_pFrame[CARD_COUNT] = {};
    engine::Text* m_pLevel[CARD_COUNT] = {};
    CCardUI* m_pCard[CARD_COUNT] = {};
    int m_nIndex = -1;
};
