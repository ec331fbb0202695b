#include "UI/social/MailSendUI.h"

#include "engine/Text.h"
#include "engine/TextField.h"

#include "UI/framework/UIToolHelper.h"

bool CMailSendUI::DoDataExchange()
{
    BindCtrl(m_pName, 4269);
    BindCtrl(m_pContent, 4270);
    BindCtrl(m_pSend, 4273);
    BindCtrl(m_pAnswer, 5895);
    BindCtrl(m_pTake, 5288);
    BindCtrl(m_pArticles, 5291);
    BindCtrl(m_pReadingLabel, 5827);
    BindCtrl(m_pWritingLabel, 4268);
    return true;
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
