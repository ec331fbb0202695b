/*
 * Runs one screen in two modes, reading a mail and writing one, by showing and hiding the same set
 * of controls. ShowMail fills the reading mode and OnAnswer turns it into the writing mode. The
 * mail to take from and the receiver are not kept here: OnTake, OnSend and OnAddFriend get those
 * ids from the mail helper, so they must be set there before the buttons are used. OnShowPanel
 * resets some controls that ShowMail may turn on, so it has to run before ShowMail, not after.
 */
#include "UI/social/MailSendUI.h"

#include "engine/Text.h"
#include "engine/TextField.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/InputStrategy.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/social/MailListItemUI.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ThewHelper.h"
#include "social/BaseMail.h"
#include "social/FriendSend.h"
#include "social/MailHelper.h"
#include "social/MailSend.h"
#include "tables/ConfigMgr.h"

namespace
{
const int ARTICLE_THEW = 7;
const int FRAME_TAGS[CMailSendUI::ARTICLE_SLOTS] = {1, 2, 3, 4, 5, 6, 7};
const int COUNT_TAGS[CMailSendUI::ARTICLE_SLOTS] = {21, 5897, 5898, 5899, 5900, 5901, 5902};

CMailHelper* Mails()
{
    return Logic() != nullptr ? Logic()->GetMailHelper() : nullptr;
}

CMailSend* Sender()
{
    return GameNet() != nullptr ? GameNet()->GetMailSend() : nullptr;
}

void Prompt(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}
} // namespace

CMailSendUI::~CMailSendUI()
{
    // Each icon made in DoDataExchange is taken down with ReleaseUI before its reference is
    // released; a slot may be null.
    for (CCardUI* pIcon : m_Icons)
    {
        if (pIcon == nullptr)
            continue;
        pIcon->ReleaseUI();
        pIcon->release();
    }
}

bool CMailSendUI::DoDataExchange()
{
    BindCtrl(m_pName, 4269);
    BindCtrl(m_pContent, 4270);
    BindCtrl(m_pSend, 4273);
    BindCtrl(m_pClose, 4275);
    BindCtrl(m_pSystemAnswer, 5289);
    BindCtrl(m_pAnswer, 5895);
    BindCtrl(m_pTake, 5288);
    BindCtrl(m_pArticles, 5291);
    BindCtrl(m_pReadingLabel, 5827);
    BindCtrl(m_pWritingLabel, 4268);
    BindCtrl(m_pAddFriend, 5964);
    BindCtrl(m_pSpare1, 5287);
    BindCtrl(m_pSpare2, 5290);
    // m_pArticles must be bound before this loop, since the frame and count tags are looked up
    // under it and each icon is built inside its frame.
    for (int i = 0; i < ARTICLE_SLOTS; ++i)
    {
        BindCtrl(m_Frames[i], m_pArticles, FRAME_TAGS[i]);
        BindCtrl(m_Counts[i], m_pArticles, COUNT_TAGS[i]);
        m_Icons[i] = CCardUI::CreateInHolder(m_Frames[i], ECardUIType_CardHead);
    }
    m_pInput = CInputStrategy::create();
    if (m_pInput != nullptr && m_pRoot != nullptr)
        m_pRoot->addChild(m_pInput, INPUT_LAYER_Z);
    return true;
}

bool CMailSendUI::DoEventAdd()
{
    // DoDataExchange has to run first, as it creates the input node. The lambda captures that node
    // rather than the screen and passes touches on the content field to it.
    if (m_pInput != nullptr && m_pContent != nullptr)
    {
        CInputStrategy* pInput = m_pInput;
        pInput->PushInput(m_pContent);
        m_pContent->addTouchEventListener([pInput](engine::Ref* pSender, engine::TouchEventType eType)
                                          { pInput->OnClickInputEdit(pSender, eType); });
    }
    return AddTouchEvents<CMailSendUI>({{m_pSend, &CMailSendUI::OnSend},
                                        {m_pClose, &CMailSendUI::OnClose},
                                        {m_pSystemAnswer, &CMailSendUI::OnAnswer},
                                        {m_pAnswer, &CMailSendUI::OnAnswer},
                                        {m_pTake, &CMailSendUI::OnTake},
                                        {m_pAddFriend, &CMailSendUI::OnAddFriend}});
}

// The screen opens read-only. The two buttons hidden here are turned on by SetShowArticle, which a
// player's mail skips, so without this reset they could remain from the mail read before.
void CMailSendUI::OnShowPanel()
{
    SetMailContentCanWrite(false);
    CUIToolHelper::ShowCtrl(m_pSystemAnswer, false);
    CUIToolHelper::ShowCtrl(m_pAddFriend, false);
}

void CMailSendUI::ShowControlByType(int nKind, bool bAnswer)
{
    const bool bPlayerMail = nKind == 0;
    SetArticleControlShow(!bPlayerMail);
    CUIToolHelper::ShowCtrl(m_pTake, !bPlayerMail);
    CUIToolHelper::ShowCtrl(m_pAnswer, bPlayerMail && bAnswer);
    CUIToolHelper::ShowCtrl(m_pSend, bPlayerMail && !bAnswer);
}

void CMailSendUI::SetSendMailPlayerShow(bool bReading)
{
    CUIToolHelper::ShowCtrl(m_pReadingLabel, bReading);
    CUIToolHelper::ShowCtrl(m_pWritingLabel, !bReading);
}

void CMailSendUI::SetPlayerName(const std::string& strText)
{
    CUIToolHelper::SetCtrlText(m_pName, strText);
}

void CMailSendUI::SetMailContent(const std::string& strText)
{
    if (m_pContent != nullptr)
        m_pContent->setString(strText);
}

std::string CMailSendUI::GetMailContent() const
{
    return m_pContent != nullptr ? m_pContent->getString() : std::string();
}

void CMailSendUI::SetMailContentCanWrite(bool bCanWrite)
{
    if (m_pContent != nullptr)
        m_pContent->setTouchEnabled(bCanWrite);
}

void CMailSendUI::SetGetButtonCanUse(bool bCanUse)
{
    if (m_pTake == nullptr)
        return;
    m_pTake->setBright(bCanUse);
    m_pTake->setTouchEnabled(bCanUse);
}

void CMailSendUI::SetArticleControlShow(bool bShow)
{
    CUIToolHelper::ShowCtrl(m_pArticles, bShow);
}

CCardUI* CMailSendUI::GetArticleIcon(int i) const
{
    return i >= 0 && i < ARTICLE_SLOTS ? m_Icons[static_cast<size_t>(i)] : nullptr;
}

void CMailSendUI::ShowMail(const CBaseMail& mail)
{
    SetSendMailPlayerShow(true);
    SetMailContent(mail.GetContent());
    if (!mail.IsSystemMail())
    {
        ShowControlByType(0, true);
        SetPlayerName(mail.GetSenderName());
        return;
    }
    ShowControlByType(mail.GetKind(), false);
    SetShowArticle(mail.GetMailId());
    // ShowControlByType has just shown the attachment panel, so the taken state is applied after
    // it; the other order would bring the panel of a taken mail back.
    SetGetButtonCanUse(!mail.IsTaken());
    if (mail.IsTaken())
        SetArticleControlShow(false);
    std::string strName = mail.GetSenderName();
    if (strName.empty() && Logic() != nullptr && Logic()->GetConfigMgr() != nullptr)
        strName = Logic()->GetConfigMgr()->GetString(EConfig_MailSystemSender);
    SetPlayerName(strName);
}

void CMailSendUI::SetShowArticle(uint64_t uMailId)
{
    // The mail is looked up again by id, and an id the store does not know leaves the slots and
    // buttons as they were.
    const CBaseMail* pMail = Mails() != nullptr ? Mails()->GetMailByDBId(uMailId) : nullptr;
    if (pMail == nullptr)
        return;
    // The slots are all hidden first because the widgets are reused: after a mail with five
    // attachments, one with two shows slots 0 and 1 and must not keep 2 to 4.
    for (int i = 0; i < ARTICLE_SLOTS; ++i)
    {
        CUIToolHelper::ShowCtrl(m_Frames[i], false);
        CUIToolHelper::ShowCtrl(m_Counts[i], false);
        if (m_Icons[i] != nullptr && m_Icons[i]->GetRoot() != nullptr)
            m_Icons[i]->GetRoot()->setVisible(false);
    }
    for (int i = 0; i < ARTICLE_SLOTS && i < pMail->GetMailArticleCount(); ++i)
    {
        const ArticleStruct* pArticle = pMail->GetMailArticle(i);
        CUIToolHelper::ShowCtrl(m_Frames[i], true);
        CUIToolHelper::ShowCtrl(m_Counts[i], true);
        CUIToolHelper::SetCtrlText(m_Counts[i], std::to_string(pArticle->nCount));
        if (m_Icons[i] != nullptr && m_Icons[i]->GetRoot() != nullptr)
            m_Icons[i]->GetRoot()->setVisible(true);
        CMailListItemUI::DrawArticle(m_Icons[i], *pArticle, EUIType_MailSendUI);
    }
    // A nonzero sender id is taken as a player, so even a mail of a system kind can then offer the
    // answer and add-friend buttons.
    const bool bPlayerSender = pMail->GetSenderId() != 0;
    CUIToolHelper::ShowCtrl(m_pSystemAnswer, bPlayerSender);
    CUIToolHelper::ShowCtrl(m_pAddFriend, bPlayerSender);
}

void CMailSendUI::OnSend(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    const std::string strText = GetMailContent();
    if (strText.empty())
        Prompt(EPrompt_MailSend);
    else if (Sender() != nullptr && Mails() != nullptr)
        Sender()->SendMail(strText, Mails()->GetMailReceiverId());
    SetMailContent("");
}

void CMailSendUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    // The last panel is read before ShowPanel, which may change it. The mail list empties its rows
    // when hidden, so going back to it needs a redraw of the current page.
    const EUIType eLast = Screens()->GetLastPanel();
    Screens()->ShowPanel(eLast);
    if (eLast == EUIType_MailListUI && Mails() != nullptr)
        Mails()->RefreshMailListData(Mails()->GetCurPage(), Mails()->GetPageCount());
    SetMailContent("");
}

// Serves both answer buttons. The mail just read is cleared from the field so that the reply
// starts empty, and the receiver stays whatever the mail helper holds.
void CMailSendUI::OnAnswer(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    SetMailContentCanWrite(true);
    SetMailContent("");
    CUIToolHelper::ShowCtrl(m_pSystemAnswer, false);
    CUIToolHelper::ShowCtrl(m_pAnswer, false);
    CUIToolHelper::ShowCtrl(m_pTake, false);
    SetArticleControlShow(false);
    CUIToolHelper::ShowCtrl(m_pSend, true);
    SetSendMailPlayerShow(false);
}

void CMailSendUI::OnTake(engine::Ref*, engine::TouchEventType eType)
{
    CMailHelper* pMails = Mails();
    if (!IsTouchEnded(eType) || pMails == nullptr || pMails->GetShowSystemMailId() == 0)
        return;
    const CBaseMail* pMail = pMails->GetMailByDBId(pMails->GetShowSystemMailId());
    if (pMail != nullptr && pMail->IsSystemMail() && pMail->IsTaken())
        return;
    bool bThew = false;
    for (int i = 0; pMail != nullptr && i < pMail->GetMailArticleCount(); ++i)
        bThew = bThew || pMail->GetMailArticle(i)->nKind == ARTICLE_THEW;
    // One attachment of kind 7 is enough to require this check. On refusal the shown id is kept,
    // so the player can tap again later.
    if (bThew && ThePlayer() != nullptr && ThePlayer()->GetThewHelper()->CheckCurThew())
    {
        Prompt(EPrompt_ThewTooHigh);
        return;
    }
    if (Sender() != nullptr)
        Sender()->GetMailArticle(pMails->GetShowSystemMailId());
    // Clearing the id makes a second tap return at the top until an id is set again, so the same
    // showing does not send the request twice.
    pMails->SetShowSystemMailId(0);
}

void CMailSendUI::OnAddFriend(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && GameNet() != nullptr && GameNet()->GetFriendSend() != nullptr &&
        Mails() != nullptr)
        GameNet()->GetFriendSend()->SendAddFriendByDBId(Mails()->GetMailReceiverId());
}
