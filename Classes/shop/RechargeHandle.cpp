/*
 * Takes the server's four recharge replies and turns them into player data, a payment or nothing
 * but a length check. The two order replies start the result polling in CRechargeLogic before they
 * hand the payment on, to the browser or to the platform's Pay. The purchase reply books the
 * packs, the VIP values and the rune, redraws, and then ends that polling. Bodies are read and
 * checked before the player or the payment is touched.
 */
#include "shop/RechargeHandle.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "Support/Utility.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainUI.h"
#include "core/MsgCenterMgr.h"
#include "core/Platform.h"
#include "core/ReplyLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/RechargeLogic.h"
#include "tables/ETable.h"
#include "tables/RechargeInfo.h"

namespace
{

// Serves both as the buffer size and as the limit given to PopDynamic, so the two have to stay
// equal wherever a text is read.
const unsigned short ORDER_TEXT_BYTES = 1024;

const SReplyLog REPLY_LOG = {"Recharge", __FILE__};

// Null while the logic root is missing, so each caller tests the result before use.
CRechargeLogic* Recharge()
{
    return Logic() != nullptr ? Logic()->GetRechargeLogic() : nullptr;
}

bool ReadOrderTexts(_SDynamicNetPackage& pack, std::string (&arrText)[3])
{
    for (std::string& strText : arrText)
    {
        // Zeroed anew for each text, so nothing of a longer text before it can remain behind a
        // shorter one.
        char szText[ORDER_TEXT_BYTES] = {};
        if (!pack.PopDynamic(szText, ORDER_TEXT_BYTES))
            return false;
        strText = szText;
    }
    return pack.IsOk();
}
} // namespace

// Each function hands its own number to IsReplyBody again, so a number changed here has to change
// there too.
void CRechargeHandle::RegistAllSysTemHandle()
{
    RegistHandle(30167, &CRechargeHandle::RechargeSuc);
    RegistHandle(30168, &CRechargeHandle::RechargeOrder);
    RegistHandle(30169, &CRechargeHandle::ChannelOrder);
    RegistHandle(30170, &CRechargeHandle::RechargeState);
    // A server push or the answer to a request sent without the wait panel: the panels of
    // another request under way stay.
    DeclarePushReply(30167);
}

bool CRechargeHandle::RechargeSuc(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                  unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30167, pBody, uLength) || ThePlayer() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const uint32_t uRune = pack.Pop<uint32_t>();
    const uint32_t uVipLevel = pack.Pop<uint32_t>();
    const uint32_t uVipExp = pack.Pop<uint32_t>();
    // The count is checked against the bytes left before the loop trusts it: a body of 76 bytes
    // has 60 left after the four words, so at most 10 packs pass.
    const uint32_t n = pack.Pop<uint32_t>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseBody(uId, "too short", uLength);
    // Each pack takes at least its id and a text count.
    if (n > pack.GetRemain() / 6u)
        return REPLY_LOG.RefuseBody(uId, "pack count beyond the body", uLength);
    std::vector<int> vecPack;
    for (uint32_t i = 0; i < n; ++i)
    {
        // The id is kept; the text behind it is read only to reach the next pack.
        vecPack.push_back(pack.Pop<int>());
        char szText[ORDER_TEXT_BYTES] = {};
        if (!pack.PopDynamic(szText, ORDER_TEXT_BYTES))
            break;
    }
    if (!pack.IsOk())
        return REPLY_LOG.RefuseBody(uId, "a pack's text is bad", uLength);
    CPlayer* pPlayer = ThePlayer();
    // Counts change only after the whole body has passed, so a bad body cannot leave half of its
    // packs booked. An id without a table row is skipped, and an id listed twice counts twice.
    for (int nPack : vecPack)
        if (FindRecord<CRechargeInfo>(TABLE_RECHARGE, nPack) != nullptr)
            pPlayer->m_RechargeCom.AddRechargeTime(nPack);
    CDynamicData* pData = pPlayer->GetDynamicData();
    pData->SetSlot(CDynamicData::SLOT_VIP_EXP, static_cast<int>(uVipExp));
    pData->SetSlot(CDynamicData::SLOT_VIP_LEVEL, static_cast<int>(uVipLevel));
    pData->SetSlot(CDynamicData::SLOT_RUNE, static_cast<int>(uRune));
    PostMsg("Ref_VipInfo");
    // The list leaves out packs that have reached their purchase limit, so it is rebuilt after the
    // counts above have gone up.
    if (CRechargeLogic* pRecharge = Recharge())
        pRecharge->RefRechargeUI();
    if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
    {
        pMain->SetGold();
        pMain->SetRune();
    }
    if (CRechargeLogic* pRecharge = Recharge())
        pRecharge->SetUpdateRecharge(false);
    return true;
}

bool CRechargeHandle::RechargeOrder(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30168, pBody, uLength))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    std::string arrText[3];
    if (!ReadOrderTexts(pack, arrText))
        return REPLY_LOG.RefuseBody(uId, "bad order texts", uLength);
    CRechargeLogic* pRecharge = Recharge();
    if (pRecharge == nullptr)
        return false;
    pRecharge->StartUpdateRecharge();
    pRecharge->RechargeOrder(arrText[0], arrText[1], arrText[2]);
    return true;
}

bool CRechargeHandle::ChannelOrder(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30169, pBody, uLength))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    std::string arrText[3];
    if (!ReadOrderTexts(pack, arrText))
        return REPLY_LOG.RefuseBody(uId, "bad order texts", uLength);
    // The third text is the pack id as a number. The price comes from that pack's table row, and
    // an unknown id ends here, before polling or payment starts.
    const CRechargeInfo* pPack = FindRecord<CRechargeInfo>(TABLE_RECHARGE, StringToInt(arrText[2]));
    if (pPack == nullptr)
        return REPLY_LOG.RefuseBody(uId, "no such pack", uLength);
    if (CRechargeLogic* pRecharge = Recharge())
        pRecharge->StartUpdateRecharge();
    CPlatform::GetInstance()->Pay(std::to_string(pPack->GetPrice()), arrText[1], arrText[2]);
    return true;
}

bool CRechargeHandle::RechargeState(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, 30170, pBody, uLength))
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    pack.Pop<uint32_t>();
    return pack.IsOk() || REPLY_LOG.RefuseBody(uId, "too short", uLength);
}
