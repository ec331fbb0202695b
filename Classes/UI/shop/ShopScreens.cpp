/*
 * Binds the shop screens' ids to their classes, so that the UI manager can create each screen from
 * its EUIType value alone. Every line pairs one class with one id, and the pair has to match:
 * ShopUI.cpp, for instance, looks up EUIType_ShopSellUI and casts the result to CShopSellUI.
 */
#include "UI/shop/ShopScreens.h"

#include "UI/framework/UIManager.h"
#include "UI/shop/GiftExchangeUI.h"
#include "UI/shop/RechargeUI.h"
#include "UI/shop/ShopBuyConfir.h"
#include "UI/shop/ShopBuyUI.h"
#include "UI/shop/ShopSellUI.h"
#include "UI/shop/ShopUI.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "UI/shop/TouchGoldItemInfoUI.h"
#include "UI/shop/TouchGoldUI.h"
#include "UI/shop/VipUI.h"

void RegisterShopScreens()
{
    CUIManager::RegisterScreen<CThewNoEnoughUI>(EUIType_ThewNoEnoughUI);
    CUIManager::RegisterScreen<CShopUI>(EUIType_ShopUI);
    CUIManager::RegisterScreen<CShopBuyConfir>(EUIType_ShopBuyConfir);
    CUIManager::RegisterScreen<CRechargeUI>(EUIType_RechargeUI);
    CUIManager::RegisterScreen<CVipUI>(EUIType_VipUI);
    CUIManager::RegisterScreen<CShopBuyUI>(EUIType_ShopBuyUI);
    CUIManager::RegisterScreen<CTouchGoldUI>(EUIType_TouchGoldUI);
    CUIManager::RegisterScreen<CTouchGoldItemInfoUI>(EUIType_TouchGoldItemInfoUI);
    CUIManager::RegisterScreen<CShopSellUI>(EUIType_ShopSellUI);
    CUIManager::RegisterScreen<CGiftExchangeUI>(EUIType_GiftExchangeUI);
}
