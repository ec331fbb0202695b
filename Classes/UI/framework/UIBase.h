#pragma once

#include <cstdio>
#include <initializer_list>
#include <set>
#include <utility>

#include "engine/Console.h"
#include "engine/Layer.h"
#include "engine/Widget.h"

#include "UI/framework/UIType.h"

class CEffectBaseEvent;

namespace engine
{
class EventListenerTouchOneByOne;
}

// Base of every screen: a layer that owns one root widget loaded from the screen's layout
// file by the screen manager, and knows its screen type. InitUI binds it to the root once
// and runs DoDataExchange (bind controls), InitButtonSound (click sound on every button
// below the root) and DoEventAdd (touch listeners). The manager ticks it every frame and
// every second, tells it when it is shown and hidden, and releases it. Effects started
// with PlayEffectEvent and blinks started with PlayActionBlink are tracked and stopped on
// release.
//
// A derived screen keeps its controls as pointer members, null at construction, binds
// them in DoDataExchange with BindCtrl (by numeric tag among the direct children of the
// root or of a container bound before) and adds its handlers in DoEventAdd with
// AddTouchEvent or AddTouchEvents, which stop at the first missing control. Handlers act
// on the ended phase only (IsTouchEnded).
class CUIBase : public engine::Layer
{
public:
    using TouchHandler = void (engine::Ref::*)(engine::Ref*, engine::TouchEventType);

    CUIBase() = default;
    ~CUIBase() override;

    // Stores the root and binds the screen; true whatever the steps report.
    virtual bool InitUI(engine::Widget* pRoot);
    // A list row: InitUI on a retained clone of the row template, as that screen type; false
    // without a template. The row's owner releases the root.
    bool InitFromTemplate(engine::Widget* pTemplate, EUIType eType);
    // Stops the tracked effects. The manager calls it just before deleting the screen.
    virtual bool ReleaseUI();
    virtual bool DoDataExchange() { return true; }
    virtual bool DoEventAdd() { return true; }
    virtual void FrameOnMove(float dt) { (void)dt; }
    virtual void FrameOnMovePerSecond(float dt) { (void)dt; }
    virtual void OnShowPanel() {}
    virtual void OnHidePanel() {}
    // The default click sound for every button below the root (the root itself excluded).
    virtual void InitButtonSound();

    EUIType GetUIType() const { return m_eUIType; }
    void SetUIType(EUIType eType) { m_eUIType = eType; }
    engine::Widget* GetRootWidget() const { return m_pRoot; }

    void SetPanelVisible(bool bVisible);
    // The root's visibility; false without a root.
    bool GetVisible() const;

    // Plays the effect through the effect manager and tracks its id until it ends; 0 for
    // null.
    int PlayEffectEvent(CEffectBaseEvent* pEffect);
    void StopEffectEvent(int nId);
    // Stops every tracked effect, in ascending id order.
    void ClearEffectEvent();
    void OnEffectEventEnd(int nId);
    const std::set<int>& GetEffectEvents() const { return m_setEffectEvent; }

    // Fade in over 0.1 s, out and in again over configuration float 52 each, times times
    // (for ever at 0 or below), on the child; its tag is tracked.
    void PlayActionBlink(engine::Node* pChild, int nTimes);
    // Stops the blinking of a direct child of the root by its tag.
    void StopAction(int nTag);
    void ClearAction();
    const std::set<int>& GetBlinkTags() const { return m_setBlinkTag; }

    // The line written for a control that is not in the layout.
    static void ReportMissingCtrl(int nTag)
    {
        engine::consolePrintf("Error: ID:(%d) relating dialog control invalid.\n", nTag);
    }

    static bool IsTouchEnded(engine::TouchEventType eType) { return eType == engine::TOUCH_EVENT_ENDED; }

    // Binds a control by tag among the direct children of a container; a member already
    // set is kept, a missing container counts as a missing control, and a control of
    // another class as well. A found control passes through SetCtrlFontEffect; a missing
    // one is reported and the member stays null. Widgets that are not screens bind with it
    // too.
    template <class T>
    static T* BindCtrl(T*& pMember, engine::Widget* pParent, int nTag)
    {
        if (pMember != nullptr)
            return pMember;
        T* pCtrl = pParent != nullptr ? dynamic_cast<T*>(pParent->getWidgetChildByTag(nTag)) : nullptr;
        if (pCtrl == nullptr)
        {
            ReportMissingCtrl(nTag);
            return nullptr;
        }
        pMember = pCtrl;
        ApplyFontEffect(pCtrl);
        return pCtrl;
    }

    // The handlers of a row object that is not a screen, by tag among the root's children; a
    // missing control is reported and skipped.
    template <class T>
    static void AddRowTouchEvents(
        engine::Widget* pRoot, T* pOwner,
        std::initializer_list<std::pair<int, void (T::*)(engine::Ref*, engine::TouchEventType)>> listCtrls)
    {
        for (const auto& entry : listCtrls)
        {
            engine::Widget* pCtrl = pRoot != nullptr ? pRoot->getWidgetChildByTag(entry.first) : nullptr;
            if (pCtrl == nullptr)
            {
                ReportMissingCtrl(entry.first);
                continue;
            }
            auto pFunc = entry.second;
            pCtrl->addTouchEventListener([pOwner, pFunc](engine::Ref* pSender, engine::TouchEventType eType)
                                         { (pOwner->*pFunc)(pSender, eType); });
        }
    }

protected:
    // Binds a control of the root by tag.
    template <class T>
    T* BindCtrl(T*& pMember, int nTag)
    {
        return BindCtrl(pMember, m_pRoot, nTag);
    }

    // Adds the screen's handler to the control; false for a missing control.
    template <class T>
    bool AddTouchEvent(engine::Widget* pCtrl, void (T::*pHandler)(engine::Ref*, engine::TouchEventType))
    {
        if (pCtrl == nullptr)
            return false;
        T* pSelf = static_cast<T*>(this);
        pCtrl->addTouchEventListener([pSelf, pHandler](engine::Ref* pSender, engine::TouchEventType eType)
                                     { (pSelf->*pHandler)(pSender, eType); });
        return true;
    }
    // Adds the handlers in order and stops at the first missing control, so the controls
    // after it get none; false then.
    template <class T>
    bool AddTouchEvents(
        std::initializer_list<std::pair<engine::Widget*, void (T::*)(engine::Ref*, engine::TouchEventType)>>
            listCtrls)
    {
        for (const auto& entry : listCtrls)
        {
            if (!AddTouchEvent<T>(entry.first, entry.second))
                return false;
        }
        return true;
    }

    static void ApplyFontEffect(engine::Widget* pWidget);
    // Takes a listener of the screen's own out of the dispatcher (unless the director, and
    // with it every listener, is gone already), releases it and forgets it.
    void DropTouchListener(engine::EventListenerTouchOneByOne*& pListener);

    EUIType m_eUIType = EUIType_None;
    engine::Widget* m_pRoot = nullptr;
    std::set<int> m_setEffectEvent;
    std::set<int> m_setBlinkTag;

private:
    void AddButtonSound(engine::Node* pNode);
};
