#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Button;
class TextField;
}

// The GM command panel (screen type 60): a command line for the game server, a few
// commands that the client carries out itself, and a system-mail form. The screen manager
// creates it only while the game configuration allows GM commands.
class CGmUI : public CUIBase
{
public:
    CGmUI() = default;

    bool DoDataExchange() override;
    // The run, close and send-mail buttons, in this order; a missing one leaves the later
    // ones without a handler.
    bool DoEventAdd() override;

    // "stopnewbie" ends the tutorial and opens character creation, "gotologin" goes back
    // to the login, "dumptexinfo" writes the texture cache to the debug log; any other
    // text is sent to the server as it stands (request 78). Nothing for an empty text.
    void DoCommand(const std::string& strCommand);
    // The form's attachment (kind, count, id as ints), text and recipient (an unsigned
    // 64-bit player id) as request 191. Nothing without every field, and with one log line
    // for a recipient that is not such an id.
    void SendSystemMail();

private:
    void OnRunTouched(engine::Ref* pSender, engine::TouchEventType eType);
    void OnCloseTouched(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSendMailTouched(engine::Ref* pSender, engine::TouchEventType eType);

    engine::TextField* m_pCommandField = nullptr;
    engine::Button* m_pRunButton = nullptr;
    engine::Button* m_pCloseButton = nullptr;
    engine::TextField* m_pKindField = nullptr;
    engine::TextField* m_pCountField = nullptr;
    engine::TextField* m_pIdField = nullptr;
    engine::TextField* m_pContentField = nullptr;
    engine::TextField* m_pTargetField = nullptr;
    engine::Button* m_pSendMailButton = nullptr;
};
