/*
 * Shows an effect on the panel of each living hero whose active skill can be cast.
 * ShowCardAngerEffect goes through slots 1 to 6, compares anger with the skill's need and calls
 * Add or Delete. Both do nothing when the slot is already in the wanted state, so the refresh can
 * be repeated freely. The map from slot to effect id is the sole record kept here, and effects are
 * stopped by that id.
 */
#include "battle/CardAngerEffMgr.h"

#include "tutorial/NewbieData.h"

#include "engine/Widget.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"

namespace
{
// In this stage the effect shows whatever the anger.
const int STAGE_ALWAYS_ANGRY = 4002;
const int FUNC_RELIVE = 4;
} // namespace

int CCardAngerEffMgr::GetEffectID(int nElement)
{
    if (nElement == 2)
        return 51;
    if (nElement == 3)
        return 52;
    return 50;
}

int CCardAngerEffMgr::GetSkillAngerNums(int nSkillId)
{
    // The scripted fight is tested before the record is used, so there the need is 0 whether or
    // not the skill exists.
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CSkillParam* pSkill =
        pTables != nullptr ? pTables->GetData<CSkillParam>(TABLE_SKILL, nSkillId) : nullptr;
    // The first scripted fight lets every anger skill be cast at once.
    if (CNewbieData::CurPlotFight() == 1)
        return 0;
    return pSkill != nullptr ? pSkill->GetNeedAnger() : 0;
}

void CCardAngerEffMgr::Add(int nPos, int nElement)
{
    // A slot that is listed keeps its running effect, even if a different element is passed this
    // time.
    if (FindPos(nPos))
        return;
    CUIManager* pUI = CUIManager::m_pInstance;
    CStandUI* pStand = pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
    engine::Widget* pPanel = pStand != nullptr ? pStand->GetCardPanel(nPos) : nullptr;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pPanel == nullptr || pLogic == nullptr || pLogic->GetEffectMgr() == nullptr)
        return;
    // The effect sits at the centre of the panel: a panel of 100 by 140 puts it at (50, 70).
    const engine::Size size = pPanel->getContentSize();
    CEffectCombinEvent* pEffect =
        new CEffectCombinEvent(GetEffectID(nElement), pPanel,
                               engine::Vec2(size.width * 0.5f, size.height * 0.5f), 0.0f, 0.0f, false);
    const int nId = pLogic->GetEffectMgr()->PlayEffect(pEffect);
    // An effect that did not start is not listed, so the next refresh tries again.
    if (nId != 0)
        m_mapEffect[nPos] = nId;
}

void CCardAngerEffMgr::Delete(int nPos)
{
    auto it = m_mapEffect.find(nPos);
    if (it == m_mapEffect.end())
        return;
    // The id is copied because erasing the entry invalidates the iterator. The entry goes even
    // when there is no effect manager to stop the effect.
    const int nId = it->second;
    m_mapEffect.erase(it);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetEffectMgr() != nullptr)
        pLogic->GetEffectMgr()->StopEffect(nId);
}

void CCardAngerEffMgr::ClearAngerEffect()
{
    // Delete erases the entry it is given, so each round starts again from the new first entry; an
    // iterator kept across the call would be invalid.
    while (!m_mapEffect.empty())
        Delete(m_mapEffect.begin()->first);
}

void CCardAngerEffMgr::ShowCardAngerEffect()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CUIManager* pUI = CUIManager::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // Nothing is refreshed unless the answer screen exists; effects already showing stay as they
    // are.
    if (pPlayer == nullptr || pUI == nullptr || pUI->FindUI<CAnswerUI>(EUIType_AnswerUI) == nullptr ||
        pLogic == nullptr || pLogic->GetBattleMgr() == nullptr)
        return;
    CBattleMgr* pBattle = pLogic->GetBattleMgr();
    CBattleHelper* pHelper = pPlayer->GetBattleHelper();
    const int nStage = pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_FUBEN);
    for (int nPos = 1; nPos <= 6; ++nPos)
    {
        const CCardData* pCard = pPlayer->GetBattleQueue()->GetBattleCardData(nPos);
        if (!pBattle->IsPlayerLive(nPos) || pCard == nullptr)
            continue;
        const int nSkill = pCard->GetActiveSkillID();
        const int nNeed = GetSkillAngerNums(nSkill);
        const int nAnger = pHelper->GetHeroCardAngerNums(nPos);
        // Anger equal to the need is enough: with a need of 100, 80 removes the effect and 100
        // goes on to the checks below.
        if (nStage != STAGE_ALWAYS_ANGRY && nAnger < nNeed)
        {
            Delete(nPos);
            continue;
        }
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        const CSkillParam* pSkill =
            pTables != nullptr ? pTables->GetData<CSkillParam>(TABLE_SKILL, nSkill) : nullptr;
        // A missing skill has a need of 0, so an anger of 0 passes the test above. It is caught
        // here, and the slot's effect is left unchanged.
        if (pSkill == nullptr)
            continue;
        // Only the skill's first function is examined. If it is of the revive type, full anger is
        // not enough: the effect is taken away until a teammate is dead.
        const SSkillFuncData* pFunc = pSkill->GetFuncProp(0);
        if (pFunc != nullptr && pFunc->nFuncType == FUNC_RELIVE && !pBattle->IsTeammateDie(nPos))
            Delete(nPos);
        else
            Add(nPos, pCard->GetCardMainProperty());
    }
}
