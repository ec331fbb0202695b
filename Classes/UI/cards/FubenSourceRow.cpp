/*
 * Fills one list row with a dungeon stage, joining the stage record, its map record and the
 * player's progress. Bind comes first: it finds the controls, creates the head icon and leaves the
 * row hidden. Fill then writes the texts and shows the row, with IsStageOpen deciding between the
 * entry count and the closed text. Fill writes the user data only for an open stage, so a row used
 * again needs Reset before it.
 */
#include "UI/cards/FubenSourceRow.h"

#include <string>

#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIToolHelper.h"
#include "dungeon/FubenMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/TableDataMgr.h"

namespace
{
constexpr auto SetText = &CUIToolHelper::SetCtrlText;

} // namespace

CFubenSourceRow::~CFubenSourceRow()
{
    CCardUI::Destroy(m_pIcon);
}

bool CFubenSourceRow::Bind(engine::Widget* pParent, EUIType eType, int nRow, int nIcon, int nMap, int nStage,
                           int nEntries, int nDifficulty)
{
    m_eType = eType;
    if (CUIBase::BindCtrl(m_pRow, pParent, nRow) == nullptr)
        return false;
    m_pRow->setTouchEnabled(true);
    // Only the row itself is required; a missing child control does not make Bind fail.
    CUIBase::BindCtrl(m_pIconHolder, m_pRow, nIcon);
    CUIBase::BindCtrl(m_pMap, m_pRow, nMap);
    CUIBase::BindCtrl(m_pStage, m_pRow, nStage);
    CUIBase::BindCtrl(m_pEntries, m_pRow, nEntries);
    CUIBase::BindCtrl(m_pDifficulty, m_pRow, nDifficulty);
    // A repeated Bind keeps the head it already has, so a second one is not stacked in the holder.
    if (m_pIcon == nullptr)
        m_pIcon = CCardUI::CreateInHolder(m_pIconHolder, ECardUIType_CardHead);
    Reset();
    return true;
}

void CFubenSourceRow::Reset()
{
    if (m_pRow == nullptr)
        return;
    m_pRow->setVisible(false);
    m_pRow->setIntUserData(0);
}

bool CFubenSourceRow::IsStageOpen(int nStage, bool bNeedLevel)
{
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    CPlayer* pPlayer = ThePlayer();
    if (pStage == nullptr || pPlayer == nullptr)
        return false;
    const CFubenMgr* pProgress = pPlayer->GetFubenMgr();
    // The map is checked by the stage's owner id and the stage by its own id; the level is looked
    // at last and only on request.
    return pProgress->GetFrontFubenIsPassed(pStage->GetOwnerId()) &&
           pProgress->GetFrontFubenBaseIsPassed(nStage) &&
           (!bNeedLevel || pPlayer->GetDynamicData()->GetCurLevel() >= pStage->GetNeedLevel());
}

bool CFubenSourceRow::Fill(int nStage, bool bNeedLevel)
{
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    // A missing stage also leaves pMap null, so the one test below covers both records.
    const CFuben* pMap = pStage != nullptr ? FindRecord<CFuben>(TABLE_FUBEN, pStage->GetOwnerId()) : nullptr;
    if (pMap == nullptr || m_pRow == nullptr)
        return false;
    if (FindRecord<CCardParam>(TABLE_CARD, pStage->GetBoss()) != nullptr && m_pIcon != nullptr)
    {
        m_pIcon->SetCardHeadByItemID(m_eType, pStage->GetBoss());
        if (m_pIconHolder != nullptr)
            m_pIconHolder->setVisible(true);
    }
    SetText(m_pMap, pMap->GetName());
    SetText(m_pStage, pStage->GetName());
    const int nDifficulty = pMap->GetDifficult();
    // Difficulty 1 gives text 7 + 1 - 1 = 7 and difficulty 4 gives text 10; other values leave the
    // label empty.
    SetText(m_pDifficulty, nDifficulty >= 1 && nDifficulty <= 4
                               ? UIText(TEXT_DIFFICULTY_FIRST + nDifficulty - 1)
                               : std::string());
    // Text and colour go back to neutral first, because an earlier closed stage leaves the label
    // red.
    SetText(m_pEntries, " ");
    if (m_pEntries != nullptr)
        m_pEntries->setColor(engine::Color3B(255, 255, 255));
    if (IsStageOpen(nStage, bNeedLevel))
    {
        // IsStageOpen is true only with a player, so ThePlayer() needs no test here.
        const FubenBaseData* pData = ThePlayer()->GetFubenMgr()->GetFubenBaseDataById(nStage);
        // Two entries out of three read "2/3"; a stage whose number is 0 gets an empty text.
        SetText(m_pEntries, pStage->GetNum() > 0 && pData != nullptr
                                ? std::to_string(pData->nEnterNum) + "/" + std::to_string(pStage->GetNum())
                                : std::string());
        m_pRow->setIntUserData(nStage);
    }
    else
    {
        SetText(m_pEntries, UIText(TEXT_CLOSED));
        if (m_pEntries != nullptr)
            m_pEntries->setColor(engine::Color3B(255, 0, 0));
    }
    m_pRow->setVisible(true);
    return true;
}
