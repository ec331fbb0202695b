#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class LoadingBar;
class Text;
}

class CCardUI;

// The PvP challenge confirmation (screen type 143): the attack line-up (saved line-up 14)
// against the challenged opponent's line-up, with both sides' levels, fight values and
// correct rates; from it the player edits line-up 14 or starts the fight.
class CPVPFightConfirUI : public CUIBase
{
public:
    static constexpr int CARD_COUNT = 5;
    static constexpr int RATE_CLASSES = 9;

    CPVPFightConfirUI() = default;
    ~CPVPFightConfirUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void ShowDefendQueue();
    void ShowChallengeQueue();
    void SetOpponetCorrectRate();
    void SetMyselfCorrectRate();
    void SetMyselfLevelValue();
    void SetOpponentLevelValue();

    // A card slot touched on the PvP line-up screens: the saved line-up becomes the line-up
    // in use and the leader picker (slot 0) or the member picker opens over it, hiding the
    // owner; members of an empty line-up give prompt 44 instead.
    static void EditLineUp(int nQueue, int nSlot, EUIType eOwner);
    // A head widget centred on its placeholder, one depth above it, beside it in its parent.
    static CCardUI* CreateHeadOn(engine::Widget* pPlaceholder);

private:
    void OnClickCloseBtn(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickChallengeBtn(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClickCard(engine::Ref* pSender, engine::TouchEventType eType);
    static void SetRate(engine::LoadingBar* pBar, engine::Text* pText, int nRate);

    engine::Widget* m_pCloseBtn = nullptr;
    engine::Widget* m_pChallengeBtn = nullptr;
    engine::Text* m_pMyName = nullptr;
    engine::Text* m_pMyFight = nullptr;
    engine::Text* m_pOtherName = nullptr;
    engine::Text* m_pOtherFight = nullptr;
    engine::Text* m_pMyLevel = nullptr;
    engine::Text* m_pOtherLevel = nullptr;
    engine::Widget* m_pMySlot[CARD_COUNT] = {};
    engine::Widget* m_pOtherSlot[CARD_COUNT] = {};
    engine::Widget* m_pEmptyMark[CARD_COUNT] = {};
    CCardUI* m_pMyHead[CARD_COUNT] = {};
    CCardUI* m_pOtherHead[CARD_COUNT] = {};
    engine::LoadingBar* m_pOtherRateBar[RATE_CLASSES] = {};
    engine::Text* m_pOtherRateText[RATE_CLASSES] = {};
    engine::LoadingBar* m_pMyRateBar[RATE_CLASSES] = {};
    engine::Text* m_pMyRateText[RATE_CLASSES] = {};
};
