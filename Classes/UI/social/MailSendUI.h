#pragma once

#include <array>
#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
class TextField;
}

class CBaseMail;
class CCardUI;
class CInputStrategy;

// The mail reader and composer (screen type 42): reads a mail with its attachments and take
// button, answers it, or writes a new mail (the friend detail screen opens it so).
class CMailSendUI : public CUIBase
{
public:
    static constexpr int ARTICLE_SLOTS = 7;
    static constexpr int INPUT_LAYER_Z = 1111111;

    CMailSendUI() = default;
    ~CMailSendUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // Kind 0 (a player's mail or a new one): attachments and take button hidden, and either
    // the answer button (answer) or the send button; any other kind (a system mail):
    // attachments and take button shown, answer and send buttons hidden.
    void ShowControlByType(int nKind, bool bAnswer);
    // The reading label (true) or the writing label.
    void SetSendMailPlayerShow(bool bReading);
    void SetPlayerName(const std::string& strText);
    void SetSendMailPlayerName(const std::string& strText) { SetPlayerName(strText); }
    void SetMailContent(const std::string& strText);
    std::string GetMailContent() const;
    void SetMailContentCanWrite(bool bCanWrite);
    void SetGetButtonCanUse(bool bCanUse);
    void SetArticleControlShow(bool bShow);
    // Draws the mail for reading: its kind's controls, content, name and attachments.
    void ShowMail(const CBaseMail& mail);
    // The stored mail's first seven attachments into the slots.
    void SetShowArticle(uint64_t uMailId);
    CCardUI* GetArticleIcon(int i) const;

private:
    void OnSend(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void OnAnswer(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTake(engine::Ref* pSender, engine::TouchEventType eType);
    void OnAddFriend(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Text* m_pName = nullptr;
    engine::TextField* m_pContent = nullptr;
    engine::Widget* m_pSend = nullptr;
    engine::Widget* m_pClose = nullptr;
    engine::Widget* m_pSystemAnswer = nullptr;
    engine::Widget* m_pAnswer = nullptr;
    engine::Widget* m_pTake = nullptr;
    engine::Widget* m_pArticles = nullptr;
    engine::Widget* m_pReadingLabel = nullptr;
    engine::Widget* m_pWritingLabel = nullptr;
    engine::Widget* m_pAddFriend = nullptr;
    engine::Widget* m_pSpare1 = nullptr;
    engine::Widget* m_pSpare2 = nullptr;
    std::array<engine::Widget*, ARTICLE_SLOTS> m_Frames = {};
    std::array<engine::Text*, ARTICLE_SLOTS> m_Counts = {};
    std::array<CCardUI*, ARTICLE_SLOTS> m_Icons = {};
    CInputStrategy* m_pInput = nullptr;
};
