#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
class TextField;
}

// The mail reader and composer (screen type 42). The friend detail screen opens it as a
// composer to the friend shown.
class CMailSendUI : public CUIBase
{
public:
    CMailSendUI() = default;

    bool DoDataExchange() override;

    // Kind 0 (a player's mail or a new one): attachments and take button hidden, and either
    // the answer button (answer) or the send button; any other kind (a system mail):
    // attachments and take button shown, answer and send buttons hidden.
    void ShowControlByType(int nKind, bool bAnswer);
    // The reading label (true) or the writing label.
    void SetSendMailPlayerShow(bool bReading);
    void SetPlayerName(const std::string& strText);
    void SetSendMailPlayerName(const std::string& strText) { SetPlayerName(strText); }
    void SetMailContent(const std::string& strText);
    void SetMailContentCanWrite(bool bCanWrite);
    void SetGetButtonCanUse(bool bCanUse);
    void SetArticleControlShow(bool bShow);

private:
    engine::Text* m_pName = nullptr;
    engine::TextField* m_pContent = nullptr;
    engine::Widget* m_pSend = nullptr;
    engine::Widget* m_pAnswer = nullptr;
    engine::Widget* m_pTake = nullptr;
    engine::Widget* m_pArticles = nullptr;
    engine::Widget* m_pReadingLabel = nullptr;
    engine::Widget* m_pWritingLabel = nullptr;
};
