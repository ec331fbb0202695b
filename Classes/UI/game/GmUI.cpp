/*
 * Runs typed commands and sends system mails from a panel. DoDataExchange binds the controls by
 * tag, and DoEventAdd then attaches the handlers to the bound buttons, so the binding has to come
 * first. The handlers act only when a touch ends and pass on to DoCommand or SendSystemMail, which
 * read the fields at that moment and hand the request to the senders of the network manager.
 */
#include "UI/game/GmUI.h"

#include "engine/Button.h"
#include "engine/TextField.h"
#include "engine/TextureCache.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleMgr.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/GmCommandSend.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/ArticleStruct.h"
#include "social/MailSend.h"
#include "tutorial/NewbieInterface.h"

namespace
{
// These tags have to agree with those in the panel's layout; they are the only link between a
// control and its member.
const int TAG_COMMAND = 25;
const int TAG_RUN = 6;
const int TAG_CLOSE = 7;
const int TAG_MAIL_KIND = 28;
const int TAG_MAIL_COUNT = 31;
const int TAG_MAIL_ID = 37;
const int TAG_MAIL_CONTENT = 34;
const int TAG_MAIL_TARGET = 40;
const int TAG_SEND_MAIL = 35;
} // namespace

bool CGmUI::DoDataExchange()
{
    BindCtrl(m_pCommandField, TAG_COMMAND);
    BindCtrl(m_pRunButton, TAG_RUN);
    BindCtrl(m_pCloseButton, TAG_CLOSE);
    BindCtrl(m_pKindField, TAG_MAIL_KIND);
    BindCtrl(m_pCountField, TAG_MAIL_COUNT);
    BindCtrl(m_pIdField, TAG_MAIL_ID);
    BindCtrl(m_pContentField, TAG_MAIL_CONTENT);
    BindCtrl(m_pTargetField, TAG_MAIL_TARGET);
    BindCtrl(m_pSendMailButton, TAG_SEND_MAIL);
    return true;
}

bool CGmUI::DoEventAdd()
{
    return AddTouchEvents<CGmUI>({{m_pRunButton, &CGmUI::OnRunTouched},
                                  {m_pCloseButton, &CGmUI::OnCloseTouched},
                                  {m_pSendMailButton, &CGmUI::OnSendMailTouched}});
}

void CGmUI::OnRunTouched(engine::Ref*, engine::TouchEventType eType)
{
    // The field is checked here because a control that was not bound leaves its member null.
    if (IsTouchEnded(eType) && m_pCommandField != nullptr)
        DoCommand(m_pCommandField->getStringValue());
}

void CGmUI::OnCloseTouched(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->ReleaseUI(EUIType_GmUI);
}

void CGmUI::OnSendMailTouched(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        SendSystemMail();
}

void CGmUI::DoCommand(const std::string& strCommand)
{
    // The text is compared as a whole and with case: "gotologin" is handled here, while
    // "GotoLogin" or "gotologin 1" goes to the server.
    if (strCommand.empty())
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (strCommand == "stopnewbie")
    {
        PostMsg("Newbie_Close");
        // A running plot fight is told to end before character creation opens; without a battle
        // manager this step is skipped.
        if (pLogic != nullptr && pLogic->GetBattleMgr() != nullptr)
            pLogic->GetBattleMgr()->OnPlotFightEnd();
        CNewbieInterface::GetInstance()->EnterCreatePlayer();
    }
    else if (strCommand == "gotologin")
    {
        if (CPlayer::m_pInstance != nullptr)
            CPlayer::m_pInstance->BackToLogin();
    }
    else if (strCommand == "dumptexinfo")
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("%s", engine::TextureCache::getInstance()->getCachedTextureInfo().c_str());
    }
    else if (CGameNetMgr::m_pInstance != nullptr && CGameNetMgr::m_pInstance->GetGmCommandSend() != nullptr)
    {
        CGameNetMgr::m_pInstance->GetGmCommandSend()->GmCommandSend(strCommand);
    }
}

void CGmUI::SendSystemMail()
{
    // All five fields are required before any is read, so no mail goes out with a part missing.
    if (m_pKindField == nullptr || m_pCountField == nullptr || m_pIdField == nullptr ||
        m_pContentField == nullptr || m_pTargetField == nullptr)
        return;
    ArticleStruct article;
    article.nKind = StringToInt(m_pKindField->getStringValue());
    article.nCount = StringToInt(m_pCountField->getStringValue());
    article.nId = StringToInt(m_pIdField->getStringValue());
    // Player ids are unsigned 64-bit values: read as an int, most of them would be lost.
    unsigned long long uTarget = 0;
    // 5000000000, for example, is above 2147483647, the largest 32-bit int. On failure the method
    // returns before sending, so the initial 0 is never used as a recipient.
    if (!ParseUInt64(m_pTargetField->getStringValue(), uTarget))
    {
        if (Log* pLog = Log::Current())
            pLog->WriteWarningLog(std::string("system mail not sent: the recipient is not a player id"));
        return;
    }
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetMailSend() != nullptr)
        pNet->GetMailSend()->SendSystemMail(article, m_pContentField->getStringValue(), uTarget);
}
