/*
 * Lists the titles of the player's own questions and passes up to five of their ids, with a
 * message, to the platform bridge. The rows are built with the screen and reused: SetShowOpen
 * fills them and adds them to the list, and OnHidePanel takes them out again. OnShare reads the
 * ids from the pool at the moment of sharing, not from the rows.
 */
#include "UI/quiz/QuestionplazaShareUI.h"

#include "engine/Button.h"
#include "engine/ListView.h"
#include "engine/TextField.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/QuestionplazaShareListUI.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "quiz/QuestionData.h"
#include "quiz/QuestionPiazzaMgr.h"
#include "tables/GameConfigMgr.h"

namespace
{
const int TAG_CANCEL = 9;
const int TAG_LIST = 6;
const int TAG_SHARE = 8;
const int TAG_MESSAGE = 10;

CQuestionDataMgr* MinePool()
{
    return ThePlayer() != nullptr
               ? ThePlayer()->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me)
               : nullptr;
}
} // namespace

CQuestionplazaShareUI::CQuestionplazaShareUI()
{
    // The reference to the pointer lets the loop store each new row in the member array.
    for (CQuestionplazaShareListUI*& pRow : m_pRow)
    {
        pRow = new CQuestionplazaShareListUI();
        pRow->InitUI();
    }
}

CQuestionplazaShareUI::~CQuestionplazaShareUI()
{
    for (CQuestionplazaShareListUI* pRow : m_pRow)
    {
        // Detaches and drops the row's widget first; the release below then gives up the reference
        // gained with new.
        pRow->ReleaseUI();
        pRow->release();
    }
}

bool CQuestionplazaShareUI::DoDataExchange()
{
    BindCtrl(m_pCancel, TAG_CANCEL);
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pShare, TAG_SHARE);
    BindCtrl(m_pMessage, TAG_MESSAGE);
    if (m_pList != nullptr)
        m_pList->setDirection(engine::ScrollView::Direction::VERTICAL);
    return true;
}

bool CQuestionplazaShareUI::DoEventAdd()
{
    return AddTouchEvents<CQuestionplazaShareUI>(
        {{m_pCancel, &CQuestionplazaShareUI::OnCancel}, {m_pShare, &CQuestionplazaShareUI::OnShare}});
}

void CQuestionplazaShareUI::OnHidePanel()
{
    // Taking the items out leaves the row widgets without a parent, which SetShowOpen requires
    // before it retitles and adds a row. The next opening therefore shows the current titles.
    if (m_pList != nullptr)
        m_pList->removeAllItems();
    if (m_pMessage != nullptr)
        m_pMessage->setString("");
}

bool CQuestionplazaShareUI::CanShare()
{
    CQuestionDataMgr* pMine = MinePool();
    return pMine != nullptr && pMine->GetQuestionDataCount() > 0;
}

void CQuestionplazaShareUI::SetShowOpen(QuestionShareType eType)
{
    m_eType = eType;
    CQuestionDataMgr* pMine = MinePool();
    // The type is already stored at this point, so OnShare works by the latest choice even when no
    // row is filled.
    if (eType != QuestionShareType_Me || pMine == nullptr || m_pList == nullptr)
        return;
    // Three questions fill rows 0 to 2; nine questions stop after row 4, since a share carries
    // five ids.
    for (int i = 0; i < SHARE_COUNT && i < pMine->GetQuestionDataCount(); ++i)
    {
        // Each row carries its widget once: appending it again would move it.
        CQuestionplazaShareListUI* pRow = m_pRow[i];
        if (!pRow->InitUI() || pRow->GetRootWidget()->getParent() != nullptr)
            continue;
        pRow->SetQuestionTitle(pMine->GetQuestionDataFromIndex(i)->GetQuestion());
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
    }
}

void CQuestionplazaShareUI::OnCancel(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->HidePanelDirect(EUIType_QuestionplazaShareUI);
}

void CQuestionplazaShareUI::OnShare(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    CQuestionDataMgr* pMine = MinePool();
    if (!IsTouchEnded(eType) || m_eType != QuestionShareType_Me || m_pMessage == nullptr ||
        pPlayer == nullptr)
        return;
    int nIds[SHARE_COUNT];
    for (int i = 0; i < SHARE_COUNT; ++i)
    {
        const CQuestionData* pData = pMine->GetQuestionDataFromIndex(i);
        // A place without a record is sent as -1, so records 12 and 30 alone go out as 12, 30, -1,
        // -1, -1.
        nIds[i] = pData != nullptr ? pData->GetQuestionID() : -1;
    }
    std::string strMessage = m_pMessage->getString();
    // An empty message becomes the role name followed by the configured default text, or the name
    // alone when the tables are not there.
    if (strMessage.empty())
        strMessage = pPlayer->GetRoleName() +
                     (Tables() != nullptr ? Tables()->GetConfigText(TEXT_DEFAULT_MESSAGE) : "");
    const std::string strExtra = Logic() != nullptr && Logic()->GetGameConfigMgr() != nullptr
                                     ? Logic()->GetGameConfigMgr()->GetString(EGameConfig_ShareExtra)
                                     : std::string();
    // Both texts are held in local strings, which keeps their c_str pointers valid during the
    // call.
    if (CPlatform* pPlatform = CPlatform::GetInstance())
        pPlatform->SendQuestion(static_cast<long long>(pPlayer->GetPlayerId()), nIds[0], nIds[1], nIds[2],
                                nIds[3], nIds[4], strMessage.c_str(), strExtra.c_str());
}
