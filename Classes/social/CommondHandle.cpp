#include "social/CommondHandle.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MainSecondaryUI.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "social/MailHelper.h"

namespace
{
const unsigned short REPLY_NOTICE = 30119;
const unsigned short REPLY_MAIL_COUNT = 30126;

const signed char PARAM_INT = 3;
const signed char PARAM_FLOAT = 5;
const signed char PARAM_TEXT = 7;
const unsigned short TEXT_BYTES = 1024;
// A notice is at least its prompt id and its parameter count; a parameter at least its kind.
const unsigned short MIN_NOTICE = 8;
const unsigned short MIN_PARAM = 1;

bool Refuse(const char* szFunction, const char* szWhy)
{
    if (Log* pLog = Logic() != nullptr ? Logic()->GetLog() : nullptr)
        pLog->WriteDebugLog(std::string("CCommondHandle::") + szFunction + ": body refused, " + szWhy);
    return false;
}

// A little-endian f32, as the server writes it.
float PopFloat(_SDynamicNetPackage& pack)
{
    const uint32_t uBits = pack.Pop<uint32_t>();
    float fValue = 0;
    std::memcpy(&fValue, &uBits, sizeof(fValue));
    return fValue;
}

using Notices = std::vector<std::pair<int, std::vector<std::string>>>;

bool PopNotices(_SDynamicNetPackage& pack, Notices& vNotices)
{
    int nNotices = 0;
    if (!CHandleBase::PopListCount(pack, MIN_NOTICE, nNotices))
        return false;
    for (int i = 0; i < nNotices; ++i)
    {
        const int nPromptId = pack.Pop<int>();
        int nParams = 0;
        if (!CHandleBase::PopListCount(pack, MIN_PARAM, nParams))
            return false;
        std::vector<std::string> vTexts;
        for (int j = 0; j < nParams; ++j)
        {
            const signed char nKind = pack.Pop<signed char>();
            if (nKind == PARAM_INT)
                vTexts.push_back(IntToString(pack.Pop<int>()));
            else if (nKind == PARAM_FLOAT)
                vTexts.push_back(FloatToString(PopFloat(pack)));
            else if (nKind == PARAM_TEXT)
            {
                char szText[TEXT_BYTES + 1] = {};
                pack.PopDynamic<char>(szText, TEXT_BYTES);
                vTexts.push_back(szText);
            }
        }
        vNotices.emplace_back(nPromptId, std::move(vTexts));
    }
    return pack.IsOk();
}
} // namespace

void CCommondHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_NOTICE, &CCommondHandle::HandleNotice);
    RegistHandle(REPLY_MAIL_COUNT, &CCommondHandle::UpdatMail);
    // A server push or the answer to a request sent without the wait panel: the panels of
    // another request under way stay.
    DeclarePushReply(30119);
    DeclarePushReply(30124);
}

bool CCommondHandle::HandleNotice(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                  unsigned short uLength)
{
    CPromptHelper* pPrompts = Logic() != nullptr ? Logic()->GetPromptHelper() : nullptr;
    if (!CHandleBase::IsReplyBody(uId, REPLY_NOTICE, pBody, uLength) || pPrompts == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    Notices vNotices;
    if (!PopNotices(pack, vNotices))
        return Refuse("HandleNotice", "short body");
    for (const auto& notice : vNotices)
        pPrompts->AddNotice(static_cast<EPrompt>(notice.first), notice.second);
    if (Logic()->GetMsgCenterMgr() != nullptr)
        Logic()->GetMsgCenterMgr()->DispatchMsg("Notice_Msg");
    return true;
}

bool CCommondHandle::UpdatMail(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                               unsigned short uLength)
{
    CMailHelper* pMails = Logic() != nullptr ? Logic()->GetMailHelper() : nullptr;
    if (!CHandleBase::IsReplyBody(uId, REPLY_MAIL_COUNT, pBody, uLength) || pMails == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nCount = pack.Pop<int>();
    if (!pack.IsOk())
        return Refuse("UpdatMail", "short body");
    pMails->SetNoReadMailNum(nCount);
    if (Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->UpdataMainPageRedPoint();
    if (CMainSecondaryUI* pHome =
            Screens() != nullptr ? Screens()->FindUI<CMainSecondaryUI>(EUIType_MainSecondaryUI) : nullptr)
        pHome->SetMailRedPointShow(nCount > 0);
    return true;
}
