#pragma once

#include "UI/framework/UIBase.h"

// The crusade rules (screen type 158): a static page over the map that closes itself.
class CCrusadeRuleUI : public CUIBase
{
public:
    CCrusadeRuleUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

private:
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pClose = nullptr;
};
