// The mail's reply functions on any body. The first byte picks the reply (the eight ids the
// handle registers), the rest is its body. A page of two mails, a card record and the
// player's numbers are set up once; a body a function refuses leaves the mail store, the
// unread count, the numbers, the bag and the cards as they were.
#include <cstdint>
#include <vector>

#include "Support/MsgHandleDataMgr.h"
#include "arena/PVPCom.h"
#include "arena/TrialCom.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzReply.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "social/BaseMail.h"
#include "social/MailHandle.h"
#include "social/MailHelper.h"
#include "support/TableRecords.h"
#include "tables/CardParam.h"

namespace
{
using testsupport::AddTableRecord;

const std::vector<unsigned short> g_vecIds = {30157, 30158, 30159, 30160, 30161, 30163, 30164, 30165};

CMailHelper* Mails()
{
    return CGameLogicMgr::m_pInstance->GetMailHelper();
}

void SetUp()
{
    MakeReplyRoots();
    RegisterReplies<CMailHandle>();

    CPlayer* pPlayer = CPlayer::m_pInstance;
    for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
        pPlayer->GetDynamicData()->SetSlot(nSlot, 3);
    pPlayer->GetPVPCom()->SetPvpCoin(4);
    pPlayer->GetTrialCom()->SetCrusadeCoin(9);
    CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, 11);
    pCard->SetHeroType(1);
    pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
    for (uint64_t uId : {1, 2})
    {
        CBaseMail* pMail = new CBaseMail();
        pMail->AddMailInfo(static_cast<int>(uId - 1), 100, false, uId, 5, 0, "text", false, 0, "name", 0, 0);
        Mails()->AddMail(pMail);
    }
    Mails()->SetNoReadMailNum(5);
}

std::vector<long long> Snapshot()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    std::vector<long long> v;
    for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
        v.push_back(pPlayer->GetDynamicData()->GetSlot(nSlot));
    v.push_back(pPlayer->GetCardContainer()->GetCardCount());
    CPropsContainer* pBag = pPlayer->GetPropsContainer();
    for (int i = 0; i < pBag->GetItemCount(); ++i)
    {
        v.push_back(pBag->GetItemId(i));
        v.push_back(pBag->GetPropsNum(pBag->GetItemId(i)));
    }
    v.push_back(pPlayer->GetPVPCom()->GetPvpCoin());
    v.push_back(pPlayer->GetTrialCom()->GetCrusadeCoin());
    CMailHelper* pMails = Mails();
    v.push_back(pMails->GetNoReadMailNum());
    v.push_back(pMails->GetCurPage());
    v.push_back(pMails->GetPageCount());
    for (int i = 0; i < pMails->GetNowPageMailNum(); ++i)
    {
        const CBaseMail* pMail = pMails->GetMailByIndex(i);
        v.push_back(static_cast<long long>(pMail->GetMailId()));
        v.push_back(pMail->IsRead());
        v.push_back(pMail->IsTaken());
        v.push_back(pMail->GetMailArticleCount());
    }
    return v;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (!IsReplyInput(nSize))
        return 0;
    CheckReply(pData, nSize, g_vecIds, Snapshot);
    return 0;
}
