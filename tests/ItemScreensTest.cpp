/*
 * Runs the bag, item detail, sources, strengthen and advance screens on their layouts and checks
 * widgets, request ids and bodies, and message posts. The fixture fills the tables with a few
 * items, two pieces of equipment and one card, then registers recorders for the keys by which one
 * screen hands over to another. Tests show a screen, give it an id, then tap a tagged button or
 * call its click method. Tests about requests connect to the loopback server first. Its replies
 * take effect when the net manager's FrameOnMove runs, so a test that waits for one pumps that
 * call up to a deadline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/ListView.h"
#include "engine/RichText.h"
#include "engine/Text.h"

#include "devserver/BodyBuilder.h"
#include "support/LoopbackConnect.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PlayerFixture.h"
#include "support/PromptFixture.h"
#include "support/TableRecords.h"

#include "UI/cards/CardOriginSourceUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/EquipAdvanceUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/EquipStrength.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/cards/ItemPackageUI.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/TableBtn.h"
#include "cards/CardHandle.h"
#include "cards/CardHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeMgr.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/EquipNeed.h"
#include "tables/EquipParam.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/Prompt.h"
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"

// The item bag, the item detail in its two roles and the where-to-get screen on the repository's
// layouts.

namespace
{
using Bytes = std::vector<unsigned char>;
using testsupport::AddTableRecord;
using testsupport::Body;

const int PIECE = 11;    // an equipment piece (type 5)
const int EXP_ITEM = 12; // an experience item fed to cards
const int DULL_EXP = 13; // type 3 without experience
const int NO_PRICE = 14; // type 1, sells for nothing
const int EQUIP = 1001;  // equipment with a recipe and a next form
// The next form of EQUIP; it has no materials, so no recipe.
const int PLAIN_EQUIP = 1002;
// The fixture's one card; its first equipment slot asks for EQUIP.
const int CARD = 501;

// A stage list that counts its shows and keeps its selection.
class CRecordingStageList : public CFubenBaseListUI
{
public:
    // Does not call the base version, so a jump to the stage list is counted without building its
    // rows.
    void OnShowPanel() override { ++m_nShows; }
    int m_nShows = 0;
};

class ItemScreensTest : public PromptFixture
{
protected:
    // The base comes first because the UI table and the UI manager are used right away. Table
    // records follow, then the managers and the player, whose card refers to those records.
    void SetUp() override
    {
        PromptFixture::SetUp();
        // Pairs of UI type and layout name. The table is fetched without being created here, so
        // the base fixture must have made it.
        for (const auto& row : std::vector<std::pair<int, const char*>>{{0, "CardUI"},
                                                                        {93, "EquipHeadBig"},
                                                                        {25, "ItemPackageUI"},
                                                                        {26, "ItemDetailUI"},
                                                                        {56, "CardOriginSourceUI"},
                                                                        {98, "EquipStrength"},
                                                                        {99, "EquipAdvanceUI"}})
        {
            CUIConfig* pRow = new CUIConfig();
            pRow->SetId(row.first);
            pRow->SetName(row.second);
            pRow->SetOrder(5);
            CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        }
        // Texts 84 and 86 carry a %d that the screens fill with a level, as in "Needs level 20"
        // and "Level 5".
        for (const auto& text : std::vector<std::pair<int, const char*>>{{5, "Owned: "},
                                                                         {6, "Closed"},
                                                                         {7, "Easy"},
                                                                         {8, "Normal"},
                                                                         {83, "Fits"},
                                                                         {84, "Needs level %d"},
                                                                         {86, "Level %d"}})
            AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
        // With a record of their own these prompts show up as tips, which is how the tests see
        // that one was raised.
        for (int nPrompt : {EPrompt_Equip, EPrompt_EquipFormula, EPrompt_EquipStrengthen})
        {
            CPrompt* pPrompt = AddTableRecord<CPrompt>(TABLE_PROMPT, nPrompt);
            pPrompt->SetInfo("prompt " + std::to_string(nPrompt));
            pPrompt->SetType(1);
            pPrompt->SetPromptTime(2);
        }
        Item(PIECE, EItemType_EquipPiece, 10, 0);
        Item(EXP_ITEM, EItemType_CardExp, 5, 100);
        Item(DULL_EXP, EItemType_CardExp, 5, 0);
        Item(NO_PRICE, EItemType_Normal, 0, 0);
        // The values are picked for the tests: the price passes 32 bits when 2000 are sold, level
        // 20 lies between the card levels 10 and 30, and the one positive property gives exactly
        // one description line.
        CEquipParam* pEquip = AddTableRecord<CEquipParam>(TABLE_EQUIP, EQUIP);
        pEquip->SetName("Sword");
        pEquip->SetSellPrice(3000000);
        pEquip->SetNeedLevel(20);
        pEquip->SetNextId(PLAIN_EQUIP);
        pEquip->PushStuff(PIECE, 2);
        pEquip->SetEquipPropValue(1, 12.0f);
        AddTableRecord<CEquipParam>(TABLE_EQUIP, PLAIN_EQUIP)->SetName("Stick");
        CCardParam* pCardRecord = AddTableRecord<CCardParam>(TABLE_CARD, CARD);
        pCardRecord->SetHeroType(1);
        pCardRecord->SetCardAdvanceNeedEquip(0, EQUIP);

        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        m_pCard = Player().GetCardContainer()->AddCard(CARD, 10, 1, true, EAddCardSource_Default);
        // The player's level is the ceiling for strengthening: equipment at 30 is refused, at 29
        // or 5 it is not.
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 30);
        m_pStageList = new CRecordingStageList();
        // Registered under the stage list's type, so a jump from any screen lands in this object.
        // The fixture keeps a plain pointer and does not delete it.
        m_pUI->_RegistUI(EUIType_FubenBaseListUI, m_pStageList);
        for (const char* szKey :
             {"EquipStrength_RefUI", "EquipAdvance_Ref", "CardAddExp_SetItem", "EquipAdvance_DebrisCompose"})
        {
            // The message centre keeps the recorder's address. Holding each one through a pointer
            // keeps that address fixed when the vector grows and moves its elements.
            m_vecKeys.emplace_back(
                szKey, std::unique_ptr<testsupport::CKeyRecorder>(new testsupport::CKeyRecorder()));
            CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg(szKey, m_vecKeys.back().second.get(),
                                                                       &testsupport::CKeyRecorder::OnPost);
        }
    }

    // The recorders are unregistered before the vector frees them, and the player goes before the
    // net manager. The two icon templates are released through static functions, last of all, so
    // that no template is carried over into the next test.
    void TearDown() override
    {
        m_server.Stop();
        for (auto& key : m_vecKeys)
            CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(key.second.get());
        CPlayer::DestroyInstance();
        CGameNetMgr::DestroyInstance();
        PromptFixture::TearDown();
        CCardUI::ReleaseTemplate();
        CEquipHeadBig::ReleaseTemplate();
    }

    // Also used to change an existing record: it sets type, price, experience, name, description
    // and free text again, but leaves the recipe and the stage sources alone. The sources test
    // relies on that when it clears the free text and expects the stage rows back.
    static CItemParam* Item(int nId, int nType, int nPrice, int nExp)
    {
        CItemParam* pItem = AddTableRecord<CItemParam>(TABLE_ITEM, nId);
        pItem->SetType(nType);
        pItem->SetSellPrice(nPrice);
        pItem->SetCardExp(nExp);
        pItem->SetName("Item " + std::to_string(nId));
        pItem->SetDesc("About " + std::to_string(nId));
        pItem->SetOriginText("");
        return pItem;
    }

    CPlayer& Player() { return *CPlayer::m_pInstance; }
    CDynamicData& Numbers() { return *Player().GetDynamicData(); }
    CPropsContainer& Bag() { return *Player().GetPropsContainer(); }
    // A key that was not registered gives an empty list, so a misspelt key looks like a key
    // without posts.
    const std::vector<CMsgParam>& Posts(const std::string& strKey)
    {
        for (auto& key : m_vecKeys)
            if (key.first == strKey)
                return key.second->m_vParams;
        static const std::vector<CMsgParam> none;
        return none;
    }

    // Shows the screen before looking it up, so it also serves to bring the detail back after a
    // tap has closed it.
    CItemDetailUI* Detail()
    {
        m_pUI->ShowPanelDirect(EUIType_ItemDetailUI);
        return m_pUI->FindUI<CItemDetailUI>(EUIType_ItemDetailUI);
    }
    // Looks inside the panel with tag nPanel, or directly under the root when nPanel is 0: (12,
    // 16) is control 16 in panel 12, and (0, 11) is a control outside the panels. A missing panel
    // or control gives null.
    engine::Widget* DetailCtrl(int nPanel, int nTag)
    {
        engine::Widget* pRoot = m_pUI->FindUI<CItemDetailUI>(EUIType_ItemDetailUI)->GetRootWidget();
        engine::Widget* pPanel = nPanel != 0 ? pRoot->getWidgetChildByTag(nPanel) : pRoot;
        return pPanel != nullptr ? pPanel->getWidgetChildByTag(nTag) : nullptr;
    }
    static std::string TextOf(engine::Widget* pWidget)
    {
        engine::Text* pText = dynamic_cast<engine::Text*>(pWidget);
        return pText != nullptr ? pText->getString() : "<none>";
    }
    // The null check ends this helper, not the test, so after a missing button the checks that
    // follow still run.
    static void Tap(engine::Widget* pButton)
    {
        ASSERT_NE(nullptr, pButton);
        engine::EventDispatcher* pEvents = engine::Director::getInstance()->getEventDispatcher();
        pEvents->injectTouchBegan(1, pButton->getWorldPosition());
        pEvents->injectTouchEnded(1, pButton->getWorldPosition());
    }
    size_t TipCount() { return CGameLogicMgr::m_pInstance->GetPromptHelper()->GetTips().size(); }
    // Waits until nFrames frames have arrived, then returns the request ids without the link
    // message 38. Each request comes with its own 38, so one request needs 2, two need 4 and three
    // need 6. With 0 it takes what is there at once. The result of the wait is not checked; a
    // timeout shows as a list that is too short.
    std::vector<unsigned> Requests(size_t nFrames)
    {
        m_server.WaitForFrames(nFrames, 3000);
        std::vector<unsigned> vecIds;
        for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId != 38)
                vecIds.push_back(frame.nMsgId);
        return vecIds;
    }

    // Borrowed from the player's card container, so it is good until TearDown destroys the player.
    CCardData* m_pCard = nullptr;
    CRecordingStageList* m_pStageList = nullptr;
    std::vector<std::pair<std::string, std::unique_ptr<testsupport::CKeyRecorder>>> m_vecKeys;
    CLoopbackGameServer m_server;
};
} // namespace

TEST_F(ItemScreensTest, TheBagsDetailOffersWhatTheItemAllows)
{
    // The source and sell buttons exist twice, at different places. Items with a use or compound
    // button show the A pair (16 and 17), the others the B pair (99 and 98). An item that sells
    // for nothing shows no sell button at all.
    const struct
    {
        int nId;
        bool bSourceA, bSourceB, bSellA, bSellB, bUse, bCompound;
    } cases[] = {
        {PIECE, true, false, true, false, false, true},
        {EXP_ITEM, true, false, true, false, true, false},
        {DULL_EXP, false, true, false, true, false, false},
        {NO_PRICE, false, true, false, false, false, false},
        {EQUIP, false, true, false, true, false, false},
    };
    CItemDetailUI* pDetail = Detail();
    ASSERT_NE(nullptr, pDetail);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nId);
        // RefItem gives the id and the owned count, and ShowPanel then selects the bag role, panel
        // 12.
        pDetail->RefItem(c.nId, 3);
        pDetail->ShowPanel(EItemShowType_Item);
        EXPECT_EQ(c.bSourceA, DetailCtrl(12, 16)->isVisible());
        EXPECT_EQ(c.bSourceB, DetailCtrl(12, 99)->isVisible());
        EXPECT_EQ(c.bSellA, DetailCtrl(12, 17)->isVisible());
        EXPECT_EQ(c.bSellB, DetailCtrl(12, 98)->isVisible());
        EXPECT_EQ(c.bUse, DetailCtrl(12, 67)->isVisible());
        EXPECT_EQ(c.bCompound, DetailCtrl(12, 169)->isVisible());
        // Exactly one of the two icons is visible, chosen by whether the id is equipment.
        EXPECT_EQ(c.nId == EQUIP, pDetail->GetEquipIcon()->GetRootWidget()->isVisible());
        EXPECT_EQ(c.nId != EQUIP, pDetail->GetItemIcon()->GetRoot()->isVisible());
        EXPECT_EQ("Owned: 3", TextOf(DetailCtrl(0, 11)));
    }
    // The equipment's description list names its positive properties.
    pDetail->RefItem(EQUIP, 1);
    EXPECT_EQ(1, dynamic_cast<engine::ListView*>(DetailCtrl(12, 100))->getItemCount());
}

TEST_F(ItemScreensTest, TheSellPanelKeepsItsCountInRangeAndSellsByRequest141)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    CItemDetailUI* pDetail = Detail();
    pDetail->RefItem(EQUIP, 2000);
    pDetail->ShowPanel(EItemShowType_Item);
    // The sell panel 18 takes the place of the item panel 12; the count starts at 1.
    Tap(DetailCtrl(12, 98));
    EXPECT_TRUE(DetailCtrl(0, 18)->isVisible());
    EXPECT_FALSE(DetailCtrl(0, 12)->isVisible());
    Tap(DetailCtrl(18, 23)); // minus at 1
    EXPECT_EQ(1, pDetail->GetSellCount());
    Tap(DetailCtrl(18, 25)); // maximum
    EXPECT_EQ(2000, pDetail->GetSellCount());
    Tap(DetailCtrl(18, 24)); // plus at the maximum
    EXPECT_EQ(2000, pDetail->GetSellCount());
    EXPECT_EQ("2000/2000", TextOf(DetailCtrl(18, 22)));
    // 2000 pieces at 3000000 each give 6000000000, so the product has to be formed in 64 bits.
    EXPECT_EQ("6000000000", TextOf(DetailCtrl(18, 27))); // beyond 32 bits
    Tap(DetailCtrl(18, 28));
    EXPECT_EQ(std::vector<unsigned>{141}, Requests(2));
    // The body is the item id followed by the count.
    EXPECT_EQ((Bytes)Body().I(EQUIP).I(2000), m_server.GetFrames().back().body);

    // With nothing owned the maximum button gives 0, below the usual lower end of 1.
    pDetail->RefItem(PIECE, 0);
    Tap(DetailCtrl(18, 25));
    EXPECT_EQ(0, pDetail->GetSellCount());

    // After a sale the bag refills its tab and closes the detail.
    Bag().AddProps(EXP_ITEM, 4, EItemSource_Default);
    m_pUI->ShowPanelDirect(EUIType_ItemPackageUI);
    // No sale reply is played here; the key is posted by hand to make the bag refresh.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("Ref_ItemUI");
    EXPECT_FALSE(pDetail->GetVisible());
}

TEST_F(ItemScreensTest, ACardSlotsDetailOffersPutOnStrengthenRecipeOrSources)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    // The first four flags set the situation, the last four name the button expected, and exactly
    // one is shown. A worn piece offers strengthening; otherwise a held one offers putting on,
    // even if the card's level is too low; otherwise a recipe is offered, and the sources come
    // last.
    const struct
    {
        const char* szName;
        bool bWorn, bHeld, bLevel, bRecipe;
        bool bSource, bPutOn, bRecipeButton, bStrengthen;
    } cases[] = {
        {"worn", true, false, true, true, false, false, false, true},
        {"held", false, true, true, true, false, true, false, false},
        {"held, level short", false, true, false, true, false, true, false, false},
        {"recipe only", false, false, true, true, false, false, true, false},
        {"nothing", false, false, true, false, true, false, false, false},
    };
    CItemDetailUI* pDetail = Detail();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.szName);
        const int nEquip = c.bRecipe ? EQUIP : PLAIN_EQUIP;
        // Clears the slot and the bag count, so no case inherits equipment from the one before.
        m_pCard->DeleteAllEquip();
        if (c.bWorn)
            m_pCard->LoadEquip(0, nEquip, 5);
        Bag().DeleteProps(nEquip, Bag().GetPropsNum(nEquip));
        if (c.bHeld)
            Bag().AddProps(nEquip, 1, EItemSource_Default);
        m_pCard->SetLevel(c.bLevel ? 30 : 10);
        // Gives the plain equipment the same level need as EQUIP, so the level flag means the same
        // in all cases: 30 meets 20, 10 does not.
        AddTableRecord<CEquipParam>(TABLE_EQUIP, PLAIN_EQUIP)->SetNeedLevel(20);
        pDetail->RefEquip(CARD, nEquip, 0);
        EXPECT_TRUE(DetailCtrl(0, 82)->isVisible());
        EXPECT_EQ(c.bSource, DetailCtrl(82, 95)->isVisible());
        EXPECT_EQ(c.bPutOn, DetailCtrl(82, 87)->isVisible());
        EXPECT_EQ(c.bRecipeButton, DetailCtrl(82, 93)->isVisible());
        EXPECT_EQ(c.bStrengthen, DetailCtrl(82, 94)->isVisible());
        if (c.bWorn)
        {
            // For a worn piece this label shows the strengthening level in place of the owned
            // count.
            EXPECT_EQ("Level 5", TextOf(DetailCtrl(0, 11)));
        }
        else
        {
            // Labels 92 and 163 exclude each other: the first stands for a level that is met, the
            // second for one that is short.
            EXPECT_EQ(c.bLevel, DetailCtrl(82, 92)->isVisible());
            EXPECT_EQ(!c.bLevel, DetailCtrl(82, 163)->isVisible());
            if (!c.bLevel)
            {
                EXPECT_EQ("Needs level 20", TextOf(DetailCtrl(82, 163)));
            }
        }
    }

    // Put on: a held equipment above the card's level gives prompt 24; at its level 102 goes out.
    m_pCard->DeleteAllEquip();
    Bag().AddProps(EQUIP, 1, EItemSource_Default);
    m_pCard->SetLevel(10);
    pDetail->RefEquip(CARD, EQUIP, 2);
    size_t nTips = TipCount();
    // The button stays usable with the level short; the tap raises a prompt and sends nothing, as
    // the single 102 below confirms.
    Tap(DetailCtrl(82, 87));
    EXPECT_EQ(nTips + 1, TipCount());
    m_pCard->SetLevel(30);
    Tap(DetailCtrl(82, 87));
    EXPECT_EQ(std::vector<unsigned>{102}, Requests(2));
    // The body is the card id followed by the slot index.
    EXPECT_EQ((Bytes)Body().I(CARD).I(2), m_server.GetFrames().back().body);

    // Strengthen: below the player's level the key goes to 98; at it, prompt 26.
    m_pCard->LoadEquip(2, EQUIP, 29);
    pDetail->RefEquip(CARD, EQUIP, 2);
    Tap(DetailCtrl(82, 94));
    ASSERT_EQ(1u, Posts("EquipStrength_RefUI").size());
    // The post packs three values into one parameter: the card as int, the equipment id as float
    // and the slot as text. An id like 1001 is held exactly by a float.
    EXPECT_EQ(CARD, Posts("EquipStrength_RefUI")[0].GetInt());
    EXPECT_FLOAT_EQ(static_cast<float>(EQUIP), Posts("EquipStrength_RefUI")[0].GetFloat());
    EXPECT_EQ("2", Posts("EquipStrength_RefUI")[0].GetString());
    EXPECT_FALSE(pDetail->GetVisible());
    // The tap has opened the strengthen screen, so it is hidden before the detail is brought back.
    m_pUI->HidePanelDirect(EUIType_EquipStrength);
    m_pCard->LoadEquip(2, EQUIP, 30);
    pDetail = Detail();
    pDetail->RefEquip(CARD, EQUIP, 2);
    nTips = TipCount();
    Tap(DetailCtrl(82, 94));
    EXPECT_EQ(nTips + 1, TipCount());
    // Still the one post from the first tap: at the limit the prompt replaces the handover.
    EXPECT_EQ(1u, Posts("EquipStrength_RefUI").size());

    // Recipe: a next form goes to 99 with the start mark 2; none gives prompt 25.
    m_pCard->DeleteAllEquip();
    // With the piece neither worn nor held, the detail falls through to the recipe button.
    Bag().DeleteProps(EQUIP, Bag().GetPropsNum(EQUIP));
    pDetail->RefEquip(CARD, EQUIP, 1);
    Tap(DetailCtrl(82, 93));
    ASSERT_EQ(1u, Posts("EquipAdvance_Ref").size());
    EXPECT_EQ(2, pDetail->m_nStartMark);
    EXPECT_FALSE(pDetail->m_bPieceMark);
    // No record has the id 9999, so the equipment now counts as having no next form.
    AddTableRecord<CEquipParam>(TABLE_EQUIP, EQUIP)->SetNextId(9999);
    m_pUI->HidePanelDirect(EUIType_EquipAdvanceUI);
    pDetail = Detail();
    pDetail->RefEquip(CARD, EQUIP, 1);
    nTips = TipCount();
    Tap(DetailCtrl(82, 93));
    EXPECT_EQ(nTips + 1, TipCount());
    EXPECT_EQ(1u, Posts("EquipAdvance_Ref").size());

    // Use and compound from the bag.
    pDetail->RefItem(EXP_ITEM, 2);
    pDetail->ShowPanel(EItemShowType_Item);
    Tap(DetailCtrl(12, 67));
    EXPECT_EQ(1, pDetail->m_nUseExpItem);
    ASSERT_EQ(1u, Posts("CardAddExp_SetItem").size());
    EXPECT_EQ(EXP_ITEM, Posts("CardAddExp_SetItem")[0].GetInt());
    // Using the item went on to another screen, so the detail is shown again before the next item.
    pDetail = Detail();
    pDetail->RefItem(PIECE, 2);
    pDetail->ShowPanel(EItemShowType_Item);
    Tap(DetailCtrl(12, 169));
    // Compounding from the bag sets the piece mark and start mark 1, where the recipe button of a
    // card slot left the piece mark off and start mark 2.
    EXPECT_TRUE(pDetail->m_bPieceMark);
    EXPECT_EQ(1, pDetail->m_nStartMark);
    EXPECT_EQ(1u, Posts("EquipAdvance_DebrisCompose").size());
}

TEST_F(ItemScreensTest, TheBagOpensOnExperienceItemsInRowsOfSixAndOpensTheDetail)
{
    // Thirteen different items fill rows of 6, 6 and 1.
    for (int i = 0; i < 13; ++i)
    {
        Item(100 + i, EItemType_CardExp, 1, 10);
        Bag().AddProps(100 + i, i + 1, EItemSource_Default);
    }
    Bag().AddProps(PIECE, 1, EItemSource_Default);
    m_pUI->ShowPanelDirect(EUIType_ItemPackageUI);
    CItemPackageUI* pBag = m_pUI->FindUI<CItemPackageUI>(EUIType_ItemPackageUI);
    ASSERT_NE(nullptr, pBag);
    // The experience items sit on tab 2, which is the one selected on opening.
    EXPECT_EQ(2u, pBag->GetTabs()->GetSelectButton());
    engine::ListView* pList = pBag->GetListView();
    ASSERT_EQ(3, pList->getItemCount());
    size_t nIcons[3] = {};
    // Counts visible children only, because the unused icons of a row that is not full may stay
    // attached but hidden.
    for (int i = 0; i < 3; ++i)
        for (engine::Node* pChild : pList->getItem(i)->getChildren())
            nIcons[i] += pChild->isVisible() ? 1 : 0;
    EXPECT_EQ(6u, nIcons[0]);
    EXPECT_EQ(6u, nIcons[1]);
    EXPECT_EQ(1u, nIcons[2]);

    // A tab with fewer items leaves no stale rows.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("ItemUI_ShowTable", 4);
    // The piece is the only item of this tab, so the list must shrink from three rows to one.
    EXPECT_EQ(4u, pBag->GetTabs()->GetSelectButton());
    EXPECT_EQ(1, pList->getItemCount());

    pBag->OnClickItem(PIECE);
    CItemDetailUI* pDetail = m_pUI->FindUI<CItemDetailUI>(EUIType_ItemDetailUI);
    ASSERT_NE(nullptr, pDetail);
    EXPECT_TRUE(pDetail->GetVisible());
    EXPECT_EQ(PIECE, pDetail->GetItemId());
    EXPECT_EQ("Owned: 1", TextOf(DetailCtrl(0, 11)));
    // The bag leaves its own type and the item id with the dungeon manager, as the place to come
    // back to.
    EXPECT_EQ(EUIType_ItemPackageUI, Player().GetFubenMgr()->m_nBackUIType);
    EXPECT_EQ(PIECE, Player().GetFubenMgr()->m_nBackParam);
    // The detail opened from the bag must not stay behind when the bag is hidden.
    m_pUI->HidePanelDirect(EUIType_ItemPackageUI);
    EXPECT_FALSE(pDetail->GetVisible());
}

TEST_F(ItemScreensTest, TheSourcesListOpenStagesAndJumpToThem)
{
    // Chapter 1 (easy) with stages 1 to 3; chapter 2 is behind chapter 1's last stage.
    CFuben* pOpen = AddTableRecord<CFuben>(TABLE_FUBEN, 1);
    pOpen->SetName("Forest");
    pOpen->SetDifficult(1);
    for (int nStage : {1, 2, 3})
    {
        CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
        pStage->SetOwnerId(1);
        pStage->SetName("Stage " + std::to_string(nStage));
        pOpen->AddFubenBase(nStage);
    }
    // With a limit of 5 and the 2 entries set below, stage 1 shows "2/5".
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 1)->SetNum(5);
    // The player is at level 30, so a need of 40 closes this stage.
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 3)->SetNeedLevel(40);
    // Stars on stages 1 and 2 mark them as passed, which leaves the level as the one thing that
    // closes stage 3.
    Player().GetFubenMgr()->SetFubenBaseStar(1, 3);
    Player().GetFubenMgr()->SetFubenBaseStar(2, 3);
    Player().GetFubenMgr()->SetFubenBaseEnterNum(1, 2);
    // The first field is not a stage. The stages are 1, 3 and 77, and 77 has no record.
    Item(PIECE, EItemType_EquipPiece, 10, 0)->SetItemSource("3|1|3|77");

    m_pUI->ShowPanelDirect(EUIType_CardOriginSourceUI);
    CCardOriginSourceUI* pSource = m_pUI->FindUI<CCardOriginSourceUI>(EUIType_CardOriginSourceUI);
    ASSERT_NE(nullptr, pSource);
    engine::Widget* pRoot = pSource->GetRootWidget();
    // Each row has text tags of its own, so a caller passes matching pairs: the stage name is tag
    // 15 in row 0 but tag 54 in row 1.
    const auto rowText = [pRoot](int nRow, int nTag)
    {
        return TextOf(
            pRoot->getWidgetChildByTag(CCardOriginSourceUI::TAG_ROWS[nRow])->getWidgetChildByTag(nTag));
    };
    // The screen reads its item from this field when it is shown, so after setting it the show
    // method is called again to rebuild the rows.
    pSource->m_nItemID = PIECE;
    pSource->OnShowPanel();
    // Stage 1 in row 0 with its entries, stage 3 (above the player's level) in row 1 in red, 77 skipped.
    EXPECT_EQ("Stage 1", rowText(0, 15));
    EXPECT_EQ("Forest", rowText(0, 14));
    EXPECT_EQ("Easy", rowText(0, 50));
    EXPECT_EQ("2/5", rowText(0, 49));
    EXPECT_EQ("Stage 3", rowText(1, 54));
    EXPECT_EQ("Closed", rowText(1, 55));
    engine::Widget* pClosed = pRoot->getWidgetChildByTag(51)->getWidgetChildByTag(55);
    EXPECT_EQ(engine::Color3B(255, 0, 0), pClosed->getColor());
    // The third row stays hidden, since the stage without a record takes up no row.
    EXPECT_FALSE(pRoot->getWidgetChildByTag(57)->isVisible());
    // Tapping a closed stage must not lead to the stage list.
    Tap(pRoot->getWidgetChildByTag(51));
    EXPECT_EQ(0, m_pStageList->m_nShows);

    // No daily limit shows an empty count once the level is reached.
    Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 40);
    pSource->OnShowPanel();
    EXPECT_EQ("", rowText(1, 55));

    // The free text wins over the stages; another id shows none of the old rows.
    Item(PIECE, EItemType_EquipPiece, 10, 0)->SetOriginText("From the shop");
    pSource->OnShowPanel();
    EXPECT_TRUE(pSource->GetOriginText()->isVisible());
    EXPECT_FALSE(pRoot->getWidgetChildByTag(47)->isVisible());
    Tap(pRoot->getWidgetChildByTag(CCardOriginSourceUI::TAG_CLOSE));
    // Closing clears the id, so it has to be set again after each opening.
    EXPECT_EQ(0, pSource->m_nItemID);
    m_pUI->ShowPanelDirect(EUIType_CardOriginSourceUI);
    // This item has neither a free text nor stages, so both the rows and the text must go away.
    pSource->m_nItemID = NO_PRICE;
    pSource->OnShowPanel();
    EXPECT_FALSE(pRoot->getWidgetChildByTag(47)->isVisible());
    EXPECT_FALSE(pSource->GetOriginText()->isVisible());

    // An open stage jumps into the stage list with it selected.
    Item(PIECE, EItemType_EquipPiece, 10, 0)->SetOriginText("");
    pSource->m_nItemID = PIECE;
    pSource->OnShowPanel();
    Tap(pRoot->getWidgetChildByTag(47));
    EXPECT_FALSE(pSource->GetVisible());
    EXPECT_EQ(EUIType_FubenBaseListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(1, m_pStageList->GetActiveFubenBaseID());
    EXPECT_EQ(2, m_pStageList->m_nShows); // once shown, once again after the selection
    EXPECT_EQ(1, Numbers().GetSlot(CDynamicData::SLOT_CUR_FUBEN));
    EXPECT_EQ(1, Numbers().GetSlot(CDynamicData::SLOT_CUR_MAP));
}

TEST_F(ItemScreensTest, StrengtheningStopsAtThePlayersLevelAndRunsAutomaticallyOncePerSecond)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    // Registers the card handlers in the net manager's table, so that the 30077 reply reaches the
    // card when FrameOnMove runs. Without them the wait for the first reply would not end.
    CCardHandle handle;
    handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
    handle.RegistAllSysTemHandle();
    // A flat price of 100 at each level makes the gold checks easy: 99 is one short, 1000 is
    // plenty.
    for (int nLevel = 1; nLevel <= 40; ++nLevel)
        AddTableRecord<CEquipNeed>(TABLE_EQUIP_NEED, nLevel)->SetLevelUpNeedMoney(100);
    CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
    const unsigned int uStart = 1717200000;
    // Moves the game clock by hand, so the test can pass a second at once without waiting for one.
    const auto setClock = [pClock](unsigned int uSeconds)
    {
        pClock->SetTimeOffset(uSeconds);
        pClock->UpdateTime();
    };
    setClock(uStart);
    m_pCard->LoadEquip(0, EQUIP, 30);
    Numbers().SetGold(1000);
    m_pUI->ShowPanelDirect(EUIType_EquipStrength);
    CEquipStrength* pStrength = m_pUI->FindUI<CEquipStrength>(EUIType_EquipStrength);
    ASSERT_NE(nullptr, pStrength);
    // The same packing that the detail screen posts: card as int, equipment as float, slot as
    // text.
    CMsgParam open(CARD);
    open.SetFloat(static_cast<float>(EQUIP));
    open.SetString("0");
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("EquipStrength_RefUI", open);
    engine::Widget* pRoot = pStrength->GetRootWidget();
    // At the player's level: prompt 26, nothing sent, no next-level lines; one positive property.
    EXPECT_EQ("30/30", TextOf(pRoot->getWidgetChildByTag(CEquipStrength::TAG_LEVEL)));
    EXPECT_FALSE(pRoot->getWidgetChildByTag(CEquipStrength::TAG_NEXT_LINE)->isVisible());
    EXPECT_TRUE(pRoot->getWidgetChildByTag(137)->isVisible());
    EXPECT_FALSE(pRoot->getWidgetChildByTag(138)->isVisible());
    EXPECT_FALSE(pRoot->getWidgetChildByTag(140)->isVisible());
    EXPECT_FALSE(pRoot->getWidgetChildByTag(143)->isVisible());
    // The single and the automatic button each raise one prompt, hence two tips, and the automatic
    // mode does not start.
    size_t nTips = TipCount();
    Tap(pRoot->getWidgetChildByTag(CEquipStrength::TAG_STRENGTHEN));
    Tap(pRoot->getWidgetChildByTag(CEquipStrength::TAG_AUTO));
    EXPECT_EQ(nTips + 2, TipCount());
    EXPECT_FALSE(pStrength->IsAutoRunning());

    // Too little gold: silence.
    m_pCard->LoadEquip(0, EQUIP, 5);
    // The screen is refreshed by the same key after the level was changed behind its back; only
    // then do the next-level lines appear.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("EquipStrength_RefUI", open);
    EXPECT_TRUE(pRoot->getWidgetChildByTag(140)->isVisible());
    Numbers().SetGold(99);
    nTips = TipCount();
    Tap(pRoot->getWidgetChildByTag(CEquipStrength::TAG_STRENGTHEN));
    EXPECT_EQ(nTips, TipCount());
    // A few frames give a stray request time to go out before the list is checked to be empty.
    frames(5);
    EXPECT_TRUE(Requests(0).empty());

    // Automatic: the first at once, none until its reply, then one a game-clock second.
    Numbers().SetGold(1000);
    // The reply names the card, slot 0, the new level 6 and 900, which is 1000 less the price of
    // one step.
    m_server.SetReply(103, {CLoopbackGameServer::SStep::Write(
                               CLoopbackGameServer::MakeFrame(30077, Body().I(CARD).I(0).I(6).U64(900)))});
    Tap(pRoot->getWidgetChildByTag(CEquipStrength::TAG_AUTO));
    EXPECT_TRUE(pStrength->IsAutoRunning());
    EXPECT_EQ(1u, Requests(2).size());
    // Five seconds pass on the game clock, yet no second request may go out. The reply is still
    // unhandled, because frames() does not take in net messages; the loop below does, through
    // FrameOnMove.
    setClock(uStart + 5);
    frames(3);
    EXPECT_TRUE(pStrength->IsWaitingFirstReply());
    // Uses the real clock, since the game clock stands still here and would not end the loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (pStrength->IsWaitingFirstReply() && std::chrono::steady_clock::now() < deadline)
    {
        CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(pStrength->IsWaitingFirstReply());
    EXPECT_EQ(6, m_pCard->GetCurEquipLevel(0));
    // Later requests get no reply, so from here on the pace depends on the game clock alone.
    m_server.ClearScripts();
    frames(3);
    // The second request goes out in the first frames after the reply, because the clock has
    // already moved on since the first one.
    EXPECT_EQ(2u, Requests(4).size());
    frames(3); // the same second: nothing more
    EXPECT_EQ(2u, Requests(0).size());
    setClock(uStart + 6);
    frames(3);
    EXPECT_EQ(3u, Requests(6).size());
    // The gold runs out: the mode ends with no message.
    Numbers().SetGold(0);
    setClock(uStart + 7);
    frames(3);
    EXPECT_FALSE(pStrength->IsAutoRunning());
    EXPECT_EQ(3u, Requests(0).size());

    // Hiding stops a running mode.
    Numbers().SetGold(1000);
    Tap(pRoot->getWidgetChildByTag(CEquipStrength::TAG_AUTO));
    EXPECT_TRUE(pStrength->IsAutoRunning());
    m_pUI->HidePanelDirect(EUIType_EquipStrength);
    EXPECT_FALSE(pStrength->IsAutoRunning());
}

TEST_F(ItemScreensTest, TheAdvanceScreenDrillsIntoMaterialsAndActsOnWhatItShows)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    CCardHandle handle;
    handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
    handle.RegistAllSysTemHandle();
    // RECIPE_ITEM is itself made from other items, which is what lets the test go down two levels:
    // equipment, then item, then the item's source.
    const int RECIPE_ITEM = 21; // made from 3 of PLAIN_ITEM
    const int PLAIN_ITEM = 22;  // no recipe: dropped by stages 1 and 3
    const int MAT_EQUIP = 1005;
    const int ADV = 1003; // four materials, made for 500 gold
    Item(RECIPE_ITEM, EItemType_Normal, 1, 0)->SetStuff(PLAIN_ITEM, 3);
    AddTableRecord<CItemParam>(TABLE_ITEM, RECIPE_ITEM)->SetComposeMoney(50);
    Item(PLAIN_ITEM, EItemType_Normal, 1, 0)->SetItemSource("3|1|3");
    Item(23, EItemType_Normal, 1, 0);
    AddTableRecord<CEquipParam>(TABLE_EQUIP, MAT_EQUIP)->SetName("Ring");
    CEquipParam* pAdv = AddTableRecord<CEquipParam>(TABLE_EQUIP, ADV);
    pAdv->SetName("Blade");
    pAdv->SetNextId(PLAIN_EQUIP);
    pAdv->SetComposeMoney(500);
    pAdv->SetEquipPropValue(0, 50.0f);
    // The panel's three labels, 138 to 140, show the first three materials in this order. Item 23
    // is the fourth and has to be stocked too before the equipment is made.
    for (const auto& stuff :
         std::vector<std::pair<int, int>>{{RECIPE_ITEM, 2}, {PLAIN_ITEM, 5}, {MAT_EQUIP, 1}, {23, 1}})
        pAdv->PushStuff(stuff.first, stuff.second);
    CFuben* pMap = AddTableRecord<CFuben>(TABLE_FUBEN, 1);
    pMap->SetName("Forest");
    for (int nStage : {1, 3})
    {
        CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
        pStage->SetOwnerId(1);
        pStage->SetName("Stage " + std::to_string(nStage));
        pMap->AddFubenBase(nStage);
    }
    // Prompt 29 shows nothing here, so a tip is prompt 17.
    AddTableRecord<CPrompt>(TABLE_PROMPT, EPrompt_GoldShort)->SetInfo("Not enough gold");
    AddTableRecord<CPrompt>(TABLE_PROMPT, EPrompt_GoldShort)->SetType(1);
    AddTableRecord<CPrompt>(TABLE_PROMPT, EPrompt_GoldShort)->SetPromptTime(2);

    m_pUI->ShowPanelDirect(EUIType_EquipAdvanceUI);
    CEquipAdvanceUI* pAdvance = m_pUI->FindUI<CEquipAdvanceUI>(EUIType_EquipAdvanceUI);
    ASSERT_NE(nullptr, pAdvance);
    engine::Widget* pPanel =
        pAdvance->GetRootWidget()->getWidgetChildByTag(CEquipAdvanceUI::TAG_ADVANCE_PANEL);
    // Posts the key as the detail screen would, without a slot text; it puts the screen on the
    // advance panel for ADV.
    const auto open = [&]()
    {
        CMsgParam param(CARD);
        param.SetFloat(static_cast<float>(ADV));
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("EquipAdvance_Ref", param);
    };
    // One of the two recipe items, all five plain items and no ring: this gives "1/2", "5/5" and
    // "0/1".
    Bag().AddProps(RECIPE_ITEM, 1, EItemSource_Default);
    Bag().AddProps(PLAIN_ITEM, 5, EItemSource_Default);
    open();
    EXPECT_TRUE(pPanel->isVisible());
    // Three of the four materials; enough is white, short is red.
    EXPECT_EQ("1/2", TextOf(pPanel->getWidgetChildByTag(138)));
    EXPECT_EQ(engine::Color3B(255, 0, 0), pPanel->getWidgetChildByTag(138)->getColor());
    EXPECT_EQ("5/5", TextOf(pPanel->getWidgetChildByTag(139)));
    EXPECT_EQ(engine::Color3B(255, 255, 255), pPanel->getWidgetChildByTag(139)->getColor());
    EXPECT_EQ("0/1", TextOf(pPanel->getWidgetChildByTag(140)));
    EXPECT_EQ("500", TextOf(pPanel->getWidgetChildByTag(CEquipAdvanceUI::TAG_ADVANCE_COST)));

    // Slot 0 at depth 0 does nothing; short gold is prompt 17 even with materials short.
    pAdvance->OnClickTopUI();
    EXPECT_EQ(0, pAdvance->GetDepth());
    // 100 is below the cost of 500. Gold is asked first, so this prompt comes although materials
    // are missing as well.
    Numbers().SetGold(100);
    size_t nTips = TipCount();
    pAdvance->OnClickAdvance();
    EXPECT_EQ(nTips + 1, TipCount());
    Numbers().SetGold(10000);
    nTips = TipCount();
    // Now the gold is enough but materials are short: no tip is counted and no request goes out.
    pAdvance->OnClickAdvance();
    EXPECT_EQ(nTips, TipCount());
    frames(3);
    EXPECT_TRUE(Requests(0).empty());

    // A material without a recipe opens its sources at depth 1, a recipe's material at depth 2.
    pAdvance->OnClickMaterial(PLAIN_ITEM);
    EXPECT_EQ(1, pAdvance->GetDepth());
    engine::Widget* pSources =
        pAdvance->GetRootWidget()->getWidgetChildByTag(CEquipAdvanceUI::TAG_SOURCE_PANEL);
    EXPECT_TRUE(pSources->isVisible());
    EXPECT_EQ("Stage 1", TextOf(pSources->getWidgetChildByTag(47)->getWidgetChildByTag(15)));
    EXPECT_EQ("Stage 3", TextOf(pSources->getWidgetChildByTag(51)->getWidgetChildByTag(54)));
    EXPECT_FALSE(pSources->getWidgetChildByTag(57)->isVisible());
    // A stage above the player's level still jumps from here: the level is not asked.
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 3)->SetNeedLevel(99);
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 1)->SetNeedLevel(99);
    // Going up and opening the material again rebuilds the rows with the changed level needs.
    pAdvance->OnClickTopUI();
    pAdvance->OnClickMaterial(PLAIN_ITEM);
    EXPECT_EQ("", TextOf(pSources->getWidgetChildByTag(47)->getWidgetChildByTag(49)));
    Tap(pSources->getWidgetChildByTag(47));
    EXPECT_EQ(EUIType_FubenBaseListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(1, m_pStageList->GetActiveFubenBaseID());
    EXPECT_EQ(1, Numbers().GetSlot(CDynamicData::SLOT_CUR_FUBEN));
    EXPECT_FALSE(pAdvance->GetVisible());
    // The jump has hidden the screen, so it is shown and filled again before the next descent.
    m_pUI->ShowPanelDirect(EUIType_EquipAdvanceUI);
    open();
    pAdvance->OnClickMaterial(RECIPE_ITEM);
    // An item with a recipe opens a compose panel, where one without a recipe opened its sources.
    EXPECT_EQ(EPanelType_Compose1, pAdvance->GetPanelType());
    EXPECT_EQ(1, pAdvance->GetDepth());
    pAdvance->OnClickCompseMaterial(PLAIN_ITEM);
    EXPECT_EQ(2, pAdvance->GetDepth());
    EXPECT_TRUE(pSources->isVisible());

    // Back on panel 0 through slot 0, the button makes the equipment shown (106), not the
    // item drilled into before (105).
    pAdvance->OnClickTopUI();
    EXPECT_TRUE(pPanel->isVisible());
    // Going back clears the item drilled into, so the button cannot act on it any longer.
    EXPECT_EQ(nullptr, pAdvance->GetComposeItemParam(EPanelType_Compose1));
    // Completes the stock: two recipe items, five plain items, one ring and one item 23.
    Bag().AddProps(RECIPE_ITEM, 1, EItemSource_Default);
    Bag().AddProps(MAT_EQUIP, 1, EItemSource_Default);
    Bag().AddProps(23, 1, EItemSource_Default);
    CItemDetailUI* pDetail = dynamic_cast<CItemDetailUI*>(m_pUI->CreateGetUI(EUIType_ItemDetailUI, true));
    ASSERT_NE(nullptr, pDetail);
    // The screen was opened by a message and not from a card slot, so the card, equipment and slot
    // 3 that a slot's detail would have left are set by hand.
    pDetail->SetCrossTriple(CARD, ADV, 3);
    // The reply is scripted before the click, so it is ready when request 106 arrives.
    m_server.SetReply(
        106, {CLoopbackGameServer::SStep::Write(CLoopbackGameServer::MakeFrame(30080, Body().I(ADV)))});
    pAdvance->OnClickAdvance();
    EXPECT_EQ(1, Player().GetCardHelper()->m_nComposeFrom);
    // The reply puts the new equipment on the card's slot (102) and closes the screen.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Request 102 is sent while the reply is being handled, so the loop must keep calling
    // FrameOnMove; Requests(0) looks without waiting.
    while (Requests(0).size() < 2 && std::chrono::steady_clock::now() < deadline)
    {
        CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ((std::vector<unsigned>{106, 102}), Requests(0));
    EXPECT_FALSE(pAdvance->GetVisible());

    // After a composition the advance panel shows again and a material opens as panel 1.
    m_pUI->ShowPanelDirect(EUIType_EquipAdvanceUI);
    open();
    pAdvance->OnClickMaterial(RECIPE_ITEM);
    // Posts the composition key by hand. The material opened next must be panel 1 again, not one
    // level deeper.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("EquipAdvance_PieceCompose");
    EXPECT_TRUE(pPanel->isVisible());
    pAdvance->OnClickMaterial(RECIPE_ITEM);
    EXPECT_EQ(EPanelType_Compose1, pAdvance->GetPanelType());
}

TEST_F(ItemScreensTest, APieceCompoundedFromTheBagClosesTheAdvanceScreenAndRefillsTheEquipmentTab)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    CCardHandle handle;
    handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
    handle.RegistAllSysTemHandle();
    // The piece is compounded into EQUIP, made of two pieces.
    AddTableRecord<CItemParam>(TABLE_ITEM, PIECE)->SetNextId(EQUIP);
    Bag().AddProps(PIECE, 2, EItemSource_Default);
    Numbers().SetGold(1000);
    CItemDetailUI* pDetail = Detail();
    pDetail->RefItem(PIECE, 2);
    pDetail->ShowPanel(EItemShowType_Item);
    // The compound button leads straight to the first compose panel, with the equipment the piece
    // turns into and not the piece itself.
    Tap(DetailCtrl(12, 169));
    CEquipAdvanceUI* pAdvance = m_pUI->FindUI<CEquipAdvanceUI>(EUIType_EquipAdvanceUI);
    ASSERT_NE(nullptr, pAdvance);
    EXPECT_TRUE(pAdvance->GetVisible());
    EXPECT_EQ(EPanelType_Compose1, pAdvance->GetPanelType());
    EXPECT_EQ(EQUIP, pAdvance->GetComposeEquipParam(EPanelType_Compose1)->GetId());
    m_server.SetReply(
        106, {CLoopbackGameServer::SStep::Write(CLoopbackGameServer::MakeFrame(30080, Body().I(EQUIP)))});
    pAdvance->OnClickCompose();
    // The helper remembers where the composition began: 2 from the compose panel here, 1 from the
    // advance button in the test above. The reply has the same id in both cases.
    EXPECT_EQ(2, Player().GetCardHelper()->m_nComposeFrom);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The reply closes the screen, so its visibility serves as the end of the wait.
    while (pAdvance->GetVisible() && std::chrono::steady_clock::now() < deadline)
    {
        CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(pAdvance->GetVisible());
    // No 102 follows: equipment made from the bag stays in the bag and is not put on a card.
    EXPECT_EQ(std::vector<unsigned>{106}, Requests(0));
    EXPECT_EQ(1, Bag().GetPropsNum(EQUIP));
    // The equipment tab's list now holds the new equipment.
    const std::vector<int>& vecListed = CGameLogicMgr::m_pInstance->GetItemHelper()->GetItemList();
    EXPECT_NE(vecListed.end(), std::find(vecListed.begin(), vecListed.end(), EQUIP));
}
