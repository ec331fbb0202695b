#pragma once

#include "UI/framework/UIBase.h"

class CCardData;
class CCardParam;
class CCardWholeBodyUI;
class CMsgParam;

namespace engine
{
class Button;
class Layout;
class Text;
}

// The advance result (screen type 103): the card before and after side by side, each with
// its whole body, name, combat value and first two values without equipment, and the skills
// the new form brings. Filled while the advance reply is applied ("AdvanceSuc_SetLeftCard"
// before the rules change the card, "AdvanceSuc_SetRightCard" after) and shown by the card
// detail's advance staging; the close button hides it.
class CAdvanceSucUI : public CUIBase
{
public:
    static const int TAG_BACK_NONE = 8;
    static const int TAG_BACK_ONE = 266;
    static const int TAG_BACK_TWO = 267;
    static const int TAG_CLOSE = 29;
    static const int TAG_LEFT_NAME = 232;
    static const int TAG_RIGHT_NAME = 10;
    static const int TAG_LEFT_BODY = 183;
    static const int TAG_RIGHT_BODY = 9;
    static const int TAG_LEFT_VALUES[3];  // combat value, first value, second value
    static const int TAG_RIGHT_VALUES[3]; // the same on the right
    static const int TAG_PANELS[2];
    static const int TAG_PANEL_CTRLS[2][4]; // active label, perfect label, skill name, tips
    static const int SIDES = 2;

    CAdvanceSucUI() = default;
    ~CAdvanceSucUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void FrameOnMove(float dt) override { (void)dt; }
    void OnShowPanel() override {}
    void OnHidePanel() override {}

    // Chooses the background and skill panels for the advance of the card (its id before
    // the advance).
    virtual void ChangeBackground(int nCardId);
    void SetLeftCard(CMsgParam& param);
    void SetRightCard(CMsgParam& param);

    int GetCardItemID() const { return m_nCardItemID; }
    CCardWholeBodyUI* GetBody(int nSide) const;

private:
    void ClearData();
    void SetData(int nCardId);
    void FillSide(int nSide);
    // Panel one or two shows the skill; its labels say which kind it is.
    void ShowSkillPanel(int nPanel, int nSkillId, bool bPerfect);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);

    int m_nCardItemID = 0;
    const CCardParam* m_pParam = nullptr;
    const CCardData* m_pCard = nullptr;
    CCardWholeBodyUI* m_pBodies[SIDES] = {};

    engine::Widget* m_pBacks[3] = {};
    engine::Button* m_pClose = nullptr;
    engine::Text* m_pNames[SIDES] = {};
    engine::Layout* m_pHolders[SIDES] = {};
    engine::Text* m_pValues[SIDES][3] = {};
    engine::Widget* m_pPanels[2] = {};
    engine::Widget* m_pPanelCtrls[2][4] = {};
    engine::Widget* m_pUnused[3] = {};
};
