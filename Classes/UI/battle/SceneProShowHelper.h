#pragma once

#include "UI/framework/GoLoadBar.h"

namespace engine
{
class Node;
class Ref;
} // namespace engine

// Counts a loading bar and its number text from one percentage to another. Both counts run
// on the event manager; the helper keeps their ids so that it can stop them, and the
// receiver whose end callback the bar count carries so that stopping reaches nobody.
class CSceneProShowHelper
{
public:
    CSceneProShowHelper() = default;
    CSceneProShowHelper(const CSceneProShowHelper&) = delete;
    CSceneProShowHelper& operator=(const CSceneProShowHelper&) = delete;

    // Forgets what ran before (without stopping it), then counts the bar (when given) and
    // the text (when given) from nFrom to nTo over fSeconds. The bar count's end reaches the
    // receiver's callback when both are given.
    template <class T>
    void ShowProgress(engine::Node* pBar, engine::Node* pText, int nFrom, int nTo, float fSeconds,
                      T* pReceiver, void (T::*pCallBack)(int))
    {
        Clear();
        CGoLoadBar* pBarCount = CreateBarCount(pBar, nFrom, nTo, fSeconds);
        if (pBarCount != nullptr && pReceiver != nullptr && pCallBack != nullptr)
        {
            pBarCount->RegisterCallBack(pReceiver, pCallBack);
            m_pReceiver = pReceiver;
        }
        StartCounts(pBarCount, pText, nFrom, nTo, fSeconds);
    }
    // The bar alone.
    template <class T>
    void ShowProgress(engine::Node* pBar, int nFrom, int nTo, float fSeconds, T* pReceiver,
                      void (T::*pCallBack)(int))
    {
        ShowProgress(pBar, nullptr, nFrom, nTo, fSeconds, pReceiver, pCallBack);
    }

    // Stops a running bar count (its receiver's callbacks removed first, so nobody hears of
    // it) and a running text count.
    void Cancel();
    // Forgets both counts and the receiver; what runs keeps running.
    void Clear();

    int GetBarEventId() const { return m_nBarEventId; }
    int GetTextEventId() const { return m_nTextEventId; }

private:
    static CGoLoadBar* CreateBarCount(engine::Node* pBar, int nFrom, int nTo, float fSeconds);
    void StartCounts(CGoLoadBar* pBarCount, engine::Node* pText, int nFrom, int nTo, float fSeconds);
    // Stops the count of the id while the event manager still runs it.
    void StopCount(int nId, engine::Ref* pReceiver);

    int m_nBarEventId = 0;
    int m_nTextEventId = 0;
    engine::Ref* m_pReceiver = nullptr;
};
