#pragma once

#include <string>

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

// The star-raise result (screen type 104): the card before and after side by side, each with
// its whole body, stars, combat value and growth per level, and two lines with the life and
// attack the card gained on its own (equipment left out). Filled while the star-raise reply is
// applied ("StrengthSuc_SetLeftCard" before the star is added, "StrengthSuc_SetRightCard"
// after); closing it refreshes the card detail screen.
class CStrengthSucUI : public CUIBase
{
public:
    static const int SIDES = 2;
    static const int STARS = 5;
    static const int TAG_CLOSE = 29;
    static const int TAG_NAME = 10;
    static const int TAG_HOLDERS[SIDES];
    static const int TAG_COMBAT[SIDES];
    static const int TAG_HP_GROWTH[SIDES];
    static const int TAG_ATK_GROWTH[SIDES];
    static const int TAG_HP_GAIN = 246;
    static const int TAG_ATK_GAIN = 247;
    static const int TAG_STARS[SIDES][STARS];
    static const int TEXT_HP_GAIN = 221;
    static const int TEXT_ATK_GAIN = 222;

    CStrengthSucUI() = default;
    ~CStrengthSucUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void FrameOnMove(float dt) override { (void)dt; }
    void OnShowPanel() override {}
    void OnHidePanel() override {}

    void SetLeftCard(CMsgParam& param);
    void SetRightCard(CMsgParam& param);
    // Kept for the layout's sake; shows nothing.
    void RefAttValue() {}

    CCardWholeBodyUI* GetBody(int nSide) const;
    int GetCardId() const { return m_nCardId; }

private:
    void SetData(int nCardId);
    // Name, whole body, combat value, stars and growth of one side.
    bool FillSide(int nSide);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);

    // The record and card of the last side filled; the id outlives a table reload.
    const CCardParam* m_pParam = nullptr;
    int m_nCardId = 0;
    const CCardData* m_pCard = nullptr;
    CCardWholeBodyUI* m_pBodies[SIDES] = {};
    std::string m_strBeforeHp;
    std::string m_strBeforeAtk;

    engine::Button* m_pClose = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Layout* m_pHolders[SIDES] = {};
    engine::Text* m_pCombat[SIDES] = {};
    engine::Text* m_pHpGrowth[SIDES] = {};
    engine::Text* m_pAtkGrowth[SIDES] = {};
    engine::Text* m_pHpGain = nullptr;
    engine::Text* m_pAtkGain = nullptr;
    engine::Widget* m_pStars[SIDES][STARS] = {};
    engine::Widget* m_pUnused[3] = {};
};
