/*
 * Runs the question plaza: four tabs, of which All and Good share one list of rows, Me has its own
 * list and profile, and Active is a plain panel. A tab click or page turn sends a request and at
 * once redraws from what the local pool holds. Rows, spacers and pagers are made in the
 * constructor and reused, so a redraw empties both lists, refills the rows and pushes them back.
 * m_eCurTab selects the pool and the page counters for the other methods, so it has to be current
 * before they are called.
 */
#include "UI/quiz/QuestionplazaUI.h"

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Slider.h"
#include "engine/Text.h"

#include "Support/Log.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/quiz/QuestionplazaShareUI.h"
#include "UI/quiz/Questionplaza_MeUI.h"
#include "UI/quiz/Questionplaza_QuestUI.h"
#include "core/MsgCenterMgr.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "quiz/QuestionData.h"
#include "quiz/QuestionDataMgr.h"
#include "quiz/QuestionSend.h"

namespace
{
// The order is that of the pools: All, Good, Active, Me. The index serves as tab value, pool
// number and button position alike, so the tags cannot be reordered on their own.
const int TAG_TABS[CQuestionPiazzaMgr::POOL_COUNT] = {7, 8, 24, 9};
const int TAG_QUIT = 11;
const int TAG_QUEST_PANEL = 16;
const int TAG_QUEST_LIST = 10;
const int TAG_QUEST_SLIDER = 71;
const int TAG_PAGE_TEXT = 72;
const int TAG_ACTIVE_PANEL = 29;
const int TAG_GO_ANSWER = 41;
const int TAG_ME_PANEL = 17;
const int TAG_ME_LIST = 18;
const int TAG_ME_SLIDER = 99;
const int TAG_ADD = 22;
const int TAG_HEAD_HOLDER = 21;
const int TAG_ROLE_NAME = 19;
const int TAG_LABEL = 20;
const int TAG_QUESTION_COUNT = 27;
const int TAG_GOOD_COUNT = 28;
const int TAG_ZOOM_HOLDER = 54;
const int TAG_SHARE = 156;
const int TAG_SHOP = 177;

const int TEXT_LABEL = 142;
const int TEXT_PAGE_BEFORE = 147;
const int TEXT_PAGE_AFTER = 148;
const int SHOP_TAB_PLAZA = 4;
const int STRATEGY_WITHOUT_SHARE = 7;
const float PAGER_EDGE_SECONDS = 2.0f;

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

void Tip(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}

// Null while there is no player; callers that may run that early have to test the result.
CQuestionDataMgr* Pool(int nTab)
{
    return ThePlayer() != nullptr ? ThePlayer()->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(nTab) : nullptr;
}

bool IsTab(int nTab)
{
    return nTab >= 0 && nTab < CQuestionPiazzaMgr::POOL_COUNT;
}

// The length of the UTF-8 sequence at i and its code point; a malformed or cut sequence is
// one byte with code point 0.
template <class T>
void ReleaseRow(T*& pRow)
{
    // The pointer comes in by reference, so the null written at the end reaches the member and a
    // second pass stops here.
    if (pRow == nullptr)
        return;
    pRow->ReleaseUI();
    pRow->release();
    pRow = nullptr;
}

// Returns how many bytes to step over and puts the character in uCode. The index must lie inside
// the text, because the lead byte is read without a check. The step is at least 1 even for broken
// input, so a loop built on it always ends.
size_t NextCodePoint(const std::string& strText, size_t i, unsigned& uCode)
{
    const unsigned char c = static_cast<unsigned char>(strText[i]);
    size_t nLen = 0;
    if (c < 0x80)
    {
        uCode = c;
        return 1;
    }
    // The high bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110 four.
    // A stray continuation byte matches none of them and leaves the length at 0.
    if ((c & 0xE0) == 0xC0)
        nLen = 2;
    else if ((c & 0xF0) == 0xE0)
        nLen = 3;
    else if ((c & 0xF8) == 0xF0)
        nLen = 4;
    uCode = 0;
    // Tests the whole sequence against the end of the text first, so the loop below cannot read
    // past it.
    if (nLen == 0 || i + nLen > strText.size())
        return 1;
    // Keeps only the payload bits of the lead byte. For the three bytes E4 B8 80 the mask is 0x0F,
    // and the value grows from 4 to 0x138 to 0x4E00.
    unsigned uValue = c & (0xFFu >> (nLen + 1));
    for (size_t k = 1; k < nLen; ++k)
    {
        const unsigned char cc = static_cast<unsigned char>(strText[i + k]);
        if ((cc & 0xC0) != 0x80)
            return 1;
        uValue = (uValue << 6) | (cc & 0x3F);
    }
    uCode = uValue;
    return nLen;
}
} // namespace

CQuestionplazaUI::CQuestionplazaUI()
{
    for (int i = 0; i < ROW_COUNT; ++i)
    {
        m_pQuestRow[i] = new CQuestionplaza_QuestUI();
        m_pSpacer[i] = engine::Layout::create();
        // The screen's own reference keeps a spacer alive when removeAllItems drops the list's.
        m_pSpacer[i]->retain();
        m_pMeRow[i] = new CQuestionplaza_MeUI();
    }
    m_pZoomRow = new CQuestionplaza_QuestUI();
    m_pQuestPager = new CListViewEx();
    m_pMePager = new CListViewEx();
}

CQuestionplazaUI::~CQuestionplazaUI()
{
    // Does nothing more if ReleaseUI has already run, since the released rows were set to null.
    ReleaseRows();
    for (engine::Layout*& pSpacer : m_pSpacer)
    {
        pSpacer->removeFromParent();
        pSpacer->release();
        pSpacer = nullptr;
    }
    m_pQuestPager->release();
    m_pMePager->release();
}

void CQuestionplazaUI::ReleaseRows()
{
    for (int i = 0; i < ROW_COUNT; ++i)
    {
        ReleaseRow(m_pQuestRow[i]);
        ReleaseRow(m_pMeRow[i]);
    }
    ReleaseRow(m_pZoomRow);
    if (m_pLeaderHead != nullptr)
    {
        m_pLeaderHead->ReleaseUI();
        m_pLeaderHead->release();
        m_pLeaderHead = nullptr;
    }
}

bool CQuestionplazaUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    // The holders are null until DoDataExchange has bound them, so this part has to follow the
    // base initialisation.
    if (m_pZoomRow != nullptr && m_pZoomRow->InitUI() && m_pZoomHolder != nullptr)
    {
        m_pZoomHolder->addChild(m_pZoomRow->GetRootWidget());
        // The single zoom row stays attached from here on; opening and closing the zoom only
        // changes its visibility.
        m_pZoomRow->GetRootWidget()->setVisible(false);
    }
    if (m_pHeadHolder != nullptr)
        m_pLeaderHead = CCardUI::CreateInHolder(m_pHeadHolder, ECardUIType_CardHead);
    // ClickBiaoqin reads the page through m_eCurTab when it builds its request, so the tab is set
    // first.
    m_eCurTab = EQuestionplazaUI_All;
    ClickBiaoqin(EQuestionplazaUI_All);
    return true;
}

bool CQuestionplazaUI::ReleaseUI()
{
    CUIBase::ReleaseUI();
    ReleaseRows();
    return true;
}

bool CQuestionplazaUI::DoDataExchange()
{
    for (int i = 0; i < CQuestionPiazzaMgr::POOL_COUNT; ++i)
        BindCtrl(m_pTab[i], TAG_TABS[i]);
    BindCtrl(m_pQuit, TAG_QUIT);
    BindCtrl(m_pQuestPanel, TAG_QUEST_PANEL);
    BindCtrl(m_pQuestList, m_pQuestPanel, TAG_QUEST_LIST);
    BindCtrl(m_pQuestSlider, m_pQuestPanel, TAG_QUEST_SLIDER);
    BindCtrl(m_pPageText, m_pQuestPanel, TAG_PAGE_TEXT);
    BindCtrl(m_pActivePanel, TAG_ACTIVE_PANEL);
    BindCtrl(m_pGoAnswer, m_pActivePanel, TAG_GO_ANSWER);
    BindCtrl(m_pMePanel, TAG_ME_PANEL);
    BindCtrl(m_pMeList, m_pMePanel, TAG_ME_LIST);
    BindCtrl(m_pMeSlider, m_pMePanel, TAG_ME_SLIDER);
    BindCtrl(m_pAdd, m_pMePanel, TAG_ADD);
    BindCtrl(m_pHeadHolder, m_pMePanel, TAG_HEAD_HOLDER);
    BindCtrl(m_pRoleName, m_pMePanel, TAG_ROLE_NAME);
    BindCtrl(m_pLabel, m_pMePanel, TAG_LABEL);
    BindCtrl(m_pQuestionCount, m_pMePanel, TAG_QUESTION_COUNT);
    BindCtrl(m_pGoodCount, m_pMePanel, TAG_GOOD_COUNT);
    BindCtrl(m_pZoomHolder, m_pMePanel, TAG_ZOOM_HOLDER);
    BindCtrl(m_pShare, m_pMePanel, TAG_SHARE);
    BindCtrl(m_pShop, m_pMePanel, TAG_SHOP);
    const std::pair<CListViewEx*, std::pair<engine::ListView*, engine::Slider*>> pagers[] = {
        {m_pQuestPager, {m_pQuestList, m_pQuestSlider}}, {m_pMePager, {m_pMeList, m_pMeSlider}}};
    for (const auto& pager : pagers)
    {
        // Without its list a pager has nothing to turn and gets neither slider nor listener.
        if (pager.second.first == nullptr)
            continue;
        pager.first->PushListView(pager.second.first, 0, 0, PAGER_EDGE_SECONDS, true, true,
                                  engine::ScrollView::Direction::BOTH);
        pager.first->PushSlider(pager.second.second);
        // Both pagers report to the same handler, which tells them apart by the current tab alone.
        pager.first->AddListenerEvent(this, &CQuestionplazaUI::OnTurnPage);
    }
    return true;
}

bool CQuestionplazaUI::DoEventAdd()
{
    return AddTouchEvents<CQuestionplazaUI>({{m_pTab[0], &CQuestionplazaUI::OnTabAll},
                                             {m_pTab[1], &CQuestionplazaUI::OnTabGood},
                                             {m_pTab[2], &CQuestionplazaUI::OnTabActive},
                                             {m_pTab[3], &CQuestionplazaUI::OnTabMe},
                                             {m_pQuit, &CQuestionplazaUI::OnQuit},
                                             {m_pAdd, &CQuestionplazaUI::OnAddQuestion},
                                             {m_pShare, &CQuestionplazaUI::OnShare},
                                             {m_pGoAnswer, &CQuestionplazaUI::OnGoAnswer},
                                             {m_pShop, &CQuestionplazaUI::OnPlazaShop}});
}

void CQuestionplazaUI::OnShowPanel()
{
    CPlatform* pPlatform = CPlatform::GetInstance();
    // The button is hidden for one login strategy only; with no platform object it stays visible.
    CUIToolHelper::ShowCtrl(m_pShare,
                            pPlatform == nullptr || pPlatform->GetLoginStrategy() != STRATEGY_WITHOUT_SHARE);
}

void CQuestionplazaUI::ClickBiaoqin(EQuestionplazaUI_Type eTab)
{
    if (GameNet() != nullptr && GameNet()->GetQuestionSend() != nullptr)
        GameNet()->GetQuestionSend()->AskQuestionPiazza(eTab, GetCurPage());
    m_eCurTab = eTab;
    // Redraws at once from the pool as it stands, without waiting for the reply to the request
    // above.
    UpdateQuestionUIType(eTab, true);
}

void CQuestionplazaUI::UpdateQuestionUIType(EQuestionplazaUI_Type eTab, bool bToTop)
{
    // The None value stands for the tab already open, so a caller can ask for a redraw without
    // knowing which one that is.
    if (eTab == EQuestionplazaUI_None)
        eTab = m_eCurTab;
    if (!IsTab(eTab))
        return;
    m_eCurTab = eTab;
    // The same row widgets are pushed again below, and a widget can have only one parent, so both
    // lists are emptied first.
    for (engine::ListView* pList : {m_pQuestList, m_pMeList})
        if (pList != nullptr)
            pList->removeAllItems();
    for (engine::Widget* pPanel : {m_pQuestPanel, m_pActivePanel, m_pMePanel})
        CUIToolHelper::ShowCtrl(pPanel, false);
    // The open tab's button is disabled, which keeps it from being clicked again, and the other
    // three are enabled.
    for (int i = 0; i < CQuestionPiazzaMgr::POOL_COUNT; ++i)
        if (m_pTab[i] != nullptr)
            m_pTab[i]->setEnabled(i != eTab);
    // The zoomed question belongs to the content being replaced, so it is closed with it.
    CloseMeQutionZoomOut();
    CQuestionDataMgr* pPool = Pool(eTab);
    const int nCount = pPool != nullptr ? pPool->GetQuestionDataCount() : 0;
    // Rows are allocated in advance, so a longer pool is cut at ROW_COUNT. A missing pool counts
    // as 0 questions, which keeps the loops below from touching the null pointer.
    const int nRows = nCount < ROW_COUNT ? nCount : ROW_COUNT;

    if (eTab == EQuestionplazaUI_Active)
    {
        CUIToolHelper::ShowCtrl(m_pActivePanel, true);
        return;
    }
    if (eTab == EQuestionplazaUI_Me)
    {
        CUIToolHelper::ShowCtrl(m_pMePanel, true);
        // The row widgets have to exist before UpdateData fills them and the list takes them.
        for (int i = 0; i < nRows; ++i)
            m_pMeRow[i]->InitUI();
        if (bToTop)
            m_pMePager->SetListToTop();
        for (int i = 0; i < nRows; ++i)
        {
            m_pMeRow[i]->UpdateData(pPool->GetQuestionDataFromIndex(i));
            if (m_pMeList != nullptr && m_pMeRow[i]->GetRootWidget() != nullptr)
                m_pMeList->pushBackCustomItem(m_pMeRow[i]->GetRootWidget());
        }
        return;
    }
    CUIToolHelper::ShowCtrl(m_pQuestPanel, true);
    // Pages count from 0 in the code and from 1 on screen: current page 0 with maximum page 4
    // reads "1/5" between the two texts.
    SetText(m_pPageText, UIText(TEXT_PAGE_BEFORE) + std::to_string(GetCurPage() + 1) + "/" +
                             std::to_string(GetMaxPage() + 1) + UIText(TEXT_PAGE_AFTER));
    for (int i = 0; i < nRows; ++i)
        m_pQuestRow[i]->InitUI();
    if (bToTop)
        m_pQuestPager->SetListToTop();
    if (Logic() != nullptr && Logic()->GetLog() != nullptr)
        Logic()->GetLog()->WriteDebugLog("CQuestionplazaUI:start update");
    for (int i = 0; i < nRows; ++i)
    {
        engine::Widget* pRow = m_pQuestRow[i]->GetRootWidget();
        m_pQuestRow[i]->UpdateData(pPool->GetQuestionDataFromIndex(i));
        if (m_pQuestList == nullptr || pRow == nullptr)
            continue;
        m_pQuestList->pushBackCustomItem(pRow);
        // The spacer takes the width of its row and a fixed height, which makes the gap below it.
        // Each row needs its own spacer because one widget cannot stand in the list twice, so a
        // question takes up two list items.
        m_pSpacer[i]->setContentSize(engine::Size(pRow->getContentSize().width, SPACER_HEIGHT));
        m_pQuestList->pushBackCustomItem(m_pSpacer[i]);
    }
    if (Logic() != nullptr && Logic()->GetLog() != nullptr)
        Logic()->GetLog()->WriteDebugLog("CQuestionplazaUI:end update");
}

void CQuestionplazaUI::UpdateQuestionGoodState(int nQuestionId)
{
    CQuestionDataMgr* pPool = GetCurQuestionDataMgr();
    // The pool index is also the row index, because UpdateQuestionUIType fills the rows from index
    // 0 upwards. An unknown id gives a negative index and a question beyond the last row has
    // nothing to refresh; both end here.
    const int nIndex = pPool != nullptr ? pPool->GetIndexFromQuestionID(nQuestionId) : -1;
    if (nIndex < 0 || nIndex >= ROW_COUNT)
        return;
    // Only the one row is refilled, in place, so the list keeps its scroll position. All and Good
    // use the same rows; the Active tab has none.
    if (m_eCurTab == EQuestionplazaUI_All || m_eCurTab == EQuestionplazaUI_Good)
        m_pQuestRow[nIndex]->UpdateData(pPool->GetQuestionDataFromIndex(nIndex));
    else if (m_eCurTab == EQuestionplazaUI_Me)
        m_pMeRow[nIndex]->UpdateData(pPool->GetQuestionDataFromIndex(nIndex));
}

void CQuestionplazaUI::UpdateQuestionMeState()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    SetText(m_pRoleName, pPlayer->GetRoleName());
    SetText(m_pLabel, UIText(TEXT_LABEL));
    if (m_pLeaderHead != nullptr)
    {
        const CCardData* pLeader = pPlayer->GetBattleQueue()->GetBattleCardData(1);
        // Without a card at that place of the battle queue, the head shows the default picture
        // defined by the question row class.
        if (pLeader != nullptr)
            m_pLeaderHead->SetCardHeadByItemID(EUIType_QuestionplazaUI, pLeader->GetCardItemID());
        else
            m_pLeaderHead->SetCardHeadByFriendInfo(EUIType_Questionplaza_QuestUI, -1, 0,
                                                   CQuestionplaza_QuestUI::DEFAULT_HEAD);
    }
    CQuestionDataMgr* pMine = Pool(EQuestionplazaUI_Me);
    SetText(m_pQuestionCount, std::to_string(pMine->GetQuestionCount()));
    SetText(m_pGoodCount, std::to_string(pMine->GetGoodCount()));
}

void CQuestionplazaUI::CreateMeQutionZoomOut(CQuestionData* pData)
{
    if (m_pZoomRow == nullptr || m_pZoomRow->GetRootWidget() == nullptr)
        return;
    // One row serves every zoomed question, so the answer state left by the previous one is
    // cleared before the new data goes in.
    m_pZoomRow->ResetAnswer();
    m_pZoomRow->SetZoomOut(true);
    m_pZoomRow->UpdateData(pData);
    m_pZoomRow->GetRootWidget()->setVisible(true);
}

void CQuestionplazaUI::CloseMeQutionZoomOut()
{
    if (m_pZoomRow != nullptr && m_pZoomRow->GetRootWidget() != nullptr)
        m_pZoomRow->GetRootWidget()->setVisible(false);
}

CQuestionDataMgr* CQuestionplazaUI::GetCurQuestionDataMgr() const
{
    return Pool(m_eCurTab);
}

int CQuestionplazaUI::GetCurPage() const
{
    // Each tab remembers its own page, so returning to a tab finds the page it was left on.
    // Outside the valid tabs the result is -1.
    return IsTab(m_eCurTab) ? m_nCurPage[m_eCurTab] : -1;
}

void CQuestionplazaUI::SetCurPage(int nPage)
{
    // A negative page is ignored and the stored one stays.
    if (IsTab(m_eCurTab) && nPage >= 0)
        m_nCurPage[m_eCurTab] = nPage;
}

int CQuestionplazaUI::GetMaxPage() const
{
    return IsTab(m_eCurTab) ? m_nMaxPage[m_eCurTab] : -1;
}

void CQuestionplazaUI::SetMaxPage(int nPage)
{
    if (IsTab(m_eCurTab) && nPage >= 0)
        m_nMaxPage[m_eCurTab] = nPage;
}

// Cuts by display width, where a Chinese character counts 2 and anything else 1, and never splits
// a valid UTF-8 sequence. The width is tested before each character is taken, so a wide one may
// pass it by one: with width 5, two letters and three Chinese characters keep the letters and two
// of the characters, 6 units in all.
std::string CQuestionplazaUI::CutTextLength(const std::string& strText, int nWidth, bool bDots)
{
    size_t i = 0;
    int nCount = 0;
    while (i < strText.size() && nCount < nWidth)
    {
        unsigned uCode = 0;
        i += NextCodePoint(strText, i, uCode);
        // A malformed byte arrives as code 0 and so counts 1.
        nCount += uCode >= 0x4E00 && uCode <= 0x9FA5 ? 2 : 1;
    }
    std::string strCut = strText.substr(0, i);
    // Dots are added only when something was cut off, and they come on top of the width.
    if (i < strText.size() && bDots)
        strCut += ".....";
    return strCut;
}

void CQuestionplazaUI::SetTextCutLength(engine::Text* pText, const std::string& strText, int nWidth,
                                        bool bDots)
{
    SetText(pText, CutTextLength(strText, nWidth, bDots));
}

void CQuestionplazaUI::OnTabAll(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ClickBiaoqin(EQuestionplazaUI_All);
}

void CQuestionplazaUI::OnTabGood(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ClickBiaoqin(EQuestionplazaUI_Good);
}

void CQuestionplazaUI::OnTabActive(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ClickBiaoqin(EQuestionplazaUI_Active);
}

void CQuestionplazaUI::OnTabMe(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ClickBiaoqin(EQuestionplazaUI_Me);
}

void CQuestionplazaUI::OnQuit(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    Screens()->HidePanelDirect(EUIType_QuestionplazaUI);
    Screens()->ShowPanel(EUIType_MainSecondaryUI);
}

void CQuestionplazaUI::OnAddQuestion(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    Screens()->CreateGetUI(EUIType_InputQuestionUI, true);
    Screens()->ShowPanelDirect(EUIType_InputQuestionUI);
}

void CQuestionplazaUI::OnShare(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    CQuestionplazaShareUI* pShare =
        dynamic_cast<CQuestionplazaShareUI*>(Screens()->CreateGetUI(EUIType_QuestionplazaShareUI, true));
    if (pShare == nullptr)
        return;
    // With no question of the player's own there is nothing to list, so a prompt takes the place
    // of the share screen.
    if (!CQuestionplazaShareUI::CanShare())
    {
        Tip(EPrompt_PlazaShare);
        return;
    }
    // Fills the rows before the screen is shown.
    pShare->SetShowOpen(QuestionShareType_Me);
    Screens()->ShowPanelDirect(EUIType_QuestionplazaShareUI);
}

void CQuestionplazaUI::OnGoAnswer(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        Tip(EPrompt_PlazaAnswer);
}

void CQuestionplazaUI::OnPlazaShop(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    Screens()->ShowPanel(EUIType_ShopUI);
    // Sent after ShowPanel, so the shop is opened before it is told which tab to select.
    PostMsg("Shop_RefTable", SHOP_TAB_PLAZA);
}

void CQuestionplazaUI::OnTurnPage(enumTurnPage eTurn)
{
    // These three turns go back one page; any other value goes forward.
    const bool bPrevious =
        eTurn == TurnPage_QuickRight || eTurn == TurnPage_SlowRight || eTurn == TurnPage_PastTop;
    const int nPage = GetCurPage() + (bPrevious ? -1 : 1);
    // Going back from page 0 gives -1, which is held at 0, so the first page is requested again.
    SetCurPage(nPage < 0 ? 0 : nPage);
    // The request takes its page from GetCurPage, so the new page has to be stored before this
    // call, which also scrolls the list to the top.
    ClickBiaoqin(m_eCurTab);
}
