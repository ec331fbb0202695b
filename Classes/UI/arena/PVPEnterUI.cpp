/*
 * Offers the ways into PvP, arena and trial, each behind an open level from the function table.
 * OnShowPanel writes the needed level beside each function the player has not reached, and the
 * click handlers check again through IsLocked, which also tells the player why. A click that
 * passes sends a request, asks the arena helper for the rank, or opens the trial screen if its
 * data is already loaded.
 */
#include "UI/arena/PVPEnterUI.h"

#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaHelper.h"
#include "arena/CrusadeSend.h"
#include "arena/PvpSend.h"
#include "arena/TrialCom.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/ArenaData.h"
#include "tables/FubenBase.h"
#include "tables/FuncOpenParam.h"

namespace
{
const int TAG_PVP_BTN = 91;
const int TAG_ARENA_BTN = 89;
const int TAG_TRIAL_BTN = 90;
const int TAG_PVP_LEVEL = 520;
const int TAG_ARENA_LEVEL = 521;
const int TAG_TRIAL_LEVEL = 522;
const int TEXT_OPEN_LEVEL = 23;

int PlayerLevel()
{
    // Without a player the level counts as 0, so a function with an open level above 0 is locked.
    return ThePlayer() != nullptr ? ThePlayer()->GetDynamicData()->GetCurLevel() : 0;
}
} // namespace

bool CPVPEnterUI::DoDataExchange()
{
    BindCtrl(m_pPVPBtn, TAG_PVP_BTN);
    BindCtrl(m_pArenaBtn, TAG_ARENA_BTN);
    BindCtrl(m_pTrialBtn, TAG_TRIAL_BTN);
    BindCtrl(m_pPVPLevel, TAG_PVP_LEVEL);
    BindCtrl(m_pArenaLevel, TAG_ARENA_LEVEL);
    BindCtrl(m_pTrialLevel, TAG_TRIAL_LEVEL);
    return true;
}

bool CPVPEnterUI::DoEventAdd()
{
    AddTouchEvent<CPVPEnterUI>(m_pPVPBtn, &CPVPEnterUI::OnClickPVPBtn);
    AddTouchEvent<CPVPEnterUI>(m_pArenaBtn, &CPVPEnterUI::OnClickArenaBtn);
    AddTouchEvent<CPVPEnterUI>(m_pTrialBtn, &CPVPEnterUI::OnClickTrialBtn);
    return true;
}

void CPVPEnterUI::OnShowPanel()
{
    _ShowOpenLevel(FUNCTION_PVP, m_pPVPLevel);
    _ShowOpenLevel(FUNCTION_ARENA, m_pArenaLevel);
    _ShowOpenLevel(FUNCTION_CRUSADE, m_pTrialLevel);
}

int CPVPEnterUI::GetOpenLevel(FunctionType eFunction)
{
    const CFuncOpenParam* pRow = FindRecord<CFuncOpenParam>(TABLE_FUNC_OPEN, eFunction);
    // A function without a row has open level 0, which keeps it unlocked.
    return pRow != nullptr ? pRow->GetOpenLevel() : 0;
}

void CPVPEnterUI::_ShowOpenLevel(FunctionType eFunction, engine::Text* pText)
{
    if (pText == nullptr)
        return;
    // Hidden first, so a text from an earlier showing disappears once the player has reached the
    // level.
    pText->setVisible(false);
    const CFuncOpenParam* pRow = FindRecord<CFuncOpenParam>(TABLE_FUNC_OPEN, eFunction);
    if (pRow == nullptr || PlayerLevel() >= pRow->GetOpenLevel())
        return;
    pText->setString(CTextFormat::Format(UIText(TEXT_OPEN_LEVEL), {pRow->GetOpenLevel()}));
    pText->setVisible(true);
}

// Not a plain query: a locked function also brings a prompt. At level 12 with open level 20 it
// prompts with 20 and returns true; at level 20 it returns false silently.
bool CPVPEnterUI::IsLocked(FunctionType eFunction)
{
    const int nLevel = GetOpenLevel(eFunction);
    if (PlayerLevel() >= nLevel)
        return false;
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(EPrompt_FunctionLocked, {nLevel});
    return true;
}

void CPVPEnterUI::OnClickPVPBtn(engine::Ref*, engine::TouchEventType eType)
{
    // The touch test stands first so that IsLocked, with its prompt, runs only when the touch ends
    // and not on other touch events.
    if (IsTouchEnded(eType) && !IsLocked(FUNCTION_PVP))
        CPvpSend::SendGetPvpChallengeList();
}

void CPVPEnterUI::OnClickArenaBtn(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr)
        return;
    const CArenaData* pArena =
        FindRecord<CArenaData>(TABLE_ARENA, pPlayer->GetArenaHelper()->GetEnterArenaId());
    // Without a record for the arena the player would enter, the click has no effect, not even a
    // prompt.
    if (pArena == nullptr)
        return;
    // Without the arena's stage the lock is not checked.
    if (FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pArena->GetStageId()) != nullptr && IsLocked(FUNCTION_ARENA))
        return;
    // Called for its effect; the result is not used here.
    pPlayer->GetArenaHelper()->GetArenaRank();
}

void CPVPEnterUI::OnClickTrialBtn(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr || IsLocked(FUNCTION_CRUSADE))
        return;
    // Trial data already loaded is shown directly; otherwise this click only requests it and opens
    // no panel itself.
    if (pPlayer->GetTrialCom()->GetLoaded())
    {
        if (Screens() != nullptr)
            Screens()->ShowPanel(EUIType_CrusadeUI);
    }
    else
    {
        CCrusadeSend::SendCrusadeInit();
    }
}
