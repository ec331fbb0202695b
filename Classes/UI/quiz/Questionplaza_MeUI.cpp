/*
 * Draws one row of the player's own questions by cloning a layout template that the rows share
 * through two statics. The first InitUI makes and retains the template, later ones only clone it,
 * and the ReleaseUI that brings the clone count to zero gives it back. The row keeps the
 * question's id rather than its data, so a touch on the enlarge button looks the question up again
 * in the plaza's current pool.
 */
#include "UI/quiz/Questionplaza_MeUI.h"

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/QuestionplazaUI.h"
#include "game/Roots.h"
#include "quiz/QuestionData.h"
#include "quiz/QuestionDataMgr.h"

namespace
{
const int TAG_QUESTION = 5;
const int TAG_UNUSED = 7;
const int TAG_GOOD_NUM = 8;
const int TAG_ZOOM = 10;
} // namespace

engine::Widget* CQuestionplaza_MeUI::m_pPanelTemplate = nullptr;
int CQuestionplaza_MeUI::m_nTemplateCloneNums = 0;

CQuestionplaza_MeUI::~CQuestionplaza_MeUI()
{
    ReleaseUI();
}

bool CQuestionplaza_MeUI::InitUI()
{
    // A second call keeps the existing clone, so a row is counted once.
    if (m_pRoot != nullptr)
        return true;
    if (m_pPanelTemplate == nullptr && Screens() != nullptr)
    {
        m_pPanelTemplate = Screens()->CreateWidget(EUIType_Questionplaza_MeUI);
        if (m_pPanelTemplate != nullptr)
            m_pPanelTemplate->retain();
    }
    if (!InitFromTemplate(m_pPanelTemplate, EUIType_Questionplaza_MeUI))
        return false;
    // Counted only after a successful clone, to match ReleaseUI, which subtracts only for a row
    // that has a root.
    ++m_nTemplateCloneNums;
    return true;
}

bool CQuestionplaza_MeUI::DoDataExchange()
{
    BindCtrl(m_pQuestion, TAG_QUESTION);
    BindCtrl(m_pUnused, TAG_UNUSED);
    BindCtrl(m_pGoodNum, TAG_GOOD_NUM);
    BindCtrl(m_pZoom, TAG_ZOOM);
    return true;
}

bool CQuestionplaza_MeUI::DoEventAdd()
{
    return AddTouchEvent(m_pZoom, &CQuestionplaza_MeUI::ClickZoomMaxQuestion);
}

bool CQuestionplaza_MeUI::ReleaseUI()
{
    CUIBase::ReleaseUI();
    // The destructor calls this again after an explicit release; the null root then keeps the
    // count from falling twice.
    if (m_pRoot == nullptr)
        return true;
    m_pRoot->removeFromParent();
    m_pRoot->release();
    m_pRoot = nullptr;
    // With three rows the count goes 3, 2, 1, 0, and only the third release frees the template and
    // unloads its pictures.
    if (--m_nTemplateCloneNums == 0 && m_pPanelTemplate != nullptr)
    {
        m_pPanelTemplate->release();
        m_pPanelTemplate = nullptr;
        if (Screens() != nullptr)
            Screens()->UnLoadPlist(EUIType_Questionplaza_MeUI);
    }
    return true;
}

void CQuestionplaza_MeUI::UpdateData(CQuestionData* pData)
{
    if (pData == nullptr)
        return;
    m_nQuestionID = pData->GetQuestionID();
    CQuestionplazaUI::SetTextCutLength(m_pQuestion, pData->GetQuestion(), TEXT_WIDTH, true);
    if (m_pGoodNum != nullptr)
        m_pGoodNum->setString(std::to_string(pData->GetGoodNum()));
}

void CQuestionplaza_MeUI::ClickZoomMaxQuestion(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Screens() == nullptr || !Screens()->IsVisible(EUIType_QuestionplazaUI))
        return;
    CQuestionplazaUI* pPlaza = Screens()->FindUI<CQuestionplazaUI>(EUIType_QuestionplazaUI);
    CQuestionDataMgr* pPool = pPlaza != nullptr ? pPlaza->GetCurQuestionDataMgr() : nullptr;
    CQuestionData* pData = pPool != nullptr ? pPool->GetQuestionDataFromQuestionID(m_nQuestionID) : nullptr;
    if (pData != nullptr)
        pPlaza->CreateMeQutionZoomOut(pData);
}
