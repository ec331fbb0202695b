/*
 * Writes one purchase result into a row of three labels. InitRow has to come before SetData, since
 * the labels are bound from the root that InitRow clones.
 */
#include "UI/shop/TouchGoldItemInfoUI.h"

#include <string>

#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"
#include "shop/TouchGoldData.h"
#include "tables/TableDataMgr.h"

namespace
{
const int TAG_RUNE = 52;
const int TAG_GOLD = 50;
const int TAG_MULTIPLE = 54;
const int TEXT_MULTIPLE = 251;
} // namespace

CTouchGoldItemInfoUI::~CTouchGoldItemInfoUI()
{
    if (m_pRoot != nullptr)
    {
        // Leaving the parent first is sound because the row still holds its own reference, which
        // the release then gives up.
        m_pRoot->removeFromParent();
        m_pRoot->release();
    }
}

bool CTouchGoldItemInfoUI::InitRow(engine::Widget* pTemplate)
{
    return m_pRoot != nullptr || InitFromTemplate(pTemplate, EUIType_TouchGoldItemInfoUI);
}

bool CTouchGoldItemInfoUI::DoDataExchange()
{
    BindCtrl(m_pRune, TAG_RUNE);
    BindCtrl(m_pGold, TAG_GOLD);
    BindCtrl(m_pMultiple, TAG_MULTIPLE);
    return true;
}

void CTouchGoldItemInfoUI::SetData(const CTouchGoldData& data)
{
    CUIToolHelper::SetCtrlText(m_pRune, std::to_string(data.nCostRune));
    CUIToolHelper::SetCtrlText(m_pGold, std::to_string(data.nGetGold));
    const bool bMultiple = data.nMultiple > 1;
    CUIToolHelper::ShowCtrl(m_pMultiple, bMultiple);
    // A multiple of 3 shows the line with 3 put into its text; a multiple of 1 leaves it hidden
    // with its old text.
    if (bMultiple && Tables() != nullptr)
        CUIToolHelper::SetCtrlText(
            m_pMultiple, CTextFormat::Format(Tables()->GetConfigText(TEXT_MULTIPLE), {data.nMultiple}));
}
