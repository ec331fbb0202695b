#pragma once

#include <string>

#include "UI/framework/ListViewEx.h"
#include "UI/framework/UIBase.h"
#include "quiz/QuestionPiazzaMgr.h"

class CCardUI;
class CQuestionData;
class CQuestionDataMgr;
class CQuestionplaza_MeUI;
class CQuestionplaza_QuestUI;

namespace engine
{
class Button;
class Layout;
class ListView;
class Slider;
class Text;
} // namespace engine

// The question plaza (screen type 96): pages of other players' questions (all, most liked),
// the active tab and the player's own questions with their likes, the submission form, the
// share panel and the plaza shop. Pages are asked for with 5013; the replies redraw it.
class CQuestionplazaUI : public CUIBase
{
public:
    static constexpr int ROW_COUNT = 10;
    static constexpr int SPACER_HEIGHT = 8;

    CQuestionplazaUI();
    ~CQuestionplazaUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // Asks for the tab's page (the page of the tab shown so far), then draws the tab from
    // its pool at once; the reply draws it again.
    void ClickBiaoqin(EQuestionplazaUI_Type eTab);
    // EQuestionplazaUI_None keeps the current tab (nothing before the first draw).
    void UpdateQuestionUIType(EQuestionplazaUI_Type eTab, bool bToTop);
    void UpdateQuestionGoodState(int nQuestionId);
    void UpdateQuestionMeState();
    void CreateMeQutionZoomOut(CQuestionData* pData);
    void CloseMeQutionZoomOut();

    EQuestionplazaUI_Type GetCurTab() const { return m_eCurTab; }
    CQuestionDataMgr* GetCurQuestionDataMgr() const;
    // The current tab's pages; -1 without a current tab. A set ignores negative values.
    int GetCurPage() const;
    void SetCurPage(int nPage);
    int GetMaxPage() const;
    void SetMaxPage(int nPage);

    CQuestionplaza_QuestUI* GetQuestRow(int i) const { return m_pQuestRow[i]; }
    CQuestionplaza_MeUI* GetMeRow(int i) const { return m_pMeRow[i]; }
    CQuestionplaza_QuestUI* GetZoomRow() const { return m_pZoomRow; }

    // The text cut to a display width: code points in order, a CJK unified ideograph
    // (U+4E00 to U+9FA5) counting 2 and any other 1, until the count reaches the width;
    // "....." follows when characters remain and bDots. A malformed or cut UTF-8 sequence
    // counts as one character of width 1 and is never read past the text's end.
    static std::string CutTextLength(const std::string& strText, int nWidth, bool bDots);
    static void SetTextCutLength(engine::Text* pText, const std::string& strText, int nWidth, bool bDots);

    void OnTabAll(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTabGood(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTabActive(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTabMe(engine::Ref* pSender, engine::TouchEventType eType);
    void OnQuit(engine::Ref* pSender, engine::TouchEventType eType);
    void OnAddQuestion(engine::Ref* pSender, engine::TouchEventType eType);
    void OnShare(engine::Ref* pSender, engine::TouchEventType eType);
    void OnGoAnswer(engine::Ref* pSender, engine::TouchEventType eType);
    void OnPlazaShop(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTurnPage(enumTurnPage eTurn);

private:
    void ReleaseRows();

    EQuestionplazaUI_Type m_eCurTab = EQuestionplazaUI_None;
    int m_nCurPage[CQuestionPiazzaMgr::POOL_COUNT] = {};
    int m_nMaxPage[CQuestionPiazzaMgr::POOL_COUNT] = {};

    CQuestionplaza_QuestUI* m_pQuestRow[ROW_COUNT] = {};
    engine::Layout* m_pSpacer[ROW_COUNT] = {};
    CQuestionplaza_MeUI* m_pMeRow[ROW_COUNT] = {};
    CQuestionplaza_QuestUI* m_pZoomRow = nullptr;
    CListViewEx* m_pQuestPager = nullptr;
    CListViewEx* m_pMePager = nullptr;
    CCardUI* m_pLeaderHead = nullptr;

    engine::Button* m_pTab[CQuestionPiazzaMgr::POOL_COUNT] = {};
    engine::Button* m_pQuit = nullptr;
    engine::Widget* m_pQuestPanel = nullptr;
    engine::ListView* m_pQuestList = nullptr;
    engine::Slider* m_pQuestSlider = nullptr;
    engine::Text* m_pPageText = nullptr;
    engine::Widget* m_pActivePanel = nullptr;
    engine::Button* m_pGoAnswer = nullptr;
    engine::Widget* m_pMePanel = nullptr;
    engine::ListView* m_pMeList = nullptr;
    engine::Slider* m_pMeSlider = nullptr;
    engine::Button* m_pAdd = nullptr;
    engine::Widget* m_pHeadHolder = nullptr;
    engine::Text* m_pRoleName = nullptr;
    engine::Text* m_pLabel = nullptr;
    engine::Text* m_pQuestionCount = nullptr;
    engine::Text* m_pGoodCount = nullptr;
    engine::Widget* m_pZoomHolder = nullptr;
    engine::Button* m_pShare = nullptr;
    engine::Button* m_pShop = nullptr;
};
