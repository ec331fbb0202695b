#include "social/MailSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "game/RequestSend.h"
#include "social/BaseMail.h"

namespace
{
const unsigned short REQUEST_SYSTEM_MAIL = 191;
const unsigned short REQUEST_ASK_MAIL_DATA = 189;
// The text's count (with its zero) must leave room for the three ints and the recipient.
const size_t MAX_TEXT_BYTES = _SDynamicNetPackage::VALUE_LIMIT - 12 - 2 - 1 - 8;
}

bool CMailSend::SendSystemMail(const ArticleStruct& article, const std::string& strText,
                               unsigned long long uRecipient)
{
    if (article.nKind <= 0)
        return false;
    if (strText.size() > MAX_TEXT_BYTES)
    {
        if (Log* pLog = Log::Current())
            pLog->WriteErrorLog("system mail of %zu bytes not sent: too long", strText.size());
        return false;
    }
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << article.nKind << article.nCount << article.nId;
    pack.PushDynamic(strText.c_str(), static_cast<unsigned short>(strText.size() + 1));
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
