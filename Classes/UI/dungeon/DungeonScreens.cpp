/*
 * Ties the screen types of the dungeon, activity, task and sign-in screens to the classes that
 * implement them, by one registration call per screen with the class as template argument.
 */
#include "UI/dungeon/DungeonScreens.h"

#include "UI/dungeon/ActivityFubenListUI.h"
#include "UI/dungeon/ActivityRankUI.h"
#include "UI/dungeon/ActivityUI.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/FubenStarRankUI.h"
#include "UI/dungeon/FubenSwordUI.h"
#include "UI/dungeon/FubenUI.h"
#include "UI/dungeon/MopUpSucceedUI.h"
#include "UI/dungeon/MopUpUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/dungeon/SignInUI.h"
#include "UI/dungeon/TaskUI.h"
#include "UI/framework/UIManager.h"

void RegisterDungeonScreens()
{
    CUIManager::RegisterScreen<CActivityUI>(EUIType_ActivityUI);
    // Type and class must stay paired: the stage list looks this screen up by the same type and
    // expects the same class. A new screen needs its own line here as well as its include.
    CUIManager::RegisterScreen<CActivityFubenListUI>(EUIType_ActivityFubenListUI);
    CUIManager::RegisterScreen<CSignInUI>(EUIType_SignInUI);
    CUIManager::RegisterScreen<CFubenUI>(EUIType_FubenUI);
    CUIManager::RegisterScreen<CFubenBaseListUI>(EUIType_FubenBaseListUI);
    CUIManager::RegisterScreen<CFubenSwordUI>(EUIType_FubenSwordUI);
    CUIManager::RegisterScreen<CTaskUI>(EUIType_TaskUI);
    CUIManager::RegisterScreen<CActivityRankUI>(EUIType_ActivityRankUI);
    CUIManager::RegisterScreen<CMopUpUI>(EUIType_MopUpUI);
    CUIManager::RegisterScreen<CMopUpSucceedUI>(EUIType_MopUpSucceedUI);
    CUIManager::RegisterScreen<CRewardConfirmUI>(EUIType_RewardConfirmUI);
    CUIManager::RegisterScreen<CFubenStarRankUI>(EUIType_FubenStarRankUI);
}
