#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
}

// The settings (screen type 65): music and sound effects on and off. The switches live in
// the sound helper and the user-default store; the marks only show them.
class CSystemSetUI : public CUIBase
{
public:
    CSystemSetUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void ButtonBackEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonClickMusicEvent(engine::Ref* pSender, engine::TouchEventType eType);
    void ButtonClickEffectEvent(engine::Ref* pSender, engine::TouchEventType eType);

private:
    engine::Button* m_pBackBtn = nullptr;
    engine::Widget* m_pMusicOnMark = nullptr;
    engine::Widget* m_pEffectOnMark = nullptr;
    engine::Button* m_pMusicBtn = nullptr;
    engine::Button* m_pEffectBtn = nullptr;
};
