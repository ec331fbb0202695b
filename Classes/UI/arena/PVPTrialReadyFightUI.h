#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class LoadingBar;
class Text;
}

class CCardUI;

// The crusade ready screen (screen type 155): the viewed or challenged check point's
// opponent with the health left on each of its five cards and its correct rates, the
// player's crusade line-up (saved line-up 13) with the health each card carries, and the
// confirm that starts the fight when the point is the current one. It keeps no state and
// draws itself from CTrialCom on every show; the line-up pickers return to it.
class CPVPTrialReadyFightUI : public CUIBase
{
public:
    static constexpr int CARD_COUNT = 5;
    static constexpr int RATE_CLASSES = 6; // the layout has rates of question classes 1 to 6

    CPVPTrialReadyFightUI() = default;
    ~CPVPTrialReadyFightUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    CCardUI* GetOpponentHead(int i) const { return i >= 0 && i < CARD_COUNT ? m_pOpponentHead[i] : nullptr; }
    CCardUI* GetOwnHead(int i) const { return i >= 0 && i < CARD_COUNT ? m_pOwnHead[i] : nullptr; }

private:
    void ResetUI();
    void ShowOpponent();
    void ShowOwnCards();
    // Rates of question classes 1 to 6 into the bars and texts; classes without widgets are
    // skipped.
    static void ShowRates(engine::LoadingBar* const* pBars, engine::Text* const* pTexts, const int* pRates);

    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void OnConfirm(engine::Ref* pSender, engine::TouchEventType eType);
    void OnOwnSlot(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pConfirm = nullptr;
    engine::Text* m_pProgress = nullptr;
    engine::Text* m_pOpponentName = nullptr;
    engine::Text* m_pOpponentLevel = nullptr;
    engine::Text* m_pOwnName = nullptr;
    engine::Text* m_pOwnStrength = nullptr;
    engine::Text* m_pOwnLevel = nullptr;
    engine::Widget* m_pOpponentAnchor[CARD_COUNT] = {};
    engine::Widget* m_pOpponentDefeated[CARD_COUNT] = {};
    engine::LoadingBar* m_pOpponentBar[CARD_COUNT] = {};
    engine::Widget* m_pOwnSlot[CARD_COUNT] = {};
    engine::Widget* m_pOwnFallen[CARD_COUNT] = {};
    engine::LoadingBar* m_pOwnBar[CARD_COUNT] = {};
    engine::Widget* m_pEmptyMark[CARD_COUNT] = {};
    engine::LoadingBar* m_pOpponentRateBar[RATE_CLASSES] = {};
    engine::Text* m_pOpponentRateText[RATE_CLASSES] = {};
    engine::LoadingBar* m_pOwnRateBar[RATE_CLASSES] = {};
    engine::Text* m_pOwnRateText[RATE_CLASSES] = {};
    CCardUI* m_pOpponentHead[CARD_COUNT] = {};
    CCardUI* m_pOwnHead[CARD_COUNT] = {};
};
