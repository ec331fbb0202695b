/*
 * Collects a question, four answers and the mark of the right one, checks them and hands them to
 * the network sender. Binding comes before event hookup, because the listeners attach to the bound
 * controls. Touching a choice stores its index in m_nRightAnswer, which the marks, the check and
 * the send all read. Sending leaves the form filled; ClearInputData empties it when called from
 * outside, as the confirm prompt does.
 */
#include "UI/quiz/InputQuestionUI.h"

#include "engine/Button.h"
#include "engine/TextField.h"

#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "quiz/QuestionPiazzaMgr.h"
#include "quiz/QuestionSend.h"

namespace
{
const int TAG_QUESTION_PANEL = 15;
const int TAG_QUESTION = 55;
const int TAG_ANSWER_PANELS[CInputQuestionUI::ANSWER_COUNT] = {23, 26, 29, 32};
const int TAG_CHOICES[CInputQuestionUI::ANSWER_COUNT] = {83, 87, 91, 95};
const int TAG_SEND = 45;
const int TAG_QUIT = 54;

// Null while there is no network manager, so callers test the result before using it.
CQuestionSend* Sender()
{
    return GameNet() != nullptr ? GameNet()->GetQuestionSend() : nullptr;
}

std::string FieldText(const engine::TextField* pField)
{
    return pField != nullptr ? pField->getString() : std::string();
}
} // namespace

bool CInputQuestionUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    // -1 means no answer is marked yet; CheckInput refuses to send in that state.
    m_nRightAnswer = -1;
    return true;
}

bool CInputQuestionUI::DoDataExchange()
{
    BindCtrl(m_pQuestionPanel, TAG_QUESTION_PANEL);
    BindCtrl(m_pQuestion, m_pQuestionPanel, TAG_QUESTION);
    for (int i = 0; i < ANSWER_COUNT; ++i)
    {
        BindCtrl(m_pAnswerPanel[i], TAG_ANSWER_PANELS[i]);
        // The children's tags follow from the panel's: panel 23 holds 24 and the text field 25.
        // For the choices below, 83 holds 85 and 86.
        BindCtrl(m_pAnswerUnused[i], m_pAnswerPanel[i], TAG_ANSWER_PANELS[i] + 1);
        BindCtrl(m_pAnswer[i], m_pAnswerPanel[i], TAG_ANSWER_PANELS[i] + 2);
        BindCtrl(m_pChoice[i], TAG_CHOICES[i]);
        BindCtrl(m_pUnmarked[i], m_pChoice[i], TAG_CHOICES[i] + 2);
        BindCtrl(m_pMarked[i], m_pChoice[i], TAG_CHOICES[i] + 3);
    }
    BindCtrl(m_pSend, TAG_SEND);
    BindCtrl(m_pQuit, TAG_QUIT);
    return true;
}

bool CInputQuestionUI::DoEventAdd()
{
    engine::TextField* fields[] = {m_pQuestion, m_pAnswer[0], m_pAnswer[1], m_pAnswer[2], m_pAnswer[3]};
    for (engine::TextField* pField : fields)
        if (pField != nullptr)
            pField->addEventListener([this, pField](engine::Ref*, engine::TextFieldEventType eType)
                                     { OnFieldEvent(pField, eType); });
    for (engine::Button* pChoice : m_pChoice)
        AddTouchEvent(pChoice, &CInputQuestionUI::OnChoose);
    return AddTouchEvents<CInputQuestionUI>(
        {{m_pSend, &CInputQuestionUI::OnSend}, {m_pQuit, &CInputQuestionUI::OnQuit}});
}

void CInputQuestionUI::OnHidePanel()
{
    CloseAllInput();
}

void CInputQuestionUI::ClearInputData()
{
    CUIToolHelper* pTool = Logic() != nullptr ? Logic()->GetUIToolHelper() : nullptr;
    engine::TextField* fields[] = {m_pQuestion, m_pAnswer[0], m_pAnswer[1], m_pAnswer[2], m_pAnswer[3]};
    for (engine::TextField* pField : fields)
    {
        if (pField == nullptr)
            continue;
        if (pTool != nullptr)
            pTool->SetTextField(pField, "");
        else
            pField->setString("");
    }
    // Reset the index before ShowChoice, which draws the marks from it; with -1 no index matches
    // and all four marks go out.
    m_nRightAnswer = -1;
    ShowChoice();
}

void CInputQuestionUI::SetQuestionNameInput()
{
    // The answers give up the keyboard first, so that the question ends up as the one field
    // holding it.
    for (engine::TextField* pField : m_pAnswer)
        if (pField != nullptr)
            pField->detachWithIME();
    if (m_pQuestion != nullptr)
        m_pQuestion->attachWithIME();
}

void CInputQuestionUI::CloseAllInput()
{
    engine::TextField* fields[] = {m_pQuestion, m_pAnswer[0], m_pAnswer[1], m_pAnswer[2], m_pAnswer[3]};
    for (engine::TextField* pField : fields)
        if (pField != nullptr)
            pField->detachWithIME();
}

void CInputQuestionUI::OnFieldEvent(engine::TextField* pField, int eType)
{
    // Only a field gaining the keyboard matters here; it takes the keyboard from the other four,
    // so one field at a time is being edited.
    if (eType != engine::TEXTFIELD_EVENT_ATTACH_WITH_IME)
        return;
    engine::TextField* fields[] = {m_pQuestion, m_pAnswer[0], m_pAnswer[1], m_pAnswer[2], m_pAnswer[3]};
    for (engine::TextField* pOther : fields)
        if (pOther != nullptr && pOther != pField)
            pOther->detachWithIME();
}

void CInputQuestionUI::ShowChoice()
{
    for (int i = 0; i < ANSWER_COUNT; ++i)
    {
        CUIToolHelper::ShowCtrl(m_pUnmarked[i], true);
        // The unmarked picture stays on for every choice; only the marked one switches.
        CUIToolHelper::ShowCtrl(m_pMarked[i], i == m_nRightAnswer);
    }
}

void CInputQuestionUI::OnChoose(engine::Ref* pSender, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    // The sender's position in m_pChoice is the answer index, 0 to 3. Touching the marked choice
    // again keeps it marked.
    for (int i = 0; i < ANSWER_COUNT; ++i)
        if (pSender == m_pChoice[i])
            m_nRightAnswer = i;
    ShowChoice();
}

// Returns the text id of the first problem found, or 0 when the form can be sent. Empty answers
// are caught before the comparison, so two blank fields report a missing answer, not equal ones.
int CInputQuestionUI::CheckInput() const
{
    const std::string strQuestion = FieldText(m_pQuestion);
    if (strQuestion.empty())
        return TEXT_NO_QUESTION;
    std::string strAnswer[ANSWER_COUNT];
    for (int i = 0; i < ANSWER_COUNT; ++i)
    {
        strAnswer[i] = FieldText(m_pAnswer[i]);
        if (strAnswer[i].empty())
            return TEXT_NO_ANSWER;
    }
    for (int i = 0; i < ANSWER_COUNT; ++i)
        for (int k = i + 1; k < ANSWER_COUNT; ++k)
            if (strAnswer[i] == strAnswer[k])
                return TEXT_SAME_ANSWERS;
    if (m_nRightAnswer < 0)
        return TEXT_NO_RIGHT;
    // The plaza reads each text back into 256 bytes with its zero: a longer one would
    // never be shown.
    if (strQuestion.size() > CQuestionSend::TEXT_MAX_BYTES)
        return TEXT_TOO_LONG;
    for (const std::string& str : strAnswer)
        if (str.size() > CQuestionSend::TEXT_MAX_BYTES)
            return TEXT_TOO_LONG;
    return 0;
}

void CInputQuestionUI::OnSend(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    const int nText = CheckInput();
    // A non-zero result is the id of the text to show; the form stays as it is for correction.
    if (nText != 0)
    {
        if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
            Logic()->GetMsgYesNoHelper()->PromptInfo(CConfirPrompt::Create("", nText));
        return;
    }
    if (Sender() != nullptr)
        Sender()->SendInputQuestion(FieldText(m_pQuestion), FieldText(m_pAnswer[0]), FieldText(m_pAnswer[1]),
                                    FieldText(m_pAnswer[2]), FieldText(m_pAnswer[3]), m_nRightAnswer);
    CloseAllInput();
}

void CInputQuestionUI::OnQuit(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    if (Screens() != nullptr)
        Screens()->HidePanelDirect(EUIType_InputQuestionUI);
    if (Sender() != nullptr)
        Sender()->AskQuestionPiazza(EQuestionplazaUI_Me, 0);
}
