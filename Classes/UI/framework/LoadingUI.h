#pragma once

#include "UI/framework/UIBase.h"

// The wait panel (screen type 59): covers the screen while a request sent with the
// show-wait flag waits for its reply. Its animation shows only after 2 s; after 18 s
// without a reply the panel gives way to the load-fail panel (83). Hiding it (every handled
// reply does) also hides the load-fail panel.
class CLoadingUI : public CUIBase
{
public:
    static constexpr float SHOW_EFFECT_DELAY = 2.0f;
    static constexpr float FAIL_TIME = 18.0f;
    // The effect combination of the wait animation.
    static constexpr int WAIT_EFFECT_ID = 117;

    enum EShowState
    {
        SHOW_IDLE = 0,
        SHOW_WAITING = 1,
        SHOW_EFFECT = 2,
    };

    CLoadingUI() = default;

    bool InitUI(engine::Widget* pRoot) override;
    void OnShowPanel() override;
    void OnHidePanel() override;
    void FrameOnMove(float dt) override;
    bool ReleaseUI() override;

    void ShowLoadingUI();
    void HideLoadingUI();
    void StopEffect();
    void StartTime();
    void EndTime();
    void SetEffectVisible(bool bVisible);

    int GetShowState() const { return m_nShowState; }
    float GetShowDelay() const { return m_fShowDelay; }
    float GetFailTime() const { return m_fFailTime; }
    bool IsTiming() const { return m_bTiming; }
    int GetEffectId() const { return m_nEffectId; }
    bool IsEffectVisible() const;

private:
    engine::Widget* m_pEffectAnchor = nullptr;
    engine::Widget* m_pEffectPanel = nullptr;
    engine::Widget* m_pText1 = nullptr;
    engine::Widget* m_pText2 = nullptr;
    engine::Widget* m_pText3 = nullptr;
    int m_nEffectId = 0;
    float m_fShowDelay = 0.0f;
    int m_nShowState = SHOW_IDLE;
    float m_fFailTime = 0.0f;
    bool m_bTiming = false;
};
