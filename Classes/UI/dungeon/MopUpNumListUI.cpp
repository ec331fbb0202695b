/*
 * Builds and fills one title row of the sweep result list. Init has to succeed before SetMopNum
 * has controls to write to. Each row holds its own root, while the template it was cloned from is
 * shared by all rows through a static pointer until ReleaseTemplate drops it.
 */
#include "UI/dungeon/MopUpNumListUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "dungeon/MopUpUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/TableDataMgr.h"

engine::Layout* CMopUpNumListUI::m_pPanelTemplate = nullptr;

namespace
{
const int TEXT_RUN_TITLE = 125;
}

CMopUpNumListUI::~CMopUpNumListUI()
{
    if (m_pRoot != nullptr)
        m_pRoot->release();
}

bool CMopUpNumListUI::Init()
{
    if (m_pRoot != nullptr)
        return true;
    m_pRoot = CCardUI::CloneTemplate(m_pPanelTemplate, EUIType_MopUpNumListUI);
    if (m_pRoot == nullptr)
        return false;
    CUIBase::BindCtrl(m_pTitle, m_pRoot, TAG_TITLE);
    CUIBase::BindCtrl(m_pExp, m_pRoot, TAG_EXP);
    CUIBase::BindCtrl(m_pGold, m_pRoot, TAG_GOLD);
    return true;
}

void CMopUpNumListUI::SetMopNum(int nRun)
{
    CMopUpUIHelper* pHelper = Logic() != nullptr ? Logic()->GetMopUpUIHelper() : nullptr;
    // The run index counts from 0 but the title counts from 1: index 0 is titled 1. Exp and gold
    // are looked up with the unchanged index.
    if (m_pTitle != nullptr && Tables() != nullptr)
        m_pTitle->setString(CTextFormat::Format(Tables()->GetConfigText(TEXT_RUN_TITLE), {nRun + 1}));
    if (m_pExp != nullptr)
        m_pExp->setString(std::to_string(pHelper != nullptr ? pHelper->GetMopDropExp(nRun) : 0));
    if (m_pGold != nullptr)
        m_pGold->setString(std::to_string(pHelper != nullptr ? pHelper->GetMopDropMoney(nRun) : 0));
}

void CMopUpNumListUI::ReleaseTemplate()
{
    if (m_pPanelTemplate != nullptr)
        m_pPanelTemplate->release();
    // Cleared so that the next Init makes a new template instead of cloning a released one.
    m_pPanelTemplate = nullptr;
}
