#pragma once

#include "UI/cards/CardTabListUI.h"

// The two line-up pickers (leader, members): the card list of their kind under the element
// tabs, a confirm button that writes the choice into the line-up and a back button to the
// screen that opened the line-up editing.
class CSetBattlePickUI : public CCardTabListUI
{
public:
    static constexpr int TAG_CONFIRM = 10;
    static constexpr int TAG_BACK = 11;
    static constexpr int CRUSADE_QUEUE = 13;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    // Opens on "all"; the crusade tip shows only while the crusade line-up is in use.
    void OnShowPanel() override;
    void OnHidePanel() override;

    void OnConfirm(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* GetCrusadeTip() const { return m_pCrusadeTip; }

protected:
    CSetBattlePickUI(int nListKind, int nSliderTag, int nTipTag);

    void OnTab(int nFilter) override;
    // Writes the choice; true when written.
    virtual bool ApplyChoice() = 0;

private:
    int m_nListKind;
    int m_nTipTag;
    engine::Widget* m_pConfirm = nullptr;
    engine::Widget* m_pBack = nullptr;
    engine::Widget* m_pCrusadeTip = nullptr;
};
