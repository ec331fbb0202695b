#pragma once

#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "engine/Widget.h"

namespace engine
{
class Button;
}

// Makes a group of buttons act as tabs: the selected one is untouchable and highlighted,
// and the owner hears the selected index.
class CTableBtn : public engine::Ref
{
public:
    CTableBtn() = default;

    void PushButton(engine::Button* pButton);
    template <class T>
    void AddListenerEvent(T* pOwner, void (T::*pFunc)(unsigned))
    {
        m_funcListener = [pOwner, pFunc](unsigned nIndex) { (pOwner->*pFunc)(nIndex); };
    }
    void SelectButton(unsigned nIndex);
    // 0 before the first selection.
    unsigned GetSelectButton() const { return m_nSelected; }
    void DoCallBack(unsigned nIndex);

    const std::vector<engine::Button*>& GetButtons() const { return m_vecButtons; }

private:
    void OnTouch(engine::Ref* pSender, engine::TouchEventType eType);

    std::vector<engine::Button*> m_vecButtons;
    std::function<void(unsigned)> m_funcListener;
    unsigned m_nSelected = 0;
};
