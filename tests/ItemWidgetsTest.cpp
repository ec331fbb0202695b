/*
 * Draws item and equipment icons, the bag list, the slot and head widgets and the card reveal in a
 * running scene, and checks which pictures, texts and effects end up visible. ItemWidgetsTest
 * writes a small resource folder and adds table records whose picture names tell the column and
 * row they came from; the bag and reveal fixtures build on its SetUp. Tests call the helpers or
 * post a message, let pictures load or frames pass, and then read the widgets back. Widgets made
 * with new are released by the test itself, ReleaseUI first and then release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/BattleSceneFixture.h"
#include "support/TabFixture.h"
#include "support/TempDir.h"
#include "support/WidgetSceneFixture.h"

#include "engine/ArmatureDataManager.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Text.h"
#include "engine/TextureCache.h"

#include "UI/cards/CardShowUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/EquipHeadSmall.h"
#include "UI/cards/FightHeadUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/cards/ItemPackageUI.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "cards/EquipHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/NameQuality.h"
#include "tables/PropertyPicture.h"
#include "tables/TableEffectCombin.h"

namespace
{

const int ITEM_NORMAL = 11;      // type 1, quality 2
const int ITEM_PIECE = 12;       // type 2, element 1, quality 2
const int ITEM_CARD_EXP = 13;    // type 3, quality 1
const int ITEM_EQUIP_PIECE = 15; // type 5, quality 2
const int EQUIP = 1500;          // quality 2
// Has no record in the item or equipment table, so it drives the lookup misses.
const int UNKNOWN = 777;
const int CARD = 1001; // element 1, first star 3, splits into 20 chips
const char* const CLOSE_KEY = "Reveal_Closed";

// The repository's layouts, UI configuration, texts and effect combinations, under a
// folder of the test's own that holds one sprite sheet with every frame the fixture's
// picture rows name and the icon pictures. The game's managers tick after each frame.
class ItemWidgetsTest : public testsupport::WidgetSceneTest
{
protected:
    // The order matters: the picture files are written before the scene starts, and the fixture's
    // own records go in after the repository's tables and texts are read.
    void SetUp() override
    {
        WriteResources();
        StartScene({std::string(TEST_SOURCE_DIR) + "/res"});
        CTableDataMgr::m_pInstance->ReadAhead();
        CTableDataMgr::m_pInstance->ReadTextConfig();
        // The gap between bag icons; the positions expected in the bag tests are computed from
        // this 8.
        AddRecord<CConfigInfo>(TABLE_CONFIG, EConfig_ItemBagGap)->SetInfo("8");
        AddPictureRows();
        AddItemRecords();
    }

    void WriteResources()
    {
        std::string strSheet = "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
        // Seven columns by three rows give 21 frames. They share one rectangle of the same image,
        // because the tests compare frame names and not pixels.
        for (int nRow = 1; nRow <= 3; ++nRow)
            for (const char* szColumn : {"bead", "mat", "piece", "chip", "side", "add", "arrow"})
                strSheet += "<key>" + std::string(szColumn) + "_" + std::to_string(nRow) +
                            ".png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string></dict>\n";
        strSheet += "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>items.png</string>"
                    "</dict>\n</dict>\n</plist>\n";
        m_res.writeFile("UI/ui_image_kv/items.plist", strSheet);
        WritePng("UI/ui_image_kv/items.png");
        for (const char* szPicture : {"item.png", "equip.png", "body.png"})
            WritePng(std::string("UI/ui_image_kv/") + szPicture);
        m_res.writeFile("Data/UIImage.tab", testsupport::TabText({{"Id", "Info", "Path", "DefaultLoad"},
                                                                  {"0", "items", "items.plist", "0"}}));
    }

    // Rows 1 to 3, each column's picture named after the column and the row.
    void AddPictureRows()
    {
        // An expected name such as "piece_1.png" thus checks two choices at once: which picture
        // column was used, and which row was looked up.
        for (int nRow = 1; nRow <= 3; ++nRow)
        {
            const std::string strRow = std::to_string(nRow) + ".png";
            CPropertyPicture* pRow = AddRecord<CPropertyPicture>(TABLE_PROPERTY, nRow);
            pRow->SetPropertyBead("bead_" + strRow);
            pRow->SetItemMatrailPic("mat_" + strRow);
            pRow->SetItemPieceBox("piece_" + strRow);
            pRow->SetReelPieceBox("chip_" + strRow);
            pRow->SetEquipSide("side_" + strRow);
            pRow->SetEquipAdd("add_" + strRow);
            pRow->SetEquipState("arrow_" + strRow);
        }
    }

    // The element is 1 for all items made here while the quality varies, so a picture picked by
    // element can be told from one picked by quality. The record is returned so that a caller can
    // change it further.
    CItemParam* Item(int nId, int nType, int nQuality)
    {
        CItemParam* pItem = AddRecord<CItemParam>(TABLE_ITEM, nId);
        pItem->SetType(nType);
        pItem->SetQuality(nQuality);
        pItem->SetAttr(1);
        pItem->SetIcon("item.png");
        pItem->SetName("item " + std::to_string(nId));
        return pItem;
    }

    // Quality and name quality are separate arguments because frames follow the first, while name
    // colours and the boxes of the equipment copy follow the second.
    CEquipParam* Equip(int nId, int nPart, int nQuality, int nNameQuality)
    {
        CEquipParam* pEquip = AddRecord<CEquipParam>(TABLE_EQUIP, nId);
        pEquip->SetPart(nPart);
        pEquip->SetQuality(nQuality);
        pEquip->SetNameQuality(nNameQuality);
        pEquip->SetIcon("equip.png");
        pEquip->SetName("equip " + std::to_string(nId));
        return pEquip;
    }

    void AddItemRecords()
    {
        Item(ITEM_NORMAL, EItemType_Normal, 2)->SetNameQuality(2);
        Item(ITEM_PIECE, EItemType_Piece, 2);
        Item(ITEM_CARD_EXP, EItemType_CardExp, 1);
        Item(ITEM_EQUIP_PIECE, EItemType_EquipPiece, 2);
        Equip(EQUIP, 1, 2, 9); // no colour row 9
        AddRecord<CNameQuality>(TABLE_NAME_QUALITY, 2)->SetColor(10, 200, 30);
    }

    // A full touch with id 1, began and ended at the same world point with no frame between them.
    static void Tap(const engine::Vec2& at)
    {
        engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
        pDispatcher->injectTouchBegan(1, at);
        pDispatcher->injectTouchEnded(1, at);
    }

    // The icon is created with new and remembered in m_vIcons, so a test that calls this must end
    // with ReleaseIcons.
    CCardUI* Icon()
    {
        CCardUI* pIcon = new CCardUI();
        EXPECT_TRUE(pIcon->InitUI(ECardUIType_CardHead));
        m_vIcons.push_back(pIcon);
        return pIcon;
    }
    // ReleaseUI comes before release, since release may free the object. The list is cleared so
    // that a second call finds no dangling pointers.
    void ReleaseIcons()
    {
        for (CCardUI* pIcon : m_vIcons)
        {
            pIcon->ReleaseUI();
            pIcon->release();
        }
        m_vIcons.clear();
    }

    static CItemHelper* Items() { return Logic()->GetItemHelper(); }

    std::vector<CCardUI*> m_vIcons;
};

TEST_F(ItemWidgetsTest, IconsDrawEachKindOfIdWithItsBoxBeadAndCount)
{
    struct SCase
    {
        int nId;
        bool bPieceLayout; // the clipped piece layout
        std::string strHead;
        // In both picture columns "-" stands for a widget that is hidden, and an empty string for
        // one that is visible but has no picture.
        std::string strBox;
        std::string strBead;
    };
    // The piece has quality 2 but element 1, and its box and bead both come from row 1, so they
    // follow the element. The other known ids take their box by quality: the equipment piece gets
    // chip_2, the card experience item of quality 1 gets mat_1.
    const SCase cases[] = {
        {ITEM_NORMAL, false, "UI/ui_image_kv/item.png", "mat_2.png", "-"},
        {ITEM_PIECE, true, "UI/ui_image_kv/item.png", "piece_1.png", "bead_1.png"},
        {ITEM_CARD_EXP, false, "UI/ui_image_kv/item.png", "mat_1.png", "-"},
        {ITEM_EQUIP_PIECE, true, "UI/ui_image_kv/item.png", "chip_2.png", "-"},
        {EQUIP, false, "UI/ui_image_kv/equip.png", "side_2.png", "-"},
        {UNKNOWN, false, "", "-", ""}, // keeps the card-head layout it had
    };
    std::vector<CCardUI*> vIcons;
    for (const SCase& c : cases)
    {
        CCardUI* pIcon = Icon();
        // Stars and rim are switched on first, so finding them hidden later proves that ShowItem
        // hid them and not that they were never shown.
        pIcon->SetCardStar(EUIType_ShopUI, 3);
        pIcon->SetCardRim(EUIType_ShopUI, 2);
        // An int as the last argument is the count to print; the bool form used further down is a
        // different overload.
        Items()->ShowItem(pIcon, static_cast<unsigned int>(c.nId), EUIType_ItemPackageUI, 0);
        vIcons.push_back(pIcon);
    }
    // Pictures are loaded once for the whole batch, before any texture name is read.
    LoadPictures();
    for (size_t i = 0; i < vIcons.size(); ++i)
    {
        const SCase& c = cases[i];
        CCardUI* pIcon = vIcons[i];
        SCOPED_TRACE(c.nId);
        EXPECT_EQ(c.bPieceLayout, pIcon->GetClipPanel()->isClippingEnabled());
        EXPECT_EQ(c.strHead, pIcon->GetHeadPicture()->getTextureFile());
        EXPECT_EQ(c.strBox, ShownPicture(pIcon->GetItemBox()));
        EXPECT_EQ(c.strBead, ShownPicture(pIcon->GetColorBead()));
        EXPECT_TRUE(Shown(pIcon->GetCountLabel()));
        // ShowItem prints a count of 0 as "0", even for an unknown id.
        EXPECT_EQ("0", pIcon->GetCountLabel()->getString());
        if (c.nId != UNKNOWN)
        {
            EXPECT_FALSE(Shown(pIcon->GetStars()));
            EXPECT_FALSE(Shown(pIcon->GetRim()));
        }
    }

    // The equipment form hides a count of 0; the flag form takes the bag's count.
    CCardUI* pIcon = Icon();
    Items()->ShowEquip(pIcon, EQUIP, EUIType_ItemPackageUI, 0);
    EXPECT_FALSE(Shown(pIcon->GetCountLabel()));
    Player().GetPropsContainer()->AddProps(ITEM_NORMAL, 6, EItemSource_Default);
    // With true the label takes the 6 just added to the bag; with false it is hidden although the
    // bag still holds them.
    Items()->ShowItem(pIcon, ITEM_NORMAL, EUIType_ItemPackageUI, true);
    EXPECT_EQ("6", pIcon->GetCountLabel()->getString());
    EXPECT_TRUE(Shown(pIcon->GetCountLabel()));
    Items()->ShowItem(pIcon, ITEM_NORMAL, EUIType_ItemPackageUI, false);
    EXPECT_FALSE(Shown(pIcon->GetCountLabel()));
    ReleaseIcons();
}

TEST_F(ItemWidgetsTest, OnlyTheFightResultShopAndSweepScreensRecordTheShownId)
{
    for (EUIType eType :
         {EUIType_FightOverUI, EUIType_ShopUI, EUIType_MopUpDropListUI, EUIType_ItemPackageUI})
    {
        for (int nId : {ITEM_EQUIP_PIECE, EQUIP})
        {
            // A new icon for each pair keeps an id recorded by an earlier screen from leaking into
            // the next check.
            CCardUI* pIcon = Icon();
            Items()->ShowItem(pIcon, static_cast<unsigned int>(nId), eType, 1);
            // On the bag screen the two fields keep their initial values, -1 for the screen and 0
            // for the id.
            const bool bRecorded = eType != EUIType_ItemPackageUI;
            EXPECT_EQ(bRecorded ? static_cast<int>(eType) : -1, pIcon->m_eShowUIType) << eType << " " << nId;
            EXPECT_EQ(bRecorded ? nId : 0, pIcon->m_nEquipID) << eType << " " << nId;
        }
    }
    ReleaseIcons();
}

TEST_F(ItemWidgetsTest, NamesComeInTheirQualityColourWhiteWithoutAColourRow)
{
    // One call serves both tables: 1500 is found among the equipment and 11 among the items. An id
    // in neither gives an empty name and name quality 1.
    EXPECT_EQ("equip 1500", Items()->GetItemName(EQUIP));
    EXPECT_EQ("item 11", Items()->GetItemName(ITEM_NORMAL));
    EXPECT_EQ("", Items()->GetItemName(UNKNOWN));
    EXPECT_EQ(9, Items()->GetItemNameQuality(EQUIP));
    EXPECT_EQ(1, Items()->GetItemNameQuality(UNKNOWN));

    engine::Text* pText = engine::Text::create();
    m_pScene->addChild(pText);
    Items()->ShowItemName(pText, ITEM_NORMAL);
    EXPECT_EQ("item 11", pText->getString());
    EXPECT_EQ(engine::Color3B(10, 200, 30), pText->getColor());
    Items()->ShowItemName(pText, EQUIP);
    EXPECT_EQ("equip 1500", pText->getString());
    // The text was just coloured 10, 200, 30, so white here shows that a missing colour row resets
    // the colour instead of leaving the old one.
    EXPECT_EQ(engine::Color3B(255, 255, 255), pText->getColor());
    // A null text must be accepted; the check is that the call returns.
    Items()->ShowItemName(nullptr, EQUIP);
}

TEST_F(ItemWidgetsTest, TheEquipmentCopyChoosesLayoutAndBoxByPartAndNameQuality)
{
    // Quality 1 and name quality 3 everywhere: the box row is the name quality's.
    struct SCase
    {
        int nPart;
        bool bPieceLayout;
        std::string strBox;
        std::string strBead;
    };
    // Box names come from row 3, the name quality, although the quality is 1. The part picks the
    // column: 1 and 4 use the material box, 5 the chip box, and 2 has no box name.
    const SCase cases[] = {
        {1, false, "mat_3.png", "-"},
        {2, true, "", ""}, // the piece layout shows its (empty) bead
        {4, true, "mat_3.png", "-"},
        {5, false, "chip_3.png", "-"},
    };
    CEquipHelper* pEquips = Logic()->GetEquipHelper();
    for (const SCase& c : cases)
    {
        const int nId = 2000 + c.nPart;
        Equip(nId, c.nPart, 1, 3);
        SCOPED_TRACE(c.nPart);
        EXPECT_EQ(c.strBox, pEquips->GetItemBoxByItemIdE(static_cast<unsigned int>(nId)));
        CCardUI* pIcon = Icon();
        // Starting from the piece layout makes parts 1 and 5 prove that they switch clipping off
        // and hide the bead.
        pIcon->ShowUIType(ECardUIType_ItemPiece); // bead shown before
        pEquips->ShowItemOnlyE(pIcon, static_cast<unsigned int>(nId), EUIType_EquipAdvanceUI);
        EXPECT_EQ(c.bPieceLayout, pIcon->GetClipPanel()->isClippingEnabled());
        EXPECT_EQ(c.strBead, ShownPicture(pIcon->GetColorBead()));
        // Part 2 has no box name, so there is no texture to compare for it.
        if (!c.strBox.empty())
        {
            EXPECT_EQ(c.strBox, pIcon->GetItemBox()->getTextureFile());
        }
        // The whole drawing ends in the equipment layout, with its frame by quality.
        pEquips->ShowItemE(pIcon, static_cast<unsigned int>(nId), EUIType_EquipAdvanceUI, 0);
        // Here the frame follows the quality: side_1, not side_3.
        EXPECT_EQ("side_1.png", ShownPicture(pIcon->GetItemBox()));
        EXPECT_EQ("0", pIcon->GetCountLabel()->getString());
        // The equipment advance screen is not among those that record what they show, so the field
        // keeps its initial -1.
        EXPECT_EQ(-1, pIcon->m_eShowUIType);
    }
    EXPECT_EQ("", pEquips->GetItemBoxByItemIdE(ITEM_NORMAL)); // items have no equipment record
    ReleaseIcons();
}

// The bag screen over a filled bag: two each of equipment 1500 and 1200 and of equipment pieces 15
// and 16, an entry for 13 with count 0, and one each of the normal items 21 to 27.
class ItemBagTest : public ItemWidgetsTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first: it starts the scene and adds the records that the bag
        // contents refer to.
        ItemWidgetsTest::SetUp();
        m_pBag = dynamic_cast<CItemPackageUI*>(Screens()->CreateGetUI(EUIType_ItemPackageUI, true));
        ASSERT_NE(nullptr, m_pBag);
        ASSERT_NE(nullptr, m_pBag->GetListView());
        // Arrival order mixes equipment and its pieces; 13 is held 0 times.
        CPropsContainer* pBag = Player().GetPropsContainer();
        Equip(1200, 1, 1, 1);
        Item(16, EItemType_EquipPiece, 1);
        for (int nId : {EQUIP, ITEM_EQUIP_PIECE, 1200, 16})
            pBag->AddProps(nId, 2, EItemSource_Default);
        pBag->AddProps(ITEM_CARD_EXP, 0, EItemSource_Default);
        // Seven items, one more than the six that fit a row, so the normal tab needs a second row.
        for (int nId = 21; nId <= 27; ++nId)
        {
            Item(nId, EItemType_Normal, 1);
            pBag->AddProps(nId, 1, EItemSource_Default);
        }
    }

    int RowCount() const { return m_pBag->GetListView()->getItemCount(); }

    CItemPackageUI* m_pBag = nullptr;
};

TEST_F(ItemBagTest, TabsListTheirKindsInIdOrderAndSkipEmptyCounts)
{
    // Item 13 has a bag entry but a count of 0, so its tab gets no list entry, icon or row.
    Items()->ReflushItem(EItemType_CardExp);
    EXPECT_TRUE(Items()->GetItemList().empty());
    EXPECT_EQ(0u, Items()->GetCardUICount());
    EXPECT_EQ(0, RowCount());

    Items()->ReflushItem(EItemType_Equip);
    // The equipment tab includes the equipment pieces. The order is by id and not by arrival: 15,
    // 16, 1200, 1500.
    EXPECT_EQ((std::vector<int>{ITEM_EQUIP_PIECE, 16, 1200, EQUIP}), Items()->GetItemList());
    // RefData fills the list for the kind it is given; the piece kind leaves whole equipment out.
    Items()->RefData(EItemType_EquipPiece);
    EXPECT_EQ((std::vector<int>{ITEM_EQUIP_PIECE, 16}), Items()->GetItemList());
}

TEST_F(ItemBagTest, TheSeventhIconOpensRowTwoAndAShorterTabLeavesNoStaleIcon)
{
    Items()->ReflushItem(EItemType_Normal);
    // These two stop the test on failure, because the lines below index seven icons.
    ASSERT_EQ(7u, Items()->GetItemList().size());
    ASSERT_EQ(7u, Items()->GetCardUICount());
    EXPECT_EQ(2, RowCount());
    // The roots are kept across the tab change, so the same widgets can be examined after the
    // shorter tab has reused them.
    std::vector<engine::Layout*> vRoots;
    for (int i = 0; i < 7; ++i)
        vRoots.push_back(Items()->GetCardUI(static_cast<size_t>(i))->GetRoot());
    const float fWidth = vRoots[0]->getContentSize().width;
    // GetRow counts from 1. The sixth icon still sits in row 1, and the seventh starts row 2.
    EXPECT_EQ(m_pBag->GetRow(1), vRoots[5]->getParent());
    EXPECT_EQ(m_pBag->GetRow(2), vRoots[6]->getParent());
    EXPECT_FLOAT_EQ(8.0f, vRoots[6]->getPosition().x);
    // A gap comes before each icon: the first one of a row is at x = 8, and the sixth has five
    // icons and five more gaps before it.
    EXPECT_FLOAT_EQ(8.0f + 5 * (8.0f + fWidth), vRoots[5]->getPosition().x);
    EXPECT_FLOAT_EQ(8.0f + vRoots[0]->getContentSize().height, m_pBag->GetRow(1)->getContentSize().height);
    // The root carries the shown item's id as its user data, so it must change when the icon is
    // reused.
    EXPECT_EQ(21, vRoots[0]->getIntUserData());
    EXPECT_EQ("1", Items()->GetCardUI(0)->GetCountLabel()->getString());

    Items()->ReflushItem(EItemType_Equip);
    // The icons are pooled: the equipment tab needs four, yet all seven stay allocated.
    EXPECT_EQ(7u, Items()->GetCardUICount());
    EXPECT_EQ(1, RowCount());
    for (int i = 0; i < 7; ++i)
    {
        SCOPED_TRACE(i);
        // Icons 4 to 6 must be both hidden and detached from their row; otherwise the old tab's
        // items would remain in the list.
        EXPECT_EQ(i < 4, Shown(vRoots[static_cast<size_t>(i)]));
        EXPECT_EQ(i < 4, vRoots[static_cast<size_t>(i)]->getParent() != nullptr);
    }
    // The first icon was showing 21 and now carries 15.
    EXPECT_EQ(ITEM_EQUIP_PIECE, vRoots[0]->getIntUserData());
    // Equipment in the bag is drawn with the same card icons, so the separate equipment pool stays
    // empty.
    EXPECT_EQ(0u, Items()->GetEquipUICount());
}

TEST_F(ItemWidgetsTest, TheLargeSlotWidgetShowsOnlyItsIconAndCallsBackOnEndedTouches)
{
    CEquipHeadBig* pSlot = new CEquipHeadBig();
    ASSERT_TRUE(pSlot->InitUI());
    // A repeated InitUI also reports success.
    EXPECT_TRUE(pSlot->InitUI());
    EXPECT_TRUE(Shown(pSlot->GetIcon()));
    // The casts give the differently typed marks one element type, which the braced list needs.
    for (engine::Widget* pMark : {static_cast<engine::Widget*>(pSlot->GetFrame()),
                                  static_cast<engine::Widget*>(pSlot->GetCountLabel()),
                                  static_cast<engine::Widget*>(pSlot->GetAddYellow()),
                                  static_cast<engine::Widget*>(pSlot->GetAddGreen()),
                                  static_cast<engine::Widget*>(pSlot->GetDisEquip()),
                                  static_cast<engine::Widget*>(pSlot->GetCanEquip()),
                                  static_cast<engine::Widget*>(pSlot->GetNullEquip()),
                                  static_cast<engine::Widget*>(pSlot->GetCanCompose())})
    {
        ASSERT_NE(nullptr, pMark);
        EXPECT_FALSE(pMark->isVisible()) << pMark->getTag();
    }

    engine::Widget* pRoot = pSlot->GetRootWidget();
    pRoot->setPosition(engine::Vec2(200, 200));
    m_pScene->addChild(pRoot);
    const engine::Vec2 at = pRoot->convertToWorldSpace(engine::Vec2(50, 50));
    Tap(at); // no callback: nothing
    std::vector<CEquipHeadBig*> vClicked;
    pSlot->RegisterClickEvent([&vClicked](CEquipHeadBig* pWidget) { vClicked.push_back(pWidget); });
    engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Began and ended are injected separately here to show that the callback waits for the end of
    // the touch.
    pDispatcher->injectTouchBegan(1, at);
    EXPECT_TRUE(vClicked.empty());
    pDispatcher->injectTouchEnded(1, at);
    EXPECT_EQ(std::vector<CEquipHeadBig*>{pSlot}, vClicked);

    // A missing row leaves the frame as it was.
    pSlot->SetFrame(9, EUIType_CardInfoUI);
    EXPECT_FALSE(Shown(pSlot->GetFrame()));
    pSlot->SetFrame(2, EUIType_CardInfoUI);
    pSlot->SetFrame(9, EUIType_CardInfoUI);
    EXPECT_EQ("side_2.png", ShownPicture(pSlot->GetFrame()));

    Player().GetPropsContainer()->AddProps(EQUIP, 3, EItemSource_Default);
    // Called without a count, ShowEquip takes the number from the bag, here 3.
    Items()->ShowEquip(pSlot, EQUIP, EUIType_CardInfoUI);
    EXPECT_EQ(EQUIP, pSlot->GetEquipId());
    EXPECT_EQ("3", pSlot->GetCountLabel()->getString());
    EXPECT_TRUE(Shown(pSlot->GetCountLabel()));

    // Released, the root still in the scene reaches nobody.
    pRoot->retain();
    pSlot->ReleaseUI();
    pSlot->release();
    Tap(at);
    // The count is still the 1 from before the release, so the widget's callback was not reached.
    EXPECT_EQ(1u, vClicked.size());
    pRoot->removeFromParent();
    pRoot->release();
}

TEST_F(ItemWidgetsTest, TheSmallSlotWidgetTakesItsMarksFromTheirRows)
{
    CEquipHeadSmall* pSlot = new CEquipHeadSmall();
    ASSERT_TRUE(pSlot->InitUI());
    // Hiding everything spares the icon itself.
    pSlot->HideAllWidget();
    EXPECT_TRUE(Shown(pSlot->GetIcon()));
    EXPECT_FALSE(Shown(pSlot->GetAddMark()));
    // Yellow and green share one mark widget and differ by picture row, 2 and 1, so the later call
    // replaces the earlier picture. The green arrow uses row 3 of another column.
    pSlot->ShowAddYellow(EUIType_CardPackageUI);
    EXPECT_EQ("add_2.png", ShownPicture(pSlot->GetAddMark()));
    pSlot->ShowAddGreen(EUIType_CardPackageUI);
    EXPECT_EQ("add_1.png", ShownPicture(pSlot->GetAddMark()));
    pSlot->ShowArrowGreen(EUIType_CardPackageUI);
    EXPECT_EQ("arrow_3.png", ShownPicture(pSlot->GetArrow()));
    // The frame keeps its visibility.
    pSlot->SetFrame(2, EUIType_CardPackageUI);
    // The large slot's SetFrame makes the frame visible; this one changes the texture alone, which
    // is why it is read directly and not through ShownPicture.
    EXPECT_FALSE(Shown(pSlot->GetFrame()));
    EXPECT_EQ("side_2.png", pSlot->GetFrame()->getTextureFile());
    EXPECT_FALSE(pSlot->GetRootWidget()->isTouchEnabled());
    pSlot->ReleaseUI();
    pSlot->release();
}

TEST_F(ItemWidgetsTest, TheReducedHeadShowsAsManyStarsAsAskedFromOneToFive)
{
    CFightHeadUI* pHead = new CFightHeadUI();
    ASSERT_TRUE(pHead->InitUI(ECardUIType_CardHead));
    EXPECT_TRUE(Shown(pHead->GetHeadPicture()));
    EXPECT_TRUE(Shown(pHead->GetCircle()));
    // The loop runs one past each end. A count of 0 or 6 shows no star at all; it is not clamped
    // to the nearest valid number.
    for (int nStars = 0; nStars <= 6; ++nStars)
    {
        pHead->SetCardStar(nStars);
        int nShown = 0;
        for (int i = 0; i < CFightHeadUI::STAR_COUNT; ++i)
            nShown += Shown(pHead->GetStar(i)) ? 1 : 0;
        EXPECT_EQ(nStars >= 1 && nStars <= 5 ? nStars : 0, nShown) << nStars;
    }
    // Switching to the equipment type hides the head picture that the card head type had shown.
    pHead->ShowUIType(ECardUIType_Equip);
    EXPECT_FALSE(Shown(pHead->GetHeadPicture()));
    pHead->ReleaseUI();
    pHead->release();
}

// The reveal on the repository's layout, with its effect combinations unless a test says.
class CardRevealTest : public ItemWidgetsTest
{
protected:
    void SetUp() override
    {
        ItemWidgetsTest::SetUp();
        // The name, the first star 3 and the split into 20 chips come back in the texts that the
        // reveal is expected to show.
        CCardParam* pCard = AddCard(CARD, 100, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f, 1);
        pCard->SetName("Hero");
        pCard->SetFirstStar(3);
        pCard->SetCardSplitParam(ITEM_PIECE, 20);
        pCard->SetImage1("body.png");
        // Listening starts before any reveal, so PostCount covers the close message from the first
        // one on.
        Listen(CLOSE_KEY);
    }

    // Kept out of SetUp so that a test can also run the reveal without combinations, where the
    // opening effect cannot start.
    void LoadCombinations()
    {
        CTableDataMgr::m_pInstance->ReadTable(TABLE_EFFECT_COMBIN, new CTableEffectCombin(),
                                              "Data/EffectCombin.tab");
    }

    // Shows the reveal, creating it on first use.
    CCardShowUI* Reveal()
    {
        ShowPanelDirect(EUIType_CardShowUI);
        CCardShowUI* pShow = Screens()->FindUI<CCardShowUI>(EUIType_CardShowUI);
        EXPECT_NE(nullptr, pShow);
        return pShow;
    }
    // The message carries the card id, whether the card was already owned, and the key that the
    // reveal posts when it closes.
    static void Post(int nCard, bool bOwned)
    {
        CMsgParam param(nCard);
        param.SetBool(bOwned);
        param.SetString(CLOSE_KEY);
        Logic()->GetMsgCenterMgr()->DispatchMsg("Card_Show", param);
    }
    // Counts the running loop effects as children of the tagged container: 0 when stopped, 1 when
    // running, and more if a restart left an old one behind.
    static size_t Loops(CCardShowUI* pShow)
    {
        return pShow->GetRootWidget()
            ->getWidgetChildByTag(CCardShowUI::TAG_LOOP_EFFECT)
            ->getChildren()
            .size();
    }
    // An id of 0 means that no effect was started, so it is ruled out before the lookup.
    static bool Running(int nId) { return nId != 0 && Logic()->GetEventMgr()->FindEvent(nId) != nullptr; }
    static void TapScreen() { Tap(engine::Vec2(320, 480)); }
};

TEST_F(CardRevealTest, TheCardAppearsAfterTheOpeningAndATouchThenClosesOnce)
{
    // Set before the reveal is posted; it is the scale the body must have once the opening has
    // ended.
    SetConfigFloat(EConfig_CardShowScale, 1.5f);
    LoadCombinations();
    CCardShowUI* pShow = Reveal();
    ASSERT_NE(nullptr, pShow);
    Post(CARD, false);
    // Checked with no frame in between: the body starts at scale 0, so the card stays invisible
    // until the opening brings it in.
    EXPECT_FLOAT_EQ(0.0f, pShow->GetWholeBody()->GetRoot()->getScale());
    EXPECT_EQ("Hero", pShow->GetNameText()->getString());
    EXPECT_FALSE(Shown(pShow->GetChipsText()));
    EXPECT_FALSE(Shown(pShow->GetChipsCompanion()));
    // Ten frames are enough for the bead picture to arrive but leave the opening unfinished, so
    // the next tap falls within it.
    Frames(10);
    EXPECT_EQ("bead_1.png", pShow->GetBead()->getTextureFile());
    TapScreen(); // during the opening
    EXPECT_TRUE(pShow->GetVisible());
    EXPECT_EQ(0, PostCount(CLOSE_KEY));

    Frames(60);
    EXPECT_TRUE(pShow->IsTouchAllowed());
    EXPECT_FLOAT_EQ(1.5f, pShow->GetWholeBody()->GetRoot()->getScale());
    // The id is kept so that the same loop can be looked up later, both while it should run and
    // after the close.
    const int nLoop = pShow->GetProcessEffect();
    // A long wait shows that the loop neither ends by itself nor piles up further children.
    Frames(600);
    EXPECT_TRUE(Running(nLoop));
    EXPECT_EQ(1u, Loops(pShow));

    // The first tap closes the reveal. The second must not post the key again, hence the count of
    // 1.
    TapScreen();
    TapScreen();
    EXPECT_FALSE(pShow->GetVisible());
    EXPECT_EQ(1, PostCount(CLOSE_KEY));
    // The loop's end is checked after two frames, which give the event manager time to drop it.
    Frames(2);
    EXPECT_FALSE(Running(nLoop));
}

TEST_F(CardRevealTest, AnOwnedCardTellsItsChipsAndANonPositiveScaleGivesOne)
{
    // A scale of 0 would leave the card invisible, so the reveal falls back to 1.
    SetConfigFloat(EConfig_CardShowScale, 0.0f);
    LoadCombinations();
    CCardShowUI* pShow = Reveal();
    ASSERT_NE(nullptr, pShow);
    Post(CARD, true);
    EXPECT_TRUE(Shown(pShow->GetChipsText()));
    EXPECT_TRUE(Shown(pShow->GetChipsCompanion()));
    // The 3 is the card's first star and the 20 its split count, both set in SetUp.
    EXPECT_EQ("Already owned (3 stars): turned into 20 chips.", pShow->GetChipsText()->getString());
    Frames(70);
    EXPECT_FLOAT_EQ(1.0f, pShow->GetWholeBody()->GetRoot()->getScale());
    // A tap at a point of the moved close button posts the key once, as a tap in the middle of the
    // screen does.
    pShow->GetCloseButton()->setPosition(engine::Vec2(580, 900));
    Tap(pShow->GetCloseButton()->convertToWorldSpace(engine::Vec2(40, 40)));
    EXPECT_EQ(1, PostCount(CLOSE_KEY));
}

TEST_F(CardRevealTest, AnOpeningThatCannotStartLeavesTheRevealClosable)
{
    // No combinations are loaded here. Touches are allowed after two frames, not after the
    // opening's usual length, so the player cannot get stuck on the reveal.
    CCardShowUI* pShow = Reveal();
    ASSERT_NE(nullptr, pShow);
    Post(CARD, false);
    Frames(2);
    EXPECT_TRUE(pShow->IsTouchAllowed());
    TapScreen();
    EXPECT_EQ(1, PostCount(CLOSE_KEY));
}

TEST_F(CardRevealTest, ABackToBackRevealRestartsWithOneLoopThatTheHideStops)
{
    LoadCombinations();
    CCardShowUI* pShow = Reveal();
    ASSERT_NE(nullptr, pShow);
    Post(CARD, false);
    // Read at once, because the second post replaces this effect with its own opening.
    const int nFirstOpening = pShow->GetOpenEffect();
    Frames(2);
    Post(CARD, true);
    Frames(1);
    // One frame after the second post the first opening is gone, and touches are blocked again for
    // the new one.
    EXPECT_FALSE(Running(nFirstOpening));
    EXPECT_FALSE(pShow->IsTouchAllowed());
    Frames(70);
    // Had the first opening survived, its end would have started a second loop beside this one.
    EXPECT_EQ(1u, Loops(pShow));
    const int nLoop = pShow->GetProcessEffect();

    // A reveal posted while a loop runs stops it before its own opening.
    Post(CARD, false);
    Frames(2);
    EXPECT_FALSE(Running(nLoop));
    // The old loop's child is gone while the new opening plays; the new loop appears once that has
    // finished.
    EXPECT_EQ(0u, Loops(pShow));
    Frames(70);
    EXPECT_EQ(1u, Loops(pShow));

    // Hiding the panel from outside stops the loop but posts no close key; in these tests the key
    // follows a touch that closes the reveal.
    HidePanelDirect(EUIType_CardShowUI);
    Frames(2);
    EXPECT_EQ(0u, Loops(pShow));
    EXPECT_EQ(0, PostCount(CLOSE_KEY));
}

} // namespace
