#pragma once

#include <string>

#include "engine/Vec2.h"

#include "UI/framework/UIBase.h"

class CCardUI;

// The other participants' answers during an arena fight (screen type 110): per question a
// card head per answering participant with a right or wrong mark, sliding in one after
// another, and a banner for each participant who finished the round.
class CArenaParticipantAnswerUI : public CUIBase
{
public:
    static constexpr int SLOT_COUNT = 9;

    CArenaParticipantAnswerUI() = default;
    ~CArenaParticipantAnswerUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // Every slot out of sight on the right, hidden, and no banner.
    void ResetUIData();
    void SetSlideCount(int nCount) { m_nSlideCount = nCount; }
    int GetSlideCount() const { return m_nSlideCount; }
    // Slides the answer in at display position 0 to 8, after 3.0 + 0.5 per position seconds.
    void ShowAnswerInfoEffect(int nPos, int nCardId, bool bRight, float fTime);
    // Every slot slides out to the left.
    void PlayAnswerInfoHideEffect();
    // One banner: in, 2 s shown, out; then the next one.
    void ShowPassedEffect(const std::string& strName, int nCardId);
    void ShowPassedBackGroundEffect();
    void RemovePassedEffect();

    int GetSlotEffectId(int nSlot) const { return m_nSlotEffect[nSlot]; }
    int GetBannerEffectId() const { return m_nBannerEffect; }
    int GetBackGroundEffectId() const { return m_nBackGroundEffect; }

private:
    struct SSlot
    {
        engine::Widget* pPanel = nullptr;
        engine::Widget* pHead = nullptr;
        engine::Widget* pResult = nullptr;
        engine::Widget* pRight = nullptr;
        engine::Widget* pWrong = nullptr;
        CCardUI* pCard = nullptr;
        engine::Vec2 ptLayout;
    };

    // End of a slide-in, by the move's id.
    void ShowAnswerInfo(int nId);
    void OnSlotMoveEnd(int nId);
    void OnBannerStart(int nId);
    void OnBannerIn(int nId);
    void OnBannerOut(int nId);
    void OnPassedTouch(engine::Ref* pSender, engine::TouchEventType eType);
    void StopBanner();
    static float DesignWidth();
    static void ShowHead(CCardUI* pCard, int nCardId);

    SSlot m_slot[SLOT_COUNT];
    int m_nSlotEffect[SLOT_COUNT] = {};
    engine::Widget* m_pPassedPanel = nullptr;
    engine::Widget* m_pBanner = nullptr;
    engine::Widget* m_pBannerText = nullptr;
    engine::Widget* m_pBannerHead = nullptr;
    engine::Widget* m_pBackdrop = nullptr;
    CCardUI* m_pBannerCard = nullptr;
    engine::Vec2 m_ptBanner;
    int m_nSlideCount = 0;
    int m_nBannerEffect = 0;
    int m_nBackGroundEffect = 0;
};
