/*
 * Shows the opponent's answer by switching bound widgets: one of four position marks, a text, and
 * either the right or the wrong sign. The setters test their widgets for null, so a missing
 * control is skipped.
 */
#include "UI/quiz/OtherAnswerUI.h"

#include "engine/Text.h"
#include "engine/Widget.h"

bool COtherAnswerUI::DoDataExchange()
{
    BindCtrl(m_pPanel, TAG_PANEL);
    for (int i = 0; i < POS_COUNT; ++i)
        BindCtrl(m_pPos[i], m_pPanel, TAG_POS_FIRST + i);
    BindCtrl(m_pAnswerText, m_pPanel, TAG_ANSWER_TEXT);
    BindCtrl(m_pRight, m_pPanel, TAG_RIGHT);
    BindCtrl(m_pWrong, m_pPanel, TAG_WRONG);
    return true;
}

void COtherAnswerUI::SetOtherAnswerRight(bool bRight)
{
    if (m_pRight != nullptr)
        m_pRight->setVisible(bRight);
    if (m_pWrong != nullptr)
        m_pWrong->setVisible(!bRight);
}

void COtherAnswerUI::SetOtherAnswerIndex(int nPos)
{
    if (nPos < 0 || nPos >= POS_COUNT)
        return;
    // Going through all four marks also hides the previous one: position 2 leaves only the mark
    // with tag 146 visible.
    for (int k = 0; k < POS_COUNT; ++k)
    {
        if (m_pPos[k] != nullptr)
            m_pPos[k]->setVisible(k == nPos);
    }
}

void COtherAnswerUI::SetOtherAnswerContent(const std::string& strText)
{
    if (m_pAnswerText != nullptr)
        m_pAnswerText->setString(strText);
}

void COtherAnswerUI::ShowOtherAnswer(bool bShow)
{
    if (m_pShownPanel != nullptr)
        m_pShownPanel->setVisible(bShow);
}
