/*
 * Handles the server's replies about mail: it stores arriving mails, opens them, books the
 * attachments the player takes and shows the take-all summary. Each handler first checks the reply
 * id and body, and those that read a body parse it before they change the mail store, the player
 * or a screen, so a short body is refused with nothing half done. The single take and the take of
 * all attachments share one path: PopTakeResult decodes, TakeArticles applies the gains and marks
 * the mail, and RefillList redraws the current page.
 */
#include "social/MailHandle.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "Support/Utility.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainUI.h"
#include "UI/main/MsgLevelUpUI.h"
#include "UI/social/MailSendUI.h"
#include "UI/social/ReceiveAllMailUI.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/ReplyLog.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "social/BaseMail.h"
#include "social/MailHelper.h"
#include "tables/CardParam.h"

namespace
{
const unsigned short REPLY_SEND_MAIL_SUCCEED = 30157;
const unsigned short REPLY_MAIL_DATA = 30158;
const unsigned short REPLY_DELETE_MAIL = 30159;
const unsigned short REPLY_GET_ARTICLE = 30160;
const unsigned short REPLY_SEE_MAIL = 30161;
const unsigned short REPLY_MAIL_ALL = 30163;
const unsigned short REPLY_GET_ALL_ARTICLE = 30164;
const unsigned short REPLY_NO_MAIL_ALL = 30165;

// Wire size of one attachment, three 4-byte ints. The count checks build on it, so it must change
// together with the fields read per attachment.
const unsigned short ARTICLE_BYTES = 12;
const unsigned short ENTRY_BYTES = 8;

// The values are the attachment kinds as they arrive in the messages, so they must not be
// renumbered.
enum EArticleKind
{
    ARTICLE_CARD = 1,
    ARTICLE_ITEM = 2,
    ARTICLE_GOLD = 3,
    ARTICLE_RUNE = 4,
    ARTICLE_LEVEL = 5,
    ARTICLE_COUPON = 6,
    ARTICLE_THEW = 7,
    ARTICLE_SHOWN = 8,
    ARTICLE_PVP_COIN = 9,
    ARTICLE_CRUSADE_COIN = 10,
};

const SReplyLog REPLY_LOG = {"CMailHandle", __FILE__};

// Null while there is no game logic; the handlers that use the store test this before they read
// the body.
CMailHelper* Mails()
{
    return Logic() != nullptr ? Logic()->GetMailHelper() : nullptr;
}

// The sum is made in 64 bits before the clamp, as 2147483600 + 100 would already overflow an int.
// A negative count subtracts.
int AddClamped(int nValue, int nCount)
{
    return ClampToInt(static_cast<long long>(nValue) + nCount);
}

// Takes the refresh method as a member pointer, so the look-up and the null test stand in one
// place; without a main screen nothing happens.
void RefreshMainUI(void (CMainUI::*pRefresh)())
{
    if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
        (pMain->*pRefresh)();
}

// Level and experience are read from every take reply but used only when an attachment of kind
// ARTICLE_LEVEL is among the articles.
struct STakeResult
{
    uint64_t uMailId = 0;
    int nLevel = 0;
    int nExp = 0;
    std::vector<ArticleStruct> vArticles;
};

// 30160 and 30164: id before count, unlike the mail message.
bool PopTakeResult(_SDynamicNetPackage& pack, STakeResult& result)
{
    result.uMailId = pack.Pop<unsigned long long>();
    int nCount = 0;
    // The verdict on the count is kept and tested later, because level and experience stand
    // between the count and the attachments.
    const bool bCount = CHandleBase::PopListCount(pack, ARTICLE_BYTES, nCount);
    result.nLevel = pack.Pop<int>();
    result.nExp = pack.Pop<int>();
    // Measures the count against the bytes left once level and experience are read: 3 attachments
    // need 36 bytes, and with 32 left 32 / 12 gives 2, so the reply is refused before the loop.
    if (!bCount || nCount > pack.GetRemain() / ARTICLE_BYTES)
        return false;
    for (int i = 0; i < nCount; ++i)
    {
        ArticleStruct article;
        article.nKind = pack.Pop<int>();
        article.nId = pack.Pop<int>();
        article.nCount = pack.Pop<int>();
        result.vArticles.push_back(article);
    }
    return pack.IsOk();
}

// Adds one card at level 1 with the first star count from the card table. An id the table lacks is
// skipped whole: no card, no panel, no message.
void ApplyCard(CPlayer* pPlayer, int nCardId)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pParam == nullptr)
        return;
    const CCardData* pCard = pPlayer->GetCardContainer()->AddCard(nCardId, 1, pParam->GetFirstStar(), false,
                                                                  EAddCardSource_Default);
    ShowPanelDirect(EUIType_CardShowUI);
    CMsgParam param(nCardId);
    param.SetString("");
    // True when AddCard returned no card, so the receiver of Card_Show can tell the two outcomes
    // apart.
    param.SetBool(pCard == nullptr);
    PostMsg("Card_Show", param);
}

// Level and experience are new totals, not gains, so they overwrite the stored values.
void ApplyLevel(CPlayer* pPlayer, int nLevel, int nExp)
{
    CDynamicData* pData = pPlayer->GetDynamicData();
    // Both old values are read before the writes below, because the level-up screen is given the
    // level and stamina from before.
    const int nLevelBefore = pData->GetCurLevel();
    const int nThewBefore = pData->GetCurThew();
    pData->SetSlot(CDynamicData::SLOT_EXP, nExp);
    pData->SetCurLevel(nLevel);
    RefreshMainUI(&CMainUI::SetExpBar);
    // With an unchanged level, say 10 to 10, only the experience bar is redrawn; the level-up
    // screen needs a real rise.
    if (nLevel <= nLevelBefore)
        return;
    RefreshMainUI(&CMainUI::SetLevel);
    ShowPanelDirect(EUIType_MsgLevelUpUI);
    if (CMsgLevelUpUI* pLevelUp = CUIManager::FindScreen<CMsgLevelUpUI>(EUIType_MsgLevelUpUI))
        pLevelUp->SetMsgParam(nThewBefore, nLevelBefore);
}

// Server counts are applied clamped: gold stays within 0 and its top, ints never wrap.
void ApplyArticles(const STakeResult& result)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    CDynamicData* pData = pPlayer->GetDynamicData();
    for (const ArticleStruct& article : result.vArticles)
    {
        switch (article.nKind)
        {
            case ARTICLE_CARD:
                ApplyCard(pPlayer, article.nId);
                break;
            case ARTICLE_ITEM:
                pPlayer->GetPropsContainer()->AddProps(article.nId, article.nCount, EItemSource_Default);
                break;
            case ARTICLE_GOLD:
                // Gold is unsigned, so a loss is capped at what is there: -100 with 30 gold takes
                // away 30 and leaves 0 instead of wrapping. The count is widened before the minus
                // sign, since negating the lowest int would overflow.
                if (article.nCount >= 0)
                    pData->AddGold(static_cast<uint64_t>(article.nCount));
                else
                    pData->SetGold(
                        pData->GetGold() -
                        std::min<uint64_t>(pData->GetGold(), -static_cast<long long>(article.nCount)));
                RefreshMainUI(&CMainUI::SetGold);
                break;
            case ARTICLE_RUNE:
                pData->SetSlot(CDynamicData::SLOT_RUNE, AddClamped(pData->GetRune(), article.nCount));
                RefreshMainUI(&CMainUI::SetRune);
                break;
            case ARTICLE_LEVEL:
                // The new values come from the reply's own level and experience fields; the
                // attachment's id and count are not used.
                ApplyLevel(pPlayer, result.nLevel, result.nExp);
                break;
            case ARTICLE_COUPON:
                pData->SetSlot(CDynamicData::SLOT_COUPON,
                               AddClamped(pData->GetSlot(CDynamicData::SLOT_COUPON), article.nCount));
                break;
            case ARTICLE_THEW:
                pData->SetCurThew(AddClamped(pData->GetCurThew(), article.nCount));
                RefreshMainUI(&CMainUI::SetThewBar);
                break;
            case ARTICLE_PVP_COIN:
                pPlayer->GetPVPCom()->SetPvpCoin(
                    AddClamped(pPlayer->GetPVPCom()->GetPvpCoin(), article.nCount));
                break;
            case ARTICLE_CRUSADE_COIN:
                pPlayer->GetTrialCom()->SetCrusadeCoin(
                    AddClamped(pPlayer->GetTrialCom()->GetCrusadeCoin(), article.nCount));
                break;
            // Kind 8 and unknown kinds change nothing and do not stop the loop, so the attachments
            // after them are still applied.
            case ARTICLE_SHOWN:
            default:
                break;
        }
    }
}

// Gives 0 without a time manager, and a mail taken then is marked with time 0.
uint64_t Now()
{
    return Logic() != nullptr && Logic()->GetTimeMgr() != nullptr ? Logic()->GetTimeMgr()->GetTimestamp() : 0;
}

// The gains of one take, then the stored mail is marked taken. True when the list must not
// be refilled: the last attachment raised the level.
bool TakeArticles(CMailHelper* pMails, const STakeResult& result)
{
    // Drops by one per reply, whatever the number of attachments.
    pMails->DecreaseNoReadMailNum();
    ApplyArticles(result);
    pMails->MarkMailTaken(result.uMailId, Now());
    // Only the kind of the last attachment counts: kinds 3, 5 give true and 5, 3 give false. The
    // test for an empty list must stand first, as back() on an empty vector is undefined.
    return !result.vArticles.empty() && result.vArticles.back().nKind == ARTICLE_LEVEL;
}

// Page and page count come from the store itself, so the player stays on the page that was open.
void RefillList(CMailHelper* pMails)
{
    pMails->RefreshMailListData(pMails->GetCurPage(), pMails->GetPageCount());
}

// One entry list of the take-all summary; a repeated id keeps its first count.
bool PopEntries(_SDynamicNetPackage& pack, CReceiveAllMailUI::Entries& vEntries)
{
    int nCount = 0;
    if (!CHandleBase::PopListCount(pack, ENTRY_BYTES, nCount))
        return false;
    for (int i = 0; i < nCount; ++i)
    {
        // Both ints are read before the test for a repeat, so a skipped entry still moves the
        // reader on. The pairs (7, 2), (7, 5), (9, 1) leave (7, 2) and (9, 1).
        const int nId = pack.Pop<int>();
        const int nAmount = pack.Pop<int>();
        const bool bSeen =
            std::any_of(vEntries.begin(), vEntries.end(),
                        [nId](const std::pair<int, int>& entry) { return entry.first == nId; });
        if (!bSeen)
            vEntries.emplace_back(nId, nAmount);
    }
    return pack.IsOk();
}
} // namespace

// Every handler checks the incoming id against its own constant again, so an id changed here must
// change in the handler too, or the reply is refused.
void CMailHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_SEND_MAIL_SUCCEED, &CMailHandle::ReceiveSendMailSucceed);
    RegistHandle(REPLY_MAIL_DATA, &CMailHandle::ReceiveMailData);
    RegistHandle(REPLY_DELETE_MAIL, &CMailHandle::ReceiveDeleteMail);
    RegistHandle(REPLY_GET_ARTICLE, &CMailHandle::ReceiveGetMailArticle);
    RegistHandle(REPLY_SEE_MAIL, &CMailHandle::ReceiveSeeMail);
    RegistHandle(REPLY_MAIL_ALL, &CMailHandle::ReceiveMailAll);
    RegistHandle(REPLY_GET_ALL_ARTICLE, &CMailHandle::ReceiveGetAllMailArticle);
    RegistHandle(REPLY_NO_MAIL_ALL, &CMailHandle::NoReceiveMailAll);
}

bool CMailHandle::ReceiveSendMailSucceed(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                         void* pBody, unsigned short uLength)
{
    CMailHelper* pMails = Mails();
    if (!CHandleBase::IsReplyBody(uId, REPLY_SEND_MAIL_SUCCEED, pBody, uLength) || pMails == nullptr ||
        Screens() == nullptr)
        return false;
    // Kept in a local before ShowPanel, so the test below speaks of the same screen that was
    // shown. The list is refilled only when the player returns to it.
    const EUIType eLast = Screens()->GetLastPanel();
    Screens()->ShowPanel(eLast);
    if (eLast == EUIType_MailListUI)
        RefillList(pMails);
    return true;
}

// One reply carries at most one mail: four header ints, the mail's fields, its attachments, then
// the taken flag, two more ints and both texts. The reads must keep this order, as the body has no
// field names.
bool CMailHandle::ReceiveMailData(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                  unsigned short uLength)
{
    CMailHelper* pMails = Mails();
    if (!CHandleBase::IsReplyBody(uId, REPLY_MAIL_DATA, pBody, uLength) || pMails == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nTotal = pack.Pop<int>();
    const int nPage = pack.Pop<int>();
    const int nPages = pack.Pop<int>();
    const int nPageMails = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("ReceiveMailData", "short header");
    // Without mails on the page the header is all that is read. The store still gets the totals,
    // with index 0 and a null mail.
    if (nPageMails <= 0)
    {
        pMails->ReceiveMailLogic(nTotal, nPage, nPages, nPageMails, 0, nullptr);
        return true;
    }
    const uint64_t uMailId = pack.Pop<unsigned long long>();
    const int nKind = pack.Pop<int>();
    const uint64_t uSent = pack.Pop<unsigned long long>();
    const uint64_t uAge = pack.Pop<unsigned long long>();
    const bool bRead = pack.Pop<int>() != 0;
    const uint64_t uSender = pack.Pop<unsigned long long>();
    const int nIndex = pack.Pop<int>();
    int nArticles = 0;
    if (!CHandleBase::PopListCount(pack, ARTICLE_BYTES, nArticles))
        return REPLY_LOG.Refuse("ReceiveMailData", "attachment count");
    // Held by a unique_ptr, so a refusal further down frees the half-filled mail; ownership passes
    // on only with the move into ReceiveMailLogic.
    auto pMail = std::make_unique<CBaseMail>();
    for (int i = 0; i < nArticles; ++i)
    {
        ArticleStruct article;
        article.nKind = pack.Pop<int>();
        // Here the count precedes the id: 2, 3, 1001 means item 1001 three times. Read in the
        // order of the take replies it would be item 3, 1001 times.
        article.nCount = pack.Pop<int>();
        article.nId = pack.Pop<int>();
        pMail->AddArticle(article);
    }
    const bool bTaken = pack.Pop<int>() != 0;
    const int nSpare1 = pack.Pop<int>();
    const int nSpare2 = pack.Pop<int>();
    const std::string strName = CHandleBase::PopText(pack);
    const std::string strContent = CHandleBase::PopText(pack);
    // One test after the last read covers the whole mail, and it stands before the hand-over, so a
    // truncated body leaves the store as it was.
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("ReceiveMailData", "short body");
    pMail->AddMailInfo(nKind, uSent, bRead, uMailId, uSender, 0, strContent, bTaken, nSpare1, strName,
                       nSpare2, uAge);
    pMails->ReceiveMailLogic(nTotal, nPage, nPages, nPageMails, nIndex, std::move(pMail));
    return true;
}

// Only confirms that the reply is well addressed; neither the store nor a screen changes here.
bool CMailHandle::ReceiveDeleteMail(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    return CHandleBase::IsReplyBody(uId, REPLY_DELETE_MAIL, pBody, uLength);
}

bool CMailHandle::ReceiveGetMailArticle(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                        void* pBody, unsigned short uLength)
{
    CMailHelper* pMails = Mails();
    if (!CHandleBase::IsReplyBody(uId, REPLY_GET_ARTICLE, pBody, uLength) || pMails == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    STakeResult result;
    if (!PopTakeResult(pack, result))
        return REPLY_LOG.Refuse("ReceiveGetMailArticle", "short body");
    const bool bLevelKind = TakeArticles(pMails, result);
    // Tested after the gains are applied, so the player's data and the mail's taken mark are up to
    // date even when there is no screen to show them.
    if (Screens() == nullptr)
        return true;
    const EUIType eLast = Screens()->GetLastPanel();
    Screens()->ShowPanel(eLast);
    // If the reader screen exists, its take button is switched off and its attachments are hidden,
    // as this mail has nothing left to take.
    if (CMailSendUI* pReader = CUIManager::FindScreen<CMailSendUI>(EUIType_MailSendUI))
    {
        pReader->SetGetButtonCanUse(false);
        pReader->SetArticleControlShow(false);
    }
    // After a closing level attachment the refill is left out.
    if (eLast == EUIType_MailListUI && !bLevelKind)
        RefillList(pMails);
    return true;
}

bool CMailHandle::ReceiveSeeMail(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    CMailHelper* pMails = Mails();
    if (!CHandleBase::IsReplyBody(uId, REPLY_SEE_MAIL, pBody, uLength) || pMails == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const uint64_t uMailId = pack.Pop<unsigned long long>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("ReceiveSeeMail", "short body");
    CBaseMail* pMail = pMails->GetMailByDBId(uMailId);
    // A mail the store does not hold still brings up the reader screen and counts as handled.
    if (pMail == nullptr)
    {
        if (Screens() != nullptr)
            Screens()->ShowPanel(EUIType_MailSendUI);
        return true;
    }
    // The old flag must be read before SetRead, or a first reading could not be told from a later
    // one and the unread count would not drop.
    const bool bFirstRead = !pMail->IsRead();
    pMail->SetRead(true);
    // An unread system mail does not lower the count here; the take replies lower it through
    // TakeArticles.
    if (bFirstRead && !pMail->IsSystemMail())
        pMails->DecreaseNoReadMailNum();
    pMails->OpenMail(pMail);
    return true;
}

// Display only: the items, cards and totals go to the summary screen, and neither the player's
// data nor the mail store is changed.
bool CMailHandle::ReceiveMailAll(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_MAIL_ALL, pBody, uLength) || Screens() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    CReceiveAllMailUI::Entries vItems;
    CReceiveAllMailUI::Entries vCards;
    if (!PopEntries(pack, vItems) || !PopEntries(pack, vCards))
        return REPLY_LOG.Refuse("ReceiveMailAll", "entry count");
    CReceiveAllMailUI::Totals totals = {};
    // Reads as many ints as Totals has elements, so the size of that type fixes this part of the
    // message layout.
    for (int& nTotal : totals)
        nTotal = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("ReceiveMailAll", "short body");
    // The screen is created and filled before it is shown, so it comes up with its entries in
    // place.
    Screens()->CreateGetUI(EUIType_ReceiveAllMailUI, true);
    if (CReceiveAllMailUI* pSummary = CUIManager::FindScreen<CReceiveAllMailUI>(EUIType_ReceiveAllMailUI))
        pSummary->AddAllMail(vItems, vCards, totals);
    ShowPanelDirect(EUIType_ReceiveAllMailUI);
    return true;
}

// Same booking as a single take, but it switches no screen and refills the list without asking
// which panel was last.
bool CMailHandle::ReceiveGetAllMailArticle(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    CMailHelper* pMails = Mails();
    if (!CHandleBase::IsReplyBody(uId, REPLY_GET_ALL_ARTICLE, pBody, uLength) || pMails == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    STakeResult result;
    if (!PopTakeResult(pack, result))
        return REPLY_LOG.Refuse("ReceiveGetAllMailArticle", "short body");
    if (!TakeArticles(pMails, result))
        RefillList(pMails);
    return true;
}

// Accepts the reply and changes nothing; it is registered so that this id has a handler.
bool CMailHandle::NoReceiveMailAll(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                   unsigned short uLength)
{
    return CHandleBase::IsReplyBody(uId, REPLY_NO_MAIL_ALL, pBody, uLength);
}
