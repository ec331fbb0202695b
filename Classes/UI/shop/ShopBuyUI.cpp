/*
 * Draws one goods record and turns a touch on the buy button into a purchase request. SetBuyInfo
 * has to come before UpdateUI, because it stores the shop, field and goods id that both the
 * drawing and the purchase read. OnBuy looks the record up again, compares the units already
 * bought with the record's count, passes the price through CheckMoney and only then sends the
 * request.
 */
#include "UI/shop/ShopBuyUI.h"

#include <cstdint>

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/RechargePrompt.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ShopHelper.h"
#include "shop/ShopSend.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/ShopParam.h"
#include "tables/TableDataMgr.h"

namespace
{
const int TAG_HOLDER = 121;
const int TAG_CLOSE = 125;
const int TAG_BUY = 110;
const int TAG_NAME = 119;
const int TAG_DESC = 117;
const int TAG_PRICE = 115;
const int TAG_COIN = 123;
const int TAG_OWNED = 118;
const int TAG_UNITS = 116;
const int TEXT_OWNED = 135;
const int TEXT_UNITS = 136;

const int PROMPT_ITEM_SHORT = 29;
const int PROMPT_COUPON_SHORT = 49;
const int PROMPT_PLAZA_COIN_SHORT = 62;
const int PROMPT_PVP_COIN_SHORT = 74;
const int PROMPT_CRUSADE_COIN_SHORT = 75;

// Takes an int so that the plain numbers above and the EPrompt names can both be passed.
void Prompt(int nPrompt)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(static_cast<EPrompt>(nPrompt));
}
} // namespace

CShopBuyUI::~CShopBuyUI()
{
    // The icon was made with new in DoDataExchange, so the dialog gives up that reference itself.
    if (m_pIcon != nullptr)
    {
        m_pIcon->ReleaseUI();
        m_pIcon->release();
    }
}

bool CShopBuyUI::DoDataExchange()
{
    BindCtrl(m_pHolder, TAG_HOLDER);
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pBuy, TAG_BUY);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pDesc, TAG_DESC);
    BindCtrl(m_pPrice, TAG_PRICE);
    BindCtrl(m_pCoin, TAG_COIN);
    BindCtrl(m_pOwned, TAG_OWNED);
    BindCtrl(m_pUnits, TAG_UNITS);
    // The holder only marks a place: the icon's root takes its position under the same parent, and
    // the holder is hidden. The null test keeps a repeated exchange from adding a second icon.
    if (m_pIcon == nullptr && m_pHolder != nullptr && m_pHolder->getParent() != nullptr)
    {
        m_pIcon = new CCardUI();
        if (m_pIcon->InitUI(ECardUIType_ItemMaterial))
        {
            m_pIcon->GetRoot()->setPosition(m_pHolder->getPosition());
            m_pHolder->getParent()->addChild(m_pIcon->GetRoot());
        }
        m_pHolder->setVisible(false);
    }
    return true;
}

bool CShopBuyUI::DoEventAdd()
{
    return AddTouchEvents<CShopBuyUI>({{m_pClose, &CShopBuyUI::OnClose}, {m_pBuy, &CShopBuyUI::OnBuy}});
}

void CShopBuyUI::UpdateUI()
{
    const CShopParam* pRow = FindRecord<CShopParam>(TABLE_SHOP_PARAM, m_nGoodsId);
    if (pRow == nullptr)
        return;
    const std::string strCoin = Logic() != nullptr && Logic()->GetShopHelper() != nullptr
                                    ? Logic()->GetShopHelper()->GetGoodsCoinImage(*pRow)
                                    : std::string();
    // An empty image name leaves the coin's texture as it is.
    if (!strCoin.empty() && m_pCoin != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pCoin, strCoin);
    CUIToolHelper::SetCtrlText(m_pPrice, std::to_string(pRow->GetPrice()));
    const int nItemId = static_cast<int>(pRow->GetItemId());
    const int nOwned = ThePlayer() != nullptr ? ThePlayer()->GetPropsContainer()->GetPropsNum(nItemId) : 0;
    CUIToolHelper::SetCtrlText(m_pOwned, CTextFormat::Format(UIText(TEXT_OWNED), {nOwned}));
    CUIToolHelper::SetCtrlText(m_pUnits, CTextFormat::Format(UIText(TEXT_UNITS), {pRow->GetCount()}));
    if (m_pIcon != nullptr && Logic() != nullptr && Logic()->GetItemHelper() != nullptr)
        Logic()->GetItemHelper()->ShowItem(m_pIcon, pRow->GetItemId(), EUIType_ShopBuyUI, 0);
    // The equipment table is asked first, so an id present in both tables is described as
    // equipment.
    if (const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, nItemId))
    {
        CUIToolHelper::SetCtrlText(m_pName, pEquip->GetName());
        CUIToolHelper::SetCtrlText(m_pDesc, pEquip->GetDesc());
    }
    else if (const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nItemId))
    {
        CUIToolHelper::SetCtrlText(m_pName, pItem->GetName());
        CUIToolHelper::SetCtrlText(m_pDesc, pItem->GetDesc());
    }
}

bool CShopBuyUI::CheckMoney(ECurrencyType eCurrency, unsigned int uPrice)
{
    CPlayer* pPlayer = ThePlayer();
    CShopHelper* pHelper = Logic() != nullptr ? Logic()->GetShopHelper() : nullptr;
    if (pPlayer == nullptr || pHelper == nullptr)
        return false;
    int nExchange = 0;
    // Paying with an item needs the id of that item for the balance lookup below; the other
    // currencies pass 0.
    if (eCurrency == CURRENCY_ITEM)
    {
        const CShopParam* pRow = FindRecord<CShopParam>(TABLE_SHOP_PARAM, m_nGoodsId);
        if (pRow == nullptr)
        {
            Prompt(PROMPT_ITEM_SHORT);
            return false;
        }
        nExchange = static_cast<int>(pRow->GetCostItem());
    }
    // Without the player's own plaza data there is no coin balance to compare, so this counts as a
    // shortage and GetCurrey is not asked.
    if (eCurrency == CURRENCY_PLAZA_COIN &&
        pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me) == nullptr)
    {
        Prompt(PROMPT_PLAZA_COIN_SHORT);
        return false;
    }
    // A balance equal to the price is enough: 50 pays for a price of 50, 49 does not. The range
    // test refuses a currency outside gold to crusade coin even when the balance would do, and
    // shows no tip for it.
    if (pHelper->GetCurrey(eCurrency, nExchange) >= uPrice)
        return eCurrency >= CURRENCY_GOLD && eCurrency <= CURRENCY_CRUSADE_COIN;
    switch (eCurrency)
    {
        case CURRENCY_GOLD:
            Prompt(EPrompt_GoldShort);
            break;
        // Rune is the one currency whose shortage opens a way to buy more instead of showing a
        // tip.
        case CURRENCY_RUNE:
            CRechargePrompt::ShowRuneShort();
            break;
        case CURRENCY_ITEM:
            Prompt(PROMPT_ITEM_SHORT);
            break;
        case CURRENCY_COUPON:
            Prompt(PROMPT_COUPON_SHORT);
            break;
        case CURRENCY_PLAZA_COIN:
            Prompt(PROMPT_PLAZA_COIN_SHORT);
            break;
        case CURRENCY_PVP_COIN:
            Prompt(PROMPT_PVP_COIN_SHORT);
            break;
        case CURRENCY_CRUSADE_COIN:
            Prompt(PROMPT_CRUSADE_COIN_SHORT);
            break;
        default:
            break;
    }
    return false;
}

void CShopBuyUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_ShopBuyUI);
}

void CShopBuyUI::OnBuy(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    const CShopParam* pRow = FindRecord<CShopParam>(TABLE_SHOP_PARAM, m_nGoodsId);
    CPlayer* pPlayer = ThePlayer();
    const CShopInfo* pShop = pPlayer != nullptr ? pPlayer->GetShopCom()->GetShopInfo(m_eShop) : nullptr;
    // Without the record or the player's data for this shop there is no stock to check, so the
    // touch does nothing.
    if (pRow == nullptr || pShop == nullptr)
        return;
    // The stock is checked before the money: with a count of 5, a field bought 5 times stops here
    // without a tip, while 4 goes on. Both sides are compared as signed 64-bit values.
    if (static_cast<long long>(pShop->GetShopBuyItem(m_uFieldId)) >= static_cast<long long>(pRow->GetCount()))
        return;
    // CheckMoney has already told the player about a shortage where there is a tip for it, so a
    // refusal just returns.
    if (!CheckMoney(pRow->GetCurrencyType(), pRow->GetPrice()))
        return;
    // Only the request goes out here; this method neither hides the dialog nor changes the bought
    // count.
    CShopSend::RequestBuyGood(static_cast<int>(m_uFieldId), static_cast<unsigned int>(m_nGoodsId), 1,
                              m_eShop);
}
