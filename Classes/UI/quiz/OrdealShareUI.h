#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
}

// The crusade sharing (screen type 163): its share button does nothing; it only closes.
class COrdealShareUI : public CUIBase
{
public:
    COrdealShareUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void OnShare(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);

private:
    engine::Widget* m_pPanel = nullptr;
    engine::Button* m_pShare = nullptr;
    engine::Button* m_pClose = nullptr;
    engine::Widget* m_pUnused = nullptr;
};
