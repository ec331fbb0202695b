/*
 * Builds each mail request and hands it to CRequestSend. The steps keep one order: check the
 * arguments, get the connection from BeginRequest, fill the pack, send it. Values are pushed in
 * the order they travel, so reordering a push changes the message. Requests that carry just a mail
 * id share SendMailId.
 */
#include "social/MailSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "UI/framework/PromptHelper.h"
#include "game/GameLogicMgr.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "social/ArticleStruct.h"
#include "social/BaseMail.h"
#include "social/MailHelper.h"

namespace
{
const unsigned short REQUEST_SEND_MAIL = 188;
const unsigned short REQUEST_ASK_MAIL_DATA = 189;
const unsigned short REQUEST_DELETE_MAIL = 190;
const unsigned short REQUEST_SYSTEM_MAIL = 191;
const unsigned short REQUEST_GET_ARTICLE = 192;
const unsigned short REQUEST_HAVE_READ = 193;
const unsigned short REQUEST_GET_ALL = 194;
// The text's count (with its zero) must leave room for the three ints and the recipient.
const size_t MAX_TEXT_BYTES = _SDynamicNetPackage::VALUE_LIMIT - 12 - 2 - 1 - 8;

bool FitsRequest(const std::string& strText, const char* szWhat)
{
    // The limit is VALUE_LIMIT less 23 bytes: 12 for three ints, 2 for the count, 1 for the zero
    // and 8 for the recipient. Plain mail has no ints but obeys the same limit.
    if (strText.size() <= MAX_TEXT_BYTES)
        return true;
    if (Log* pLog = Log::Current())
        pLog->WriteErrorLog("%s of %zu bytes not sent: too long", szWhat, strText.size());
    return false;
}

void PushText(_SDynamicNetPackage& pack, const std::string& strText)
{
    // The length includes the closing zero, so "abc" is pushed with length 4.
    pack.PushDynamic(strText.c_str(), static_cast<unsigned short>(strText.size() + 1));
}

// Id 0 is let through because deleting all uses it; callers for which 0 means nothing stop it
// themselves.
bool SendMailId(unsigned short uRequest, uint64_t uMailId, bool bNeedPlayer)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(bNeedPlayer);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<unsigned long long>(uMailId);
    return CRequestSend::SendPack(pNetLogic, uRequest, pack, false, true);
}
} // namespace

bool CMailSend::SendMail(const std::string& strText, uint64_t uRecipient)
{
    // The length test comes last, so a missing recipient returns without a log line.
    if (strText.empty() || uRecipient == 0 || !FitsRequest(strText, "mail"))
        return false;
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    PushText(pack, strText);
    pack << static_cast<unsigned long long>(uRecipient);
    return CRequestSend::SendPack(pNetLogic, REQUEST_SEND_MAIL, pack, false, true);
}

bool CMailSend::SendSystemMail(const ArticleStruct& article, const std::string& strText,
                               unsigned long long uRecipient)
{
    if (article.nKind <= 0 || !FitsRequest(strText, "system mail"))
        return false;
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The attachment goes before the text here, as kind, count, id.
    pack << article.nKind << article.nCount << article.nId;
    PushText(pack, strText);
    pack << uRecipient;
    return CRequestSend::SendPack(pNetLogic, REQUEST_SYSTEM_MAIL, pack, false, false);
}

bool CMailSend::SendAskMailData(int nPage, int nFlag)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nPage << nFlag;
    return CRequestSend::SendPack(pNetLogic, REQUEST_ASK_MAIL_DATA, pack, false, true);
}

bool CMailSend::DeleteMail(uint64_t uMailId)
{
    // Only a mail found in the store can be held back. Id 0 skips the lookup, and an id from
    // another page finds nothing, so both go straight to the request.
    CMailHelper* pMails = Logic() != nullptr ? Logic()->GetMailHelper() : nullptr;
    const CBaseMail* pMail = uMailId != 0 && pMails != nullptr ? pMails->GetMailByDBId(uMailId) : nullptr;
    if (pMail != nullptr && pMail->IsSystemMail() && !pMail->IsTaken())
    {
        // A found mail proves Logic() is not null, so only the prompt helper needs a test.
        if (Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_MailDelete);
        return false;
    }
    return SendMailId(REQUEST_DELETE_MAIL, uMailId, false);
}

bool CMailSend::GetMailArticle(uint64_t uMailId)
{
    // Id 0 must stop here, since SendMailId would send it.
    return uMailId != 0 && SendMailId(REQUEST_GET_ARTICLE, uMailId, false);
}

bool CMailSend::HaveReadMail(uint64_t uMailId)
{
    return uMailId != 0 && SendMailId(REQUEST_HAVE_READ, uMailId, false);
}

bool CMailSend::GetMailAll()
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(true);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The cast picks the width: a bare 0 would be pushed as an int, not as one byte.
    pack << static_cast<unsigned char>(0);
    return CRequestSend::SendPack(pNetLogic, REQUEST_GET_ALL, pack, false, true);
}
