/*
 * Handles the server's replies about plaza questions. Each reply function checks the body and the
 * player record, reads the values, and where the reply carries data updates the question pools
 * held by the player, then the plaza screen if it is shown. A body that is too short is refused
 * before a pool is touched. A well-formed reply that reports a failure still counts as handled:
 * the player gets a prompt and the function returns true. The functions share no state beyond the
 * player's pools and look up the player and the screen afresh on each call.
 */
#include "quiz/QuestionHandle.h"

#include <string>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/InputQuestionSendOKPrompt.h"
#include "UI/quiz/QuestionplazaUI.h"
#include "core/ReplyLog.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "quiz/QuestionData.h"
#include "quiz/QuestionPiazzaMgr.h"
#include "quiz/QuestionSend.h"
#include "shop/ShopHelper.h"

namespace
{
const unsigned short REPLY_INPUT_QUESTION = 33012;
const unsigned short REPLY_ASK_PIAZZA = 33013;
const unsigned short REPLY_NO_PIAZZA = 33014;
const unsigned short REPLY_UPDATE_ME = 33016;
const unsigned short REPLY_DELETE_QUESTION = 33017;
const unsigned short REPLY_GOOD_QUESTION = 30125;
const unsigned short REPLY_GOOD_COUNT = 30162;

const int TEXT_INPUT_OK = 109;
const int TEXT_INPUT_FAILED = 110;
const int TEXT_DELETE_OK = 120;
const int TEXT_DELETE_FAILED = 121;
const int TEXT_GOOD_FAILED = 132;
// Lies between EShopType_First and EShopType_Last, which name only the two ends, hence the cast
// where it is used.
const int SHOP_TAB_PLAZA = 4;

const SReplyLog REPLY_LOG = {"CQuestionHandle", __FILE__};

// Without the game logic or its message helper nothing is shown, and the caller is not told.
void Prompt(CYesNoPrompt* pPrompt)
{
    if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
        Logic()->GetMsgYesNoHelper()->PromptInfo(pPrompt);
}

// The plaza screen while it is shown.
CQuestionplazaUI* ShownPlaza()
{
    // A plaza that is not visible gives null too, so callers update the pools regardless and the
    // screen only when it is on view.
    if (Screens() == nullptr || !Screens()->IsVisible(EUIType_QuestionplazaUI))
        return nullptr;
    return Screens()->FindUI<CQuestionplazaUI>(EUIType_QuestionplazaUI);
}

// Reads nCount values in wire order and asks only at the end whether all of them fitted. On false
// the array must not be used; it needs room for nCount values.
bool ReadInts(void* pBody, unsigned short uLength, int* pValues, int nCount)
{
    _SDynamicNetPackage pack(pBody, uLength);
    for (int i = 0; i < nCount; ++i)
        pValues[i] = pack.Pop<int>();
    return pack.IsOk();
}

// One decoded record, held apart from the pool until the whole page has been read.
struct SPageRecord
{
    int nId = 0;
    unsigned char uState = 0;
    std::string strText[6]; // question, answers 1 to 4, author
    int nRight = 0;
    int nKept = 0;
    unsigned long long uTime = 0;
    int nGood = 0;
    int nCard = 0;
    int nLiked = 0;
    bool bTooLong = false;
};

// One counted text into its 256-byte buffer; a longer one is stepped over whole and marks
// the record. False for a body that ends inside it.
bool PopPageText(_SDynamicNetPackage& pack, std::string& strText, bool& bTooLong)
{
    unsigned short nCount = 0;
    // The count is only peeked at, so either branch can still consume the text from its start. A
    // count of 256 is read into the buffer, one of 257 is skipped.
    if (pack.PeekDynamicCount(nCount) && nCount > CQuestionHandle::PAGE_TEXT_BYTES)
    {
        bTooLong = true;
        // Stepping over the whole text leaves the reader at the next field, so the rest of this
        // record and the records after it still decode.
        return pack.SkipDynamic();
    }
    char szBuffer[CQuestionHandle::PAGE_TEXT_BYTES];
    if (!pack.PopDynamic(szBuffer, CQuestionHandle::PAGE_TEXT_BYTES))
        return false;
    strText = szBuffer;
    return true;
}

// The author follows the right answer on the wire, so the loop reads only the question and the
// four answers, and slot 5 is filled after nRight. The order of the reads is the wire format and
// must not change.
bool PopPageRecord(_SDynamicNetPackage& pack, SPageRecord& record)
{
    pack >> record.nId >> record.uState;
    for (int i = 0; i < 5; ++i)
        if (!PopPageText(pack, record.strText[i], record.bTooLong))
            return false;
    pack >> record.nRight;
    if (!PopPageText(pack, record.strText[5], record.bTooLong))
        return false;
    pack >> record.nKept >> record.uTime >> record.nGood >> record.nCard >> record.nLiked;
    // The results of the number reads are not looked at one by one; this check catches a body that
    // ended inside them.
    return pack.IsOk();
}
} // namespace

// Each function passes the same constant to IsReplyBody, so an id and its function must be changed
// in both places together.
void CQuestionHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_INPUT_QUESTION, &CQuestionHandle::SendInputQuestionBack);
    RegistHandle(REPLY_ASK_PIAZZA, &CQuestionHandle::AskQuestionPiazzaBack);
    RegistHandle(REPLY_NO_PIAZZA, &CQuestionHandle::NoQuestionPiazzaBack);
    RegistHandle(REPLY_GOOD_QUESTION, &CQuestionHandle::SendGoodQuestionBack);
    RegistHandle(REPLY_UPDATE_ME, &CQuestionHandle::UpdateQuestionMeBack);
    RegistHandle(REPLY_DELETE_QUESTION, &CQuestionHandle::SendDeleteQuestionBack);
    RegistHandle(REPLY_GOOD_COUNT, &CQuestionHandle::UpdateGoodCountBack);
}

bool CQuestionHandle::SendInputQuestionBack(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    int nResult = 0;
    if (!IsReplyBody(uId, REPLY_INPUT_QUESTION, pBody, uLength) || ThePlayer() == nullptr)
        return false;
    // Checked before the result is used: nResult starts at 0, which would otherwise pass for a
    // failed submission.
    if (!ReadInts(pBody, uLength, &nResult, 1))
        return REPLY_LOG.Refuse(__func__, "short body");
    // Any value but 0 counts as accepted, a negative one included.
    if (nResult != 0)
    {
        CInputQuestionSendOKPrompt* pPrompt = CInputQuestionSendOKPrompt::Create("");
        pPrompt->PromptParam(TEXT_INPUT_OK);
        Prompt(pPrompt);
    }
    else
    {
        Prompt(CConfirPrompt::Create("", TEXT_INPUT_FAILED));
    }
    return true;
}

// Replaces the content of a tab's pool with the received page in two passes: the whole body is
// decoded into local records first, and only then is the pool emptied and refilled. A body that
// ends early therefore leaves the former page in place. A pool filled here holds one page, not the
// whole tab.
bool CQuestionHandle::AskQuestionPiazzaBack(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                            void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_ASK_PIAZZA, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nTab = pack.Pop<int>();
    const int nCurPage = pack.Pop<int>();
    const int nMaxPage = pack.Pop<int>();
    int nCount = 0;
    // The smallest record has 33 bytes of fixed fields and six 2-byte text counts, 45 in all, so a
    // count of 10 needs at least 450 more bytes. The check comes before the vector below is sized
    // by that count.
    if (!PopListCount(pack, PAGE_RECORD_MIN_BYTES, nCount))
        return REPLY_LOG.Refuse(__func__, "short body or a count its bytes cannot hold");
    CQuestionDataMgr* pPool = pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(nTab);
    if (pPool == nullptr)
        return REPLY_LOG.Refuse(__func__, "tab " + std::to_string(nTab));
    std::vector<SPageRecord> vecRecord(static_cast<size_t>(nCount));
    for (SPageRecord& record : vecRecord)
        if (!PopPageRecord(pack, record))
            return REPLY_LOG.Refuse(__func__, "short body");

    // Nothing refuses the reply from here on. The emptied records go to the recycle queue and are
    // reused by the adds below, so a pointer kept from the former page may now name a different
    // question.
    pPool->ClearQuestionData();
    for (const SPageRecord& record : vecRecord)
    {
        // Only the record with the long text is left out; the rest of the page is still added.
        if (record.bTooLong)
        {
            DebugLog(std::string(REPLY_LOG.szName) + "::" + __func__ + ": question " +
                     std::to_string(record.nId) + " dropped, a text above 255 bytes");
            continue;
        }
        // The record holds the question, the answers and then the author, while AddQuestionData
        // takes the author first, hence s[5] before s[0].
        const std::string* s = record.strText;
        CQuestionData* pData =
            pPool->AddQuestionData(record.nId, s[5], s[0], s[1], s[2], s[3], s[4], record.nRight,
                                   record.uTime, record.nKept, record.nGood, record.nCard);
        // The pool refuses a record with an empty text; the page goes on without it.
        if (pData == nullptr)
            continue;
        // The like mark arrives as a number, and any value above 0 means liked.
        pData->SetIsGood(record.nLiked > 0);
        pData->SetState(record.uState);
    }
    // The page numbers are set before the refresh, which then finds them and the new pool
    // together. With the plaza hidden the pool is filled all the same, but the page numbers are
    // not kept.
    if (CQuestionplazaUI* pPlaza = ShownPlaza())
    {
        pPlaza->SetCurPage(nCurPage);
        pPlaza->SetMaxPage(nMaxPage);
        pPlaza->UpdateQuestionUIType(EQuestionplazaUI_None, true);
    }
    return true;
}

// Only accepts the reply: pools and screen stay as they are, so a tab keeps the page it had.
bool CQuestionHandle::NoQuestionPiazzaBack(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    return IsReplyBody(uId, REPLY_NO_PIAZZA, pBody, uLength) && ThePlayer() != nullptr;
}

bool CQuestionHandle::SendGoodQuestionBack(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    int v[3] = {};
    if (!IsReplyBody(uId, REPLY_GOOD_QUESTION, pBody, uLength) || pPlayer == nullptr)
        return false;
    if (!ReadInts(pBody, uLength, v, 3))
        return REPLY_LOG.Refuse(__func__, "short body");
    // Ends the timing that CQuestionSend::SendGoodQuestion started under the same type. It stands
    // before the result is looked at, so a refused like is timed too.
    REPLY_LOG.EndTime(ETimeLogType_GoodQuestion, __func__, __LINE__);
    CQuestionplazaUI* pPlaza = ShownPlaza();
    if (v[0] <= 0)
    {
        // The page may have changed under the player: show it afresh.
        if (pPlaza != nullptr && GameNet() != nullptr && GameNet()->GetQuestionSend() != nullptr)
            GameNet()->GetQuestionSend()->AskQuestionPiazza(pPlaza->GetCurTab(), pPlaza->GetCurPage());
        Prompt(CConfirPrompt::Create("", TEXT_GOOD_FAILED));
        return true;
    }
    // A question can stand in several tabs at once, each with its own record, so the search does
    // not stop at the first hit. Values 1, 77, 12 give question 77 a like count of 12 in each pool
    // that holds it. The loop stays within 0 to 3, so the pool is never null.
    for (int nTab = 0; nTab < CQuestionPiazzaMgr::POOL_COUNT; ++nTab)
        if (CQuestionData* pData =
                pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(nTab)->GetQuestionDataFromQuestionID(
                    v[1]))
        {
            pData->SetGoodNum(v[2]);
            pData->SetIsGood(true);
        }
    // Comes after the loop because the screen is given only the id, not the new count.
    if (pPlaza != nullptr)
        pPlaza->UpdateQuestionGoodState(v[1]);
    return true;
}

bool CQuestionHandle::UpdateQuestionMeBack(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    int v[3] = {};
    if (!IsReplyBody(uId, REPLY_UPDATE_ME, pBody, uLength) || pPlayer == nullptr)
        return false;
    if (!ReadInts(pBody, uLength, v, 3))
        return REPLY_LOG.Refuse(__func__, "short body");
    CQuestionDataMgr* pPool = pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(v[0]);
    // The tab comes from the reply, so it can lie outside 0 to 3, unlike the fixed tab used by the
    // delete and like total replies.
    if (pPool == nullptr)
        return REPLY_LOG.Refuse(__func__, "tab " + std::to_string(v[0]));
    pPool->SetQuestionCount(v[1]);
    pPool->SetGoodCount(v[2]);
    // The good count is the coin that purchases pay with, so an open shop is refreshed when the
    // plaza is not shown. With both visible only the plaza is updated.
    if (CQuestionplazaUI* pPlaza = ShownPlaza())
        pPlaza->UpdateQuestionMeState();
    else if (Screens() != nullptr && Screens()->IsVisible(EUIType_ShopUI) && Logic() != nullptr &&
             Logic()->GetShopHelper() != nullptr)
        Logic()->GetShopHelper()->RefShop(static_cast<EShopType>(SHOP_TAB_PLAZA), true, 1);
    return true;
}

bool CQuestionHandle::SendDeleteQuestionBack(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                             void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    int v[3] = {};
    if (!IsReplyBody(uId, REPLY_DELETE_QUESTION, pBody, uLength) || pPlayer == nullptr)
        return false;
    if (!ReadInts(pBody, uLength, v, 3))
        return REPLY_LOG.Refuse(__func__, "short body");
    // Only 0 is a failure here, while the like reply treats negative results as failures too.
    if (v[0] == 0)
    {
        Prompt(CConfirPrompt::Create("", TEXT_DELETE_FAILED));
        return true;
    }
    CQuestionplazaUI* pPlaza = ShownPlaza();
    // Called while the record is still in the pool; once deleted it waits for reuse and may be
    // refilled as another question.
    if (pPlaza != nullptr)
        pPlaza->CloseMeQutionZoomOut();
    CQuestionDataMgr* pMine = pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
    // An id that is not in the pool is no error: nothing is removed, and the new question count is
    // still taken over.
    pMine->DeleteQuestion(v[1]);
    pMine->SetQuestionCount(v[2]);
    // The screen is refreshed only after both the list and the count have changed, so it does not
    // show one without the other.
    if (pPlaza != nullptr)
    {
        pPlaza->UpdateQuestionUIType(EQuestionplazaUI_None, false);
        pPlaza->UpdateQuestionMeState();
    }
    Prompt(CConfirPrompt::Create("", TEXT_DELETE_OK));
    return true;
}

bool CQuestionHandle::UpdateGoodCountBack(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                          void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    int nGood = 0;
    if (!IsReplyBody(uId, REPLY_GOOD_COUNT, pBody, uLength) || pPlayer == nullptr)
        return false;
    if (!ReadInts(pBody, uLength, &nGood, 1))
        return REPLY_LOG.Refuse(__func__, "short body");
    // Changes only the stored balance; no screen is refreshed here, unlike in
    // UpdateQuestionMeBack.
    pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me)->SetGoodCount(nGood);
    return true;
}
