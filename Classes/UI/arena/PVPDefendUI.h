#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

class CCardUI;

// The PvP defence line-up (screen type 142): saved line-up 11 with its fight value and the
// leader's skill; a card slot opens the line-up pickers.
class CPVPDefendUI : public CUIBase
{
public:
    static constexpr int CARD_COUNT = 5;

    CPVPDefendUI() = default;
    ~CPVPDefendUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void ShowDefendQueue();
    void CalcFight();
    // The name of the card's first skill's presentation; a missing card or skill record
    // leaves the text as it was, a missing presentation empties it.
    void SetLeadSkill(int nCardId);

private:
    void OnClickCloseBtn(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickCard(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pContainer = nullptr;
    engine::Widget* m_pCloseBtn = nullptr;
    engine::Text* m_pFight = nullptr;
    engine::Text* m_pLeadSkill = nullptr;
    engine::Widget* m_pSlot[CARD_COUNT] = {};
    CCardUI* m_pHead[CARD_COUNT] = {};
};
