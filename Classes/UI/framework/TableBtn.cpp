/*
 * Turns a row of buttons into tabs. PushButton numbers each button and hooks its touch; an ended
 * touch leads through OnTouch to SelectButton, which restyles the whole group and then calls the
 * owner's listener. Selecting from code takes the same path and notifies the owner too.
 */
#include "UI/framework/TableBtn.h"

#include <cstdint>
#include <cstdio>

#include "engine/Button.h"
#include "engine/Console.h"

void CTableBtn::PushButton(engine::Button* pButton)
{
    if (pButton == nullptr)
    {
        engine::consolePrintf("CTableBtn::PushButton(Button* pButton)\n");
        return;
    }
    // The index travels in the user data: the third button pushed gets 2. Other code must not
    // overwrite it, since OnTouch reads it back.
    pButton->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(m_vecButtons.size())));
    m_vecButtons.push_back(pButton);
    // The listener captures this object, so it must outlive touches on its buttons.
    pButton->addTouchEventListener([this](engine::Ref* pSender, engine::TouchEventType eType)
                                   { OnTouch(pSender, eType); });
}

void CTableBtn::SelectButton(unsigned nIndex)
{
    for (size_t i = 0; i < m_vecButtons.size(); ++i)
    {
        // An index past the end matches no button: all become touchable and normal, yet the index
        // is still stored and reported.
        const bool bSelected = i == nIndex;
        m_vecButtons[i]->setTouchEnabled(!bSelected);
        m_vecButtons[i]->setBrightStyle(bSelected ? engine::BrightStyle::HIGHLIGHT
                                                  : engine::BrightStyle::NORMAL);
    }
    // Stored before the callback, so the listener already reads the new index from
    // GetSelectButton.
    m_nSelected = nIndex;
    DoCallBack(nIndex);
}

void CTableBtn::DoCallBack(unsigned nIndex)
{
    if (m_funcListener)
        m_funcListener(nIndex);
}

void CTableBtn::OnTouch(engine::Ref* pSender, engine::TouchEventType eType)
{
    if (eType != engine::TOUCH_EVENT_ENDED)
        return;
    auto* pButton = dynamic_cast<engine::Button*>(pSender);
    if (pButton != nullptr)
        SelectButton(static_cast<unsigned>(reinterpret_cast<uintptr_t>(pButton->getUserData())));
}
