#pragma once

#include "engine/Vec2.h"

#include "UI/framework/UIBase.h"

class CMsgParam;

namespace engine
{
class Armature;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}

// The tutorial overlay (screen type 76): covers the screen while a step highlights a
// control, keeps a pointer on the control and lets touches through to that control only.
// Builds its own root instead of reading a layout.
class CNewbieUI : public CUIBase
{
public:
    static constexpr int COMBIN_POINTER = 127;

    CNewbieUI() = default;
    ~CNewbieUI() override;

    // Builds the root and the touch node and listens for "Newbie_HightCtrl".
    bool Init();
    bool ReleaseUI() override;
    void OnShowPanel() override;
    void OnHidePanel() override;
    void FrameOnMove(float dt) override;

    engine::Widget* GetHightCtrl() const { return m_pHightCtrl; }
    int GetStep() const { return m_nStep; }
    bool IsReady() const { return m_bReady; }
    engine::Armature* GetPointer() const { return m_pPointer; }
    const engine::Vec2& GetPointerPos() const { return m_ptPointer; }
    engine::Node* GetTouchNode() const { return m_pTouchNode; }
    engine::EventListenerTouchOneByOne* GetTouchListener() const { return m_pTouchListener; }

private:
    void CreatePanel();
    void CreateTouchPanel();
    void AddTouchEvent();
    void RemoveTouchEvent();

    void OnHightCtrl(CMsgParam& param);
    void StartWait();
    void StopWait();
    void OnStartWaitEnd(int nId);

    void ResetPoint();
    void ResetAnimation();
    void CreateEffect();
    void OnCreateEffectStart(int nId);
    void OnEffectEnd(int nId);
    void ShowNewbieEffect(bool bShow);

    bool OnTouchBegan(engine::Touch* pTouch);
    void OnTouchEnded(engine::Touch* pTouch);
    void OnTouchCancelled(engine::Touch* pTouch);
    bool IsRootShown() const;

    engine::Widget* m_pHightCtrl = nullptr;
    engine::EventListenerTouchOneByOne* m_pTouchListener = nullptr;
    engine::Node* m_pTouchNode = nullptr;
    bool m_bBeganOnCtrl = false;
    // Whether the control itself took the touch's began; ended and cancelled are passed
    // only then, so a touch the control never saw begin cannot complete the step.
    bool m_bBeganPassed = false;
    int m_nAnimationId = 0;
    int m_nEffectId = 0;
    engine::Vec2 m_ptPointer;
    int m_nStep = 0;
    bool m_bReady = false;
    int m_nWaitId = 0;
    engine::Armature* m_pPointer = nullptr;
    engine::Vec2 m_ptCtrlWorld;
};
