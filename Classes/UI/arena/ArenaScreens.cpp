/*
 * Ties the arena, tournament, crusade and PVP screen classes to their screen types, one template
 * call to CUIManager for each. The includes above supply the class definitions for those calls, so
 * a further screen needs both its header and a line in the function.
 */
#include "UI/arena/ArenaScreens.h"

#include "UI/arena/ArenaBattleCardUI.h"
#include "UI/arena/ArenaConfirmUI.h"
#include "UI/arena/ArenaLeaguePromoteUI.h"
#include "UI/arena/ArenaLeagueRankBattleQueueUI.h"
#include "UI/arena/ArenaLeagueRankUI.h"
#include "UI/arena/ArenaLeagueUI.h"
#include "UI/arena/ArenaParticipantAnswerUI.h"
#include "UI/arena/ArenaParticipantUI.h"
#include "UI/arena/ArenaRoundRankUI.h"
#include "UI/arena/CrusadeRuleUI.h"
#include "UI/arena/CrusadeUI.h"
#include "UI/arena/FinalConfirmUI.h"
#include "UI/arena/FinalUI.h"
#include "UI/arena/PVPDefendUI.h"
#include "UI/arena/PVPEnterUI.h"
#include "UI/arena/PVPFightConfirUI.h"
#include "UI/arena/PVPOverUI.h"
#include "UI/arena/PVPRankUI.h"
#include "UI/arena/PVPRoleBattleQueueInfoUI.h"
#include "UI/arena/PVPRuleUI.h"
#include "UI/arena/PVPTrialReadyFightUI.h"
#include "UI/arena/PVPUI.h"
#include "UI/framework/UIManager.h"

// Class and type must be paired by hand, and the compiler does not check that they belong
// together: CCrusadeUI given with EUIType_CrusadeRuleUI would still build.
void RegisterArenaScreens()
{
    CUIManager::RegisterScreen<CArenaParticipantUI>(EUIType_ArenaParticipantUI);
    CUIManager::RegisterScreen<CArenaRoundRankUI>(EUIType_ArenaRoundRankUI);
    CUIManager::RegisterScreen<CArenaBattleCardUI>(EUIType_ArenaBattleCardUI);
    CUIManager::RegisterScreen<CArenaConfirmUI>(EUIType_ArenaConfirmUI);
    CUIManager::RegisterScreen<CFinalConfirmUI>(EUIType_FinalConfirmUI);
    CUIManager::RegisterScreen<CFinalUI>(EUIType_FinalUI);
    CUIManager::RegisterScreen<CArenaParticipantAnswerUI>(EUIType_ArenaParticipantAnswerUI);
    CUIManager::RegisterScreen<CArenaLeaguePromoteUI>(EUIType_ArenaLeaguePromoteUI);
    CUIManager::RegisterScreen<CArenaLeagueUI>(EUIType_ArenaLeagueUI);
    CUIManager::RegisterScreen<CArenaLeagueRankUI>(EUIType_ArenaLeagueRankUI);
    CUIManager::RegisterScreen<CArenaLeagueRankBattleQueueUI>(EUIType_ArenaLeagueRankBattleQueueUI);
    CUIManager::RegisterScreen<CPVPUI>(EUIType_PVPUI);
    CUIManager::RegisterScreen<CPVPEnterUI>(EUIType_PVPEnterUI);
    CUIManager::RegisterScreen<CPVPRankUI>(EUIType_PVPRankUI);
    CUIManager::RegisterScreen<CPVPDefendUI>(EUIType_PVPDefendUI);
    CUIManager::RegisterScreen<CPVPFightConfirUI>(EUIType_PVPFightConfirUI);
    CUIManager::RegisterScreen<CPVPRoleBattleQueueInfoUI>(EUIType_PVPRoleBattleQueueInfoUI);
    CUIManager::RegisterScreen<CPVPRuleUI>(EUIType_PVPRuleUI);
    CUIManager::RegisterScreen<CCrusadeUI>(EUIType_CrusadeUI);
    CUIManager::RegisterScreen<CPVPTrialReadyFightUI>(EUIType_PVPTrialReadyFightUI);
    // Panels name each other by type alone. The crusade map, for example, opens this page with
    // EUIType_CrusadeRuleUI and does not include its class, so the pair given here has to match
    // the type used there.
    CUIManager::RegisterScreen<CCrusadeRuleUI>(EUIType_CrusadeRuleUI);
    CUIManager::RegisterScreen<CPVPOverUI>(EUIType_PVPOverUI);
}
