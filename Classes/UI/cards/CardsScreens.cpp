/*
 * Binds sixteen card, item and equipment screen classes to their screen types in the UI manager,
 * in one function that has no other effect. Other code can then ask the manager for a screen by
 * type alone, without naming its class at the point of creation.
 */
#include "UI/cards/CardsScreens.h"

#include "UI/cards/AdvanceSucUI.h"
#include "UI/cards/CardAddExpUI.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardOriginSourceUI.h"
#include "UI/cards/CardPackageUI.h"
#include "UI/cards/CardShowUI.h"
#include "UI/cards/EquipAdvanceUI.h"
#include "UI/cards/EquipStrength.h"
#include "UI/cards/HeroAbstractUI.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/cards/ItemPackageUI.h"
#include "UI/cards/SetBattleLeaderUI.h"
#include "UI/cards/SetBattleMemberUI.h"
#include "UI/cards/StrengthSucUI.h"
#include "UI/cards/TreasureBoxShowUI.h"
#include "UI/cards/TreasureBoxUI.h"
#include "UI/framework/UIManager.h"

// The class and the type on a line must belong together. Code that fetches a screen by type casts
// the result to the class it expects, as the equipment advance screen does for the item detail,
// and a mismatched pair would give it null.
void RegisterCardsScreens()
{
    CUIManager::RegisterScreen<CCardInfoUI>(EUIType_CardInfoUI);
    CUIManager::RegisterScreen<CCardPackageUI>(EUIType_CardPackageUI);
    CUIManager::RegisterScreen<CItemPackageUI>(EUIType_ItemPackageUI);
    CUIManager::RegisterScreen<CItemDetailUI>(EUIType_ItemDetailUI);
    CUIManager::RegisterScreen<CSetBattleLeaderUI>(EUIType_SetBattleLeaderUI);
    CUIManager::RegisterScreen<CTreasureBoxUI>(EUIType_TreasureBoxUI);
    CUIManager::RegisterScreen<CTreasureBoxShowUI>(EUIType_TreasureBoxShowUI);
    CUIManager::RegisterScreen<CSetBattleMemberUI>(EUIType_SetBattleMemberUI);
    CUIManager::RegisterScreen<CCardOriginSourceUI>(EUIType_CardOriginSourceUI);
    CUIManager::RegisterScreen<CCardShowUI>(EUIType_CardShowUI);
    CUIManager::RegisterScreen<CCardAddExpUI>(EUIType_CardAddExpUI);
    CUIManager::RegisterScreen<CEquipStrength>(EUIType_EquipStrength);
    CUIManager::RegisterScreen<CEquipAdvanceUI>(EUIType_EquipAdvanceUI);
    CUIManager::RegisterScreen<CAdvanceSucUI>(EUIType_AdvanceSucUI);
    CUIManager::RegisterScreen<CStrengthSucUI>(EUIType_StrengthSucUI);
    CUIManager::RegisterScreen<CHeroAbstractUI>(EUIType_HeroAbstractUI);
}
