/*
 * Calls each subsystem's register function once, in a fixed order, to fill the screen factories
 * from a single place. A new subsystem needs both its include above and its call in this list, or
 * this function leaves its screens out.
 */
#include "game/ScreenRegistry.h"

#include "UI/arena/ArenaScreens.h"
#include "UI/battle/BattleScreens.h"
#include "UI/cards/CardsScreens.h"
#include "UI/dungeon/DungeonScreens.h"
#include "UI/framework/FrameworkScreens.h"
#include "UI/game/GameScreens.h"
#include "UI/login/LoginScreens.h"
#include "UI/main/MainScreens.h"
#include "UI/quiz/QuizScreens.h"
#include "UI/shop/ShopScreens.h"
#include "UI/social/SocialScreens.h"
#include "UI/tutorial/TutorialScreens.h"

void RegisterAllScreens()
{
    RegisterArenaScreens();
    RegisterBattleScreens();
    RegisterCardsScreens();
    RegisterDungeonScreens();
    RegisterFrameworkScreens();
    RegisterGameScreens();
    RegisterLoginScreens();
    RegisterMainScreens();
    RegisterQuizScreens();
    RegisterShopScreens();
    RegisterSocialScreens();
    RegisterTutorialScreens();
}
