/*
 * Builds one detail row from the shared template and fills it again for each set of data. InitUI
 * has to succeed before the row has a root to put in a list. SetFinalRankBtnData then hides the
 * five card cells, writes the texts and shows again only the cells whose card id has a record.
 */
#include "UI/arena/FinalRankBaseUI.h"

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/arena/FinalUI.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"
#include "tables/CardParam.h"
#include "tables/TableDataMgr.h"

namespace
{
const int TAG_NAME = 554;
const int TAG_LEVEL = 555;
const int TAG_RANK = 557;
const int TAG_HURT = 558;
const int TAG_COMBAT = 560;
// (level text, head anchor) of the five card cells.
const int TAG_CELL[CFinalRankBaseUI::CARD_COUNT][2] = {
    {563, 562}, {564, 565}, {568, 569}, {566, 567}, {570, 571}};
const int TEXT_LEVEL = 82;

// Puts the level into the configured level text; the player's level and the card levels share this
// format.
std::string LevelText(int nLevel)
{
    const std::string strFormat = Tables() != nullptr ? Tables()->GetConfigText(TEXT_LEVEL) : std::string();
    return CTextFormat::Format(strFormat, {nLevel});
}
} // namespace

CFinalRankBaseUI::~CFinalRankBaseUI()
{
    // The heads go before the root, since they were created in holders that belong to the root's
    // widget tree.
    for (FinalRankDetial& cell : m_cells)
        CCardUI::Destroy(cell.pHead);
    if (m_pRoot != nullptr)
        m_pRoot->release();
    m_pRoot = nullptr;
}

bool CFinalRankBaseUI::InitUI()
{
    // A row that already has its root is kept, so the owner may call this before every refill.
    if (m_pRoot != nullptr)
        return true;
    return InitFromTemplate(CFinalUI::GetFinalRankBaseUITemplate(), EUIType_FinalRankItem);
}

bool CFinalRankBaseUI::DoDataExchange()
{
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pLevel, TAG_LEVEL);
    BindCtrl(m_pRank, TAG_RANK);
    BindCtrl(m_pHurt, TAG_HURT);
    BindCtrl(m_pCombat, TAG_COMBAT);
    for (int k = 0; k < CARD_COUNT; ++k)
    {
        FinalRankDetial& cell = m_cells[k];
        BindCtrl(cell.pLevel, TAG_CELL[k][0]);
        BindCtrl(cell.pHeadAnchor, TAG_CELL[k][1]);
        // Binding again keeps an existing head instead of creating a second one in the same
        // holder.
        if (cell.pHead == nullptr)
            cell.pHead = CCardUI::CreateInHolder(cell.pHeadAnchor, ECardUIType_CardHead);
    }
    return true;
}

void CFinalRankBaseUI::_ResetUIData()
{
    for (FinalRankDetial& cell : m_cells)
    {
        CUIToolHelper::ShowCtrl(cell.pLevel, false);
        CUIToolHelper::ShowCtrl(cell.pHeadAnchor, false);
    }
}

void CFinalRankBaseUI::SetFinalRankBtnData(int nIndex, const std::string& strName, int nLevel, int nHurt,
                                           int nCombat, const int* pCardIds, const int* pCardLevels)
{
    _ResetUIData();
    // The index counts from 0 and the shown rank from 1, so index 0 reads "1".
    CUIToolHelper::SetCtrlText(m_pRank, std::to_string(nIndex + 1));
    CUIToolHelper::SetCtrlText(m_pName, strName);
    CUIToolHelper::SetCtrlText(m_pLevel, LevelText(nLevel));
    CUIToolHelper::SetCtrlText(m_pHurt, std::to_string(nHurt));
    CUIToolHelper::SetCtrlText(m_pCombat, std::to_string(nCombat));
    for (int k = 0; k < CARD_COUNT; ++k)
    {
        FinalRankDetial& cell = m_cells[k];
        CUIToolHelper::SetCtrlText(cell.pLevel, LevelText(pCardLevels[k]));
        // An id without a card record leaves its cell hidden, as _ResetUIData set it; this keeps a
        // reused row from showing an earlier player's card.
        if (FindRecord<CCardParam>(TABLE_CARD, pCardIds[k]) == nullptr)
            continue;
        if (cell.pHead != nullptr && cell.pHead->GetRoot() != nullptr)
            cell.pHead->SetCardHeadByItemID(EUIType_FinalRankItem, pCardIds[k]);
        CUIToolHelper::ShowCtrl(cell.pLevel, true);
        CUIToolHelper::ShowCtrl(cell.pHeadAnchor, true);
    }
}
