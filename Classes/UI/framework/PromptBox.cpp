/*
 * Builds one tip from a clone of the shared layout and puts a rich text in place of its plain
 * label. InitUI has to succeed before SetPrompt can show anything, and ReleaseUI undoes it. Only
 * the root is retained; the label and the rich text live as its children.
 */
#include "UI/framework/PromptBox.h"

#include <vector>

#include "engine/Director.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"

CPromptBox::~CPromptBox()
{
    ReleaseUI();
}

bool CPromptBox::InitUI()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CPromptHelper* pHelper = pLogic != nullptr ? pLogic->GetPromptHelper() : nullptr;
    engine::Widget* pTemplate = pHelper != nullptr ? pHelper->GetTipTemplate() : nullptr;
    if (pTemplate == nullptr)
        return false;
    m_pRoot = pTemplate->clone();
    if (m_pRoot == nullptr)
        return false;
    m_pRoot->retain();
    m_pText = dynamic_cast<engine::Text*>(m_pRoot->getWidgetChildByTag(TAG_TEXT));
    if (m_pText == nullptr)
    {
        CUIBase::ReportMissingCtrl(TAG_TEXT);
        // A layout without the label still counts as built: m_pRichText stays null and SetPrompt
        // then does nothing.
        return true;
    }
    SetCtrlFontEffect(m_pText);
    m_pRichText = engine::RichText::create();
    // The rich text takes the label's place and anchor, one level above it, and the label is
    // emptied so that its own string does not show underneath.
    m_pRichText->setPosition(m_pText->getPosition());
    m_pRichText->setAnchorPoint(m_pText->getAnchorPoint());
    m_pRoot->addChild(m_pRichText, m_pText->getLocalZOrder() + 1);
    m_pText->setString("");
    return true;
}

void CPromptBox::SetPrompt(const std::string& strText)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CUIToolHelper* pTool = pLogic != nullptr ? pLogic->GetUIToolHelper() : nullptr;
    if (m_pRichText == nullptr || pTool == nullptr)
        return;
    std::vector<engine::RichElement*> vecElements;
    pTool->GetFinalText(strText, vecElements);
    pTool->SetRichText(m_pRichText, vecElements);
}

void CPromptBox::ReleaseUI()
{
    if (m_pRoot == nullptr)
        return;
    engine::Widget* pRoot = m_pRoot;
    // Clearing the pointers first makes a repeated call harmless, which is needed because the
    // destructor calls this again after an owner has done so.
    m_pRoot = nullptr;
    m_pText = nullptr;
    m_pRichText = nullptr;
    if (pRoot->getParent() != nullptr)
        pRoot->removeFromParentAndCleanup(engine::Director::peekInstance() != nullptr);
    pRoot->release();
}
