/*
 * Draws card icons, whole cards and card armatures in a running scene and checks which pictures
 * show, which armature hangs on a widget and how many uses each armature file has. The main
 * fixture writes its own layouts, sprite sheet, pictures and armatures to a temporary folder, so
 * every expected name is known. Widgets are made through Icon and Body and given back by
 * ReleaseWidgets at the end of a test. The armature manager finds an armature by the picture
 * widget it hangs on and holds one file reference for it, which replacing the armature or
 * destroying the widget has to give back. The last fixture repeats the main path on the sample
 * resources.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/BattleSceneFixture.h"
#include "support/TabFixture.h"
#include "support/TempDir.h"
#include "support/WidgetSceneFixture.h"

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Text.h"
#include "engine/TextureCache.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/UIManager.h"
#include "cards/CardArmatureMgr.h"
#include "game/GameLogicMgr.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/EquipParam.h"
#include "tables/PropertyPicture.h"
#include "tables/TableUIImage.h"
#include "tables/UIConfig.h"

namespace
{

// An armature is looked up by its file's base name: card.ExportJson has to hold one called "card".
const char* const ARMATURE = "Armature/card.ExportJson";
const char* const OTHER_ARMATURE = "Armature/card2.ExportJson";
// Holds an armature of another name than the file's.
const char* const MISNAMED_ARMATURE = "Armature/misnamed.ExportJson";
// An armature whose bones have no size.
const char* const FLAT_ARMATURE = "Armature/flat.ExportJson";

const int OWNED_HERO = 1001;   // owned with 5 stars, first star 2, armature
const int UNOWNED_HERO = 1002; // first star 3, grade row without a gem
const int PICTURE_HERO = 1003; // first star 3, no armature
const int MONSTER = 2001;      // first star 4

// An armature of the name with a looping 60-frame "stand" and a 30-frame "attack" played once.
std::string ArmatureText(const std::string& strName, float fWidth, float fHeight)
{
    // At 60 frames a second "stand" takes 1 s a round and "attack" takes 0.5 s. The frame counts
    // in the tests rest on these lengths.
    std::ostringstream text;
    text << R"({"frameRate": 60, "armatures": [{"name": ")" << strName
         << R"(", "bones": [{"name": "body", "width": )" << fWidth << R"(, "height": )" << fHeight
         << R"(}], "movements": [{"name": "stand", "frames": 60, "loop": true},
           {"name": "attack", "frames": 30, "loop": false}]}]})";
    return text.str();
}

// Records the user data of the clicks it receives.
class CClickRecorder : public engine::Ref
{
public:
    // Each call adds an entry, so comparing the whole list also shows how many clicks came
    // through.
    void OnClick(int nData) { m_vData.push_back(nData); }
    std::vector<int> m_vData;
};

// A running scene with the roots the card widgets need: screen manager, tables, player and
// game logic, one sprite sheet holding every frame the fixture's rows name, head and body
// pictures, the two widget layouts (types 0 and 1) and the fixture armatures. The player
// owns card 1001 at level 10 with 5 stars. The game's managers tick after each frame.
class CardWidgetsTest : public testsupport::WidgetSceneTest
{
protected:
    // The files come first, because the image table is read from one of them and the layouts and
    // pictures are loaded from the others. The card is added to the player last, once its record
    // exists.
    void SetUp() override
    {
        WriteResources();
        StartScene();
        CTableDataMgr::m_pInstance->ReadTable(TABLE_UI_IMAGE, new CTableUIImage(), "Data/UIImage.tab");
        // The config name selects the layout file: "CardIcon" leads to UI/CardIcon.ExportJson, one
        // of the two icon layouts written above.
        AddRecord<CUIConfig>(TABLE_UI_CONFIG, EUIType_CardUI)->SetName("CardIcon");
        AddRecord<CUIConfig>(TABLE_UI_CONFIG, EUIType_CardWholeBodyUI)->SetName("CardBody");
        // Star n is looked up in config row 53 + n, so 1 to 6 fill rows 54 to 59. Star 6 has a row
        // too, though the sheet holds no picture for it.
        for (int nStars = 1; nStars <= 6; ++nStars)
            AddRecord<CConfigInfo>(TABLE_CONFIG, 53 + nStars)
                ->SetInfo("star_" + std::to_string(nStars) + ".png");
        AddPictureRows();
        AddCardRecords();
        // Five stars here against a first star of 2 in the record: the star picture tells whether
        // a widget asked the player or the table.
        Player().GetCardContainer()->AddCard(OWNED_HERO, 10, 5, true, EAddCardSource_Default);
    }

    void WriteResources()
    {
        // All frames cut the same 16 x 16 corner out of one image. The tests compare frame names,
        // not pixels.
        std::string strSheet = "<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
        for (const char* szFrame :
             {"star_1.png", "star_2.png", "star_3.png", "star_4.png", "star_5.png", "bead_1.png",
              "bead_3.png", "headbg_2.png", "headbg_3.png", "frame_2.png", "frame_3.png", "rim_0.png",
              "rim_2.png", "rim_3.png", "gem_2.png", "box.png"})
            strSheet += std::string("<key>") + szFrame +
                        "</key><dict><key>frame</key><string>{{0,0},{16,16}}</string></dict>\n";
        strSheet += "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>cards.png</string>"
                    "</dict>\n</dict>\n</plist>\n";
        m_res.writeFile("UI/ui_image_kv/cards.plist", strSheet);
        WritePng("UI/ui_image_kv/cards.png", 32, 32);
        // These are loose files, not sheet frames, so widgets refer to them by full path and they
        // appear after LoadPictures. There is a body for 1003 but none for 1002.
        for (const char* szPicture : {"head_1001.png", "head_1002.png", "head_2001.png", "friend.png",
                                      "body_1001.png", "body_1003.png"})
            WritePng(std::string("UI/ui_image_kv/") + szPicture, 40, 40);
        m_res.writeFile("Data/UIImage.tab", testsupport::TabText({{"Id", "Info", "Path", "DefaultLoad"},
                                                                  {"0", "cards", "cards.plist", "0"}}));
        // The card icon with every tag, and one without the head frame (13).
        const std::string strIcon = R"({"root": {"class": "Layout", "name": "icon", "tag": 1, "width": 100,
            "height": 100, "children": [
              {"class": "Layout", "tag": 22, "width": 88, "height": 88, "children": [
                {"class": "ImageView", "tag": 35}, {"class": "ImageView", "tag": 2}]},
              FRAME
              {"class": "ImageView", "tag": 23}, {"class": "ImageView", "tag": 34},
              {"class": "ImageView", "tag": 14}, {"class": "ImageView", "tag": 16},
              {"class": "ImageView", "tag": 41}, {"class": "Text", "tag": 15}]}})";
        // FRAME is a placeholder five characters long. Both copies have to replace it, as the text
        // is not valid JSON while it stands there.
        std::string strFull = strIcon;
        strFull.replace(strFull.find("FRAME"), 5, R"({"class": "ImageView", "tag": 13},)");
        std::string strBare = strIcon;
        strBare.replace(strBare.find("FRAME"), 5, "");
        m_res.writeFile("UI/CardIcon.ExportJson", strFull);
        m_res.writeFile("UI/CardIconBare.ExportJson", strBare);
        // Picture 12 is 200 x 300, so an armature centred on it stands at 100, 150 before its
        // offset is added.
        m_res.writeFile("UI/CardBody.ExportJson", R"({"root": {"class": "Layout", "name": "body", "tag": 1,
            "width": 260, "height": 380, "children": [
              {"class": "ImageView", "tag": 12, "x": 130, "y": 190, "width": 200, "height": 300},
              {"class": "ImageView", "tag": 11}, {"class": "ImageView", "tag": 107},
              {"class": "ImageView", "tag": 746}, {"class": "ImageView", "tag": 108},
              {"class": "ImageView", "tag": 1051}, {"class": "ImageView", "tag": 1052},
              {"class": "ImageView", "tag": 1053}]}})");
        m_res.writeFile(ARMATURE, ArmatureText("card", 40, 80));
        m_res.writeFile(OTHER_ARMATURE, ArmatureText("card2", 40, 80));
        m_res.writeFile(MISNAMED_ARMATURE, ArmatureText("someone_else", 40, 80));
        m_res.writeFile(FLAT_ARMATURE, ArmatureText("flat", 0, 0));
    }

    // Element rows 1 and 3 give beads; grade rows 2 (with a gem) and 3 (without) give frames
    // and rims; row 0 has a rim that is never shown.
    void AddPictureRows()
    {
        AddRecord<CPropertyPicture>(TABLE_PROPERTY, 0)->SetCardRim("rim_0.png");
        AddRecord<CPropertyPicture>(TABLE_PROPERTY, 1)->SetPropertyBead("bead_1.png");
        CPropertyPicture* pTwo = AddRecord<CPropertyPicture>(TABLE_PROPERTY, 2);
        pTwo->SetPropertyHeadPic("headbg_2.png");
        pTwo->SetCardFrame("frame_2.png");
        pTwo->SetCardRim("rim_2.png");
        pTwo->SetCardGem("gem_2.png");
        CPropertyPicture* pThree = AddRecord<CPropertyPicture>(TABLE_PROPERTY, 3);
        pThree->SetPropertyBead("bead_3.png");
        pThree->SetPropertyHeadPic("headbg_3.png");
        pThree->SetCardFrame("frame_3.png");
        pThree->SetCardRim("rim_3.png");
    }

    // nElement is the picture row of the bead, while nGrade points to the row one above it: grade
    // 1 draws from row 2 and grade 2 from row 3. With nElement 3 and nGrade 2, card 1002 gets
    // bead_3, headbg_3 and no gem.
    CCardParam* Card(int nId, int nHeroType, int nKind, int nElement, int nGrade, int nFirstStar)
    {
        CCardParam* pCard = AddCard(nId, nHeroType, nKind, 100.0f, 10.0f, nElement);
        pCard->SetSource(nGrade);
        pCard->SetFirstStar(nFirstStar);
        // Image 2 is the head used by icons, image 1 the body used by whole cards.
        pCard->SetImage2("head_" + std::to_string(nId) + ".png");
        pCard->SetImage1("body_" + std::to_string(nId) + ".png");
        return pCard;
    }

    // The owned hero is the one card with an armature; the others have to fall back to their
    // pictures. Its scale and offset differ from 1 and 0, so a test can see that both are applied.
    void AddCardRecords()
    {
        CCardParam* pOwned = Card(OWNED_HERO, 100, CCardParam::CARD_KIND_HERO, 1, 1, 2);
        pOwned->SetArmatureFile(ARMATURE);
        pOwned->SetArmatureAction("stand");
        pOwned->SetArmatrueScale(0.5f);
        pOwned->SetArmatureOffset(20);
        Card(UNOWNED_HERO, 200, CCardParam::CARD_KIND_HERO, 3, 2, 3);
        Card(PICTURE_HERO, 300, CCardParam::CARD_KIND_HERO, 1, 1, 3);
        Card(MONSTER, 0, CCardParam::CARD_KIND_MONSTER, 1, 1, 4);
    }

    static CCardArmatureMgr* Armatures() { return CGameLogicMgr::m_pInstance->GetCardArmatureMgr(); }
    // The number of holders of an armature file. Back at 0, each AddArmature has been matched by a
    // release.
    static int UseCount(const std::string& strFile)
    {
        return CGameLogicMgr::m_pInstance->GetAniEffArmatureLoadMgr()->GetUseCount(strFile);
    }

    // A picture widget of 200 x 300 on the scene.
    engine::ImageView* ScenePicture()
    {
        engine::ImageView* pImage = engine::ImageView::create();
        // Switched off so that the size set next holds instead of following the picture. The
        // position and scale checks count on 200 x 300.
        pImage->ignoreContentAdaptWithSize(false);
        pImage->setContentSize(engine::Size(200, 300));
        m_pScene->addChild(pImage);
        return pImage;
    }

    // An icon, initialised with the card-head layout, released at the end of the test.
    CCardUI* Icon()
    {
        CCardUI* pIcon = new CCardUI();
        // A non-fatal check, because the fatal ones cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(pIcon->InitUI(ECardUIType_CardHead));
        m_vIcons.push_back(pIcon);
        return pIcon;
    }
    // Unlike an icon, a whole card is put on the scene at once, so ReleaseWidgets has to take its
    // root off again.
    CCardWholeBodyUI* Body()
    {
        CCardWholeBodyUI* pBody = new CCardWholeBodyUI();
        EXPECT_TRUE(pBody->InitUI());
        m_pScene->addChild(pBody->GetRoot());
        m_vBodies.push_back(pBody);
        return pBody;
    }
    // Gives back the reference each widget was created with. A whole card's root leaves the scene
    // before ReleaseUI. The lists are emptied so that no widget is released twice.
    void ReleaseWidgets()
    {
        for (CCardUI* pIcon : m_vIcons)
        {
            pIcon->ReleaseUI();
            pIcon->release();
        }
        m_vIcons.clear();
        for (CCardWholeBodyUI* pBody : m_vBodies)
        {
            pBody->GetRoot()->removeFromParent();
            pBody->ReleaseUI();
            pBody->release();
        }
        m_vBodies.clear();
    }

    // Hold the creator's reference to each widget made by Icon and Body until ReleaseWidgets.
    std::vector<CCardUI*> m_vIcons;
    std::vector<CCardWholeBodyUI*> m_vBodies;
};

// The three setters differ in where the stars come from. By item, an owned hero shows the player's
// count, an unowned hero none and a monster its first star. By card, the first star is taken even
// if the player owns the card. By friend, the caller's count is used.
TEST_F(CardWidgetsTest, CardHeadsDrawTheCardAsThePlayerOrTheTableKnowsIt)
{
    enum ESetter
    {
        BY_ITEM,
        BY_CARD,
        BY_FRIEND,
    };
    struct SCase
    {
        ESetter eSetter;
        int nCardId;
        std::string strFriendPicture; // and 3 given stars
        std::string strHead;
        std::string strFrame;
        std::string strBead;
        std::string strStars; // "-" hidden
    };
    // Card 1001 shows the difference: 5 stars by item, 2 by card. A friend entry with card id -1
    // has no record, so it has neither frame, bead nor stars, and its head is the given picture or
    // nothing.
    const SCase cases[] = {
        {BY_ITEM, OWNED_HERO, "", "head_1001.png", "headbg_2.png", "bead_1.png", "star_5.png"},
        {BY_ITEM, UNOWNED_HERO, "", "head_1002.png", "headbg_3.png", "bead_3.png", "-"},
        {BY_ITEM, MONSTER, "", "head_2001.png", "headbg_2.png", "bead_1.png", "star_4.png"},
        {BY_CARD, OWNED_HERO, "", "head_1001.png", "headbg_2.png", "bead_1.png", "star_2.png"},
        {BY_FRIEND, UNOWNED_HERO, "", "head_1002.png", "headbg_3.png", "bead_3.png", "star_3.png"},
        {BY_FRIEND, -1, "friend.png", "friend.png", "", "", "-"},
        {BY_FRIEND, -1, "", "", "", "", "-"},
    };
    std::vector<CCardUI*> vIcons;
    for (const SCase& c : cases)
    {
        CCardUI* pIcon = Icon();
        // Start from another layout so that the setter's own layout switch shows.
        pIcon->ShowUIType(ECardUIType_ItemMaterial);
        if (c.eSetter == BY_ITEM)
            pIcon->SetCardHeadByItemID(EUIType_CardInfoUI, c.nCardId);
        else if (c.eSetter == BY_CARD)
            pIcon->SetCardHeadByCardId(EUIType_CardInfoUI, c.nCardId);
        else
            pIcon->SetCardHeadByFriendInfo(EUIType_CardInfoUI, c.nCardId, 3, c.strFriendPicture);
        vIcons.push_back(pIcon);
    }
    // Head pictures arrive later than the setter call, so all icons are filled first, the loading
    // is awaited once, and the checks run in a second loop.
    LoadPictures();
    for (size_t i = 0; i < vIcons.size(); ++i)
    {
        const SCase& c = cases[i];
        CCardUI* pIcon = vIcons[i];
        const std::string strCase = std::to_string(c.eSetter) + "/" + std::to_string(c.nCardId);
        // The card-head layout: head, frame and bead shown, no back picture, no count.
        EXPECT_TRUE(Shown(pIcon->GetHeadPicture())) << strCase;
        EXPECT_TRUE(Shown(pIcon->GetHeadFrame())) << strCase;
        EXPECT_TRUE(Shown(pIcon->GetColorBead())) << strCase;
        EXPECT_FALSE(Shown(pIcon->GetItemBox())) << strCase;
        EXPECT_FALSE(Shown(pIcon->GetCountLabel())) << strCase;
        EXPECT_FALSE(Shown(pIcon->GetClipPanel()->getWidgetChildByTag(CCardUI::TAG_BACK))) << strCase;
        // A head is compared by its full path, while frame, bead and stars come from the sheet and
        // are compared by frame name.
        EXPECT_EQ(c.strHead.empty() ? "" : CUIManager::GetIconFullFile(c.strHead),
                  Picture(pIcon->GetHeadPicture()))
            << strCase;
        EXPECT_EQ(c.strFrame, Picture(pIcon->GetHeadFrame())) << strCase;
        EXPECT_EQ(c.strBead, Picture(pIcon->GetColorBead())) << strCase;
        EXPECT_EQ(c.strStars, ShownPicture(pIcon->GetStars())) << strCase;
    }
    // The same hero, once owned, shows the owned card's stars.
    Player().GetCardContainer()->AddCard(UNOWNED_HERO, 1, 1, true, EAddCardSource_Default);
    // The icon was drawn while the card was unowned, so the setter is called again. The stars go
    // from hidden to the 1 the card was added with.
    vIcons[1]->SetCardHeadByItemID(EUIType_CardInfoUI, UNOWNED_HERO);
    EXPECT_EQ("star_1.png", ShownPicture(vIcons[1]->GetStars()));
    ReleaseWidgets();
}

// One icon is used throughout, so each value also has to clear what the one before it left behind.
TEST_F(CardWidgetsTest, StarsRimsAndASecondInitKeepToTheirRows)
{
    CCardUI* pIcon = Icon();
    engine::Layout* pRoot = pIcon->GetRoot();
    using SCase = std::pair<int, std::string>;
    // Stars 1 to 5 are drawn. 0 and 6 lie just outside and have to hide the picture, 6 straight
    // after 5 was showing.
    for (const SCase& c : {SCase{0, "-"}, SCase{1, "star_1.png"}, SCase{5, "star_5.png"}, SCase{6, "-"}})
    {
        pIcon->SetCardStar(EUIType_CardInfoUI, c.first);
        EXPECT_EQ(c.second, ShownPicture(pIcon->GetStars())) << c.first;
    }
    // Row 0 exists but is never drawn; row 9 is missing.
    for (const SCase& c : {SCase{2, "rim_2.png"}, SCase{0, "-"}, SCase{9, "-"}})
    {
        pIcon->SetCardRim(EUIType_CardInfoUI, c.first);
        EXPECT_EQ(c.second, ShownPicture(pIcon->GetRim())) << c.first;
    }

    // Stars are shown first, so that the second InitUI has something to hide.
    pIcon->SetCardStar(EUIType_CardInfoUI, 5);
    // A repeated call succeeds and keeps the root, so pointers to it stay valid. It hides the
    // stars but ignores the new type.
    EXPECT_TRUE(pIcon->InitUI(ECardUIType_Equip));
    EXPECT_EQ(pRoot, pIcon->GetRoot());
    EXPECT_FALSE(Shown(pIcon->GetStars()));
    // The second call did not switch the layout.
    EXPECT_TRUE(Shown(pIcon->GetHeadFrame()));

    pIcon->SetHeadPictureGray(true);
    EXPECT_TRUE(pIcon->GetHeadPicture()->isGray());
    EXPECT_TRUE(pIcon->GetHeadFrame()->isGray());
    // A mail picture stands alone: the head stays, while the frame and rim around it go.
    pIcon->SetMailPic(EUIType_CardInfoUI, "friend.png");
    EXPECT_FALSE(Shown(pIcon->GetHeadFrame()));
    EXPECT_FALSE(Shown(pIcon->GetRim()));
    EXPECT_TRUE(Shown(pIcon->GetHeadPicture()));
    ReleaseWidgets();
}

// SetPictureCircle draws into the item box, but does so only if the layout also has a head frame.
// The same call is made on a layout with tag 13 and on one without it.
TEST_F(CardWidgetsTest, AFrameIsDrawnOnlyWhenTheLayoutHasBothFrameAndItemBox)
{
    CCardUI* pFull = Icon();
    pFull->SetPictureCircle(EUIType_CardInfoUI, "box.png", true);
    EXPECT_EQ("box.png", Picture(pFull->GetItemBox()));

    // The icon layout is kept as a static template. Without this release the second icon would be
    // built from the full layout, and the new config name would have no effect.
    CCardUI::ReleaseTemplate();
    CTableDataMgr::m_pInstance->GetData<CUIConfig>(TABLE_UI_CONFIG, EUIType_CardUI)->SetName("CardIconBare");
    CCardUI* pBare = Icon();
    ASSERT_EQ(nullptr, pBare->GetHeadFrame());
    pBare->SetPictureCircle(EUIType_CardInfoUI, "box.png", true);
    // The box itself is in this layout too; it stays empty because the frame is absent.
    EXPECT_EQ("", Picture(pBare->GetItemBox()));
    ReleaseWidgets();
}

TEST_F(CardWidgetsTest, AnEndedTouchHandsTheRootsUserDataToTheReceiver)
{
    CCardUI* pIcon = Icon();
    CClickRecorder* pRecorder = new CClickRecorder();
    // The handler type takes a member of the base class, so the cast is valid only because the
    // receiver really is a CClickRecorder derived from Ref.
    pIcon->RegisterClickEvent(pRecorder, static_cast<CCardUI::ClickHandler>(&CClickRecorder::OnClick));
    // The handler gets this number when the click ends, so it can be set after registration.
    pIcon->GetRoot()->setIntUserData(7);
    pIcon->GetRoot()->setPosition(engine::Vec2(200, 200));
    m_pScene->addChild(pIcon->GetRoot());
    // The middle of the 100 x 100 root, in world coordinates, which is what the dispatcher takes.
    const engine::Vec2 at = pIcon->GetRoot()->convertToWorldSpace(engine::Vec2(50, 50));
    engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
    pDispatcher->injectTouchBegan(1, at);
    // Touching down alone reports nothing; the click belongs to the end of the touch.
    EXPECT_TRUE(pRecorder->m_vData.empty());
    pDispatcher->injectTouchEnded(1, at);
    EXPECT_EQ(std::vector<int>{7}, pRecorder->m_vData);

    // Once released, the root still in the scene reaches nobody.
    engine::Layout* pRoot = pIcon->GetRoot();
    // A reference of the test's own keeps the root valid until it is taken off the scene below,
    // whatever ReleaseWidgets gives up.
    pRoot->retain();
    ReleaseWidgets();
    Frames(40);
    pDispatcher->injectTouchBegan(2, at);
    pDispatcher->injectTouchEnded(2, at);
    // Still the one entry from before: after ReleaseUI the root no longer calls the recorder.
    EXPECT_EQ(std::vector<int>{7}, pRecorder->m_vData);
    pRoot->removeFromParent();
    pRoot->release();
    // Released last, as it has to outlive every touch that might reach it.
    pRecorder->release();
}

// The mark needs three things at once: a screen that asks for it, a fitting widget kind, and an
// owned card with an empty slot whose item it has the level for.
TEST_F(CardWidgetsTest, TheWearableMarkShowsOnTheScreensThatAskWhenAnOwnedCardCanWearIt)
{
    // Slot 0 of the owned card (level 10) needs 1001, made from item 1000; slot 1 needs 1002
    // of level 20; slot 2 is filled with the 1003 it needs.
    CEquipParam* pWearable = AddRecord<CEquipParam>(TABLE_EQUIP, 1001);
    pWearable->SetNeedLevel(10);
    // This makes item 1000 count as well: a piece that goes into 1001 earns the mark just as 1001
    // does.
    pWearable->PushStuff(1000, 2);
    AddRecord<CEquipParam>(TABLE_EQUIP, 1002)->SetNeedLevel(20);
    AddRecord<CEquipParam>(TABLE_EQUIP, 1003);
    CCardParam* pRecord = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, OWNED_HERO);
    pRecord->SetCardAdvanceNeedEquip(0, 1001);
    pRecord->SetCardAdvanceNeedEquip(1, 1002);
    pRecord->SetCardAdvanceNeedEquip(2, 1003);
    CCardData* pCard = Player().GetCardContainer()->GetCardDataByItemID(OWNED_HERO);
    pCard->LoadEquip(2, 1003, 0);

    struct SCase
    {
        int nScreen;
        int nId;
        ECardUIType eKind;
        bool bShown;
    };
    // The first three cases differ in screen, id and kind and all show the mark. Each of the
    // others fails on one point: the package screen does not ask, 1002 needs level 20 against 10,
    // the slot for 1003 is filled, and the material kind carries no mark.
    const SCase cases[] = {
        {EUIType_FightOverUI, 1001, ECardUIType_Equip, true},
        {EUIType_ShopUI, 1000, ECardUIType_ItemPiece, true},
        {EUIType_MopUpDropListUI, 1001, ECardUIType_ItemPiece, true},
        {EUIType_ItemPackageUI, 1001, ECardUIType_Equip, false},
        {EUIType_FightOverUI, 1002, ECardUIType_Equip, false},
        {EUIType_FightOverUI, 1003, ECardUIType_Equip, false},
        {EUIType_FightOverUI, 1001, ECardUIType_ItemMaterial, false},
    };
    CCardUI* pIcon = Icon();
    for (const SCase& c : cases)
    {
        // Screen and item are set before ShowUIType, because that call works out whether the mark
        // shows.
        pIcon->m_eShowUIType = c.nScreen;
        pIcon->m_nEquipID = c.nId;
        pIcon->ShowUIType(c.eKind);
        EXPECT_EQ(c.bShown, Shown(pIcon->GetWearMark())) << c.nScreen << "/" << c.nId << "/" << c.eKind;
    }
    // Below the level need the card cannot wear 1001 either.
    pCard->SetLevel(9);
    pIcon->m_eShowUIType = EUIType_FightOverUI;
    pIcon->m_nEquipID = 1001;
    pIcon->ShowUIType(ECardUIType_Equip);
    EXPECT_FALSE(Shown(pIcon->GetWearMark()));
    ReleaseWidgets();
}

// Pins the visibility rules for each pair of setter and screen. The same unowned hero is used
// throughout: grade 1 draws frame, rim and gems from row 2, element 1 the bead from row 1, and the
// first star and the friend's count are both 3. What varies is therefore only what is hidden.
TEST_F(CardWidgetsTest, WholeCardsHideFrameBeadGemsAndStarsByScreen)
{
    enum EVariant
    {
        BY_ITEM,
        BY_CARD,
        BY_FRIEND,
    };
    struct SCase
    {
        EVariant eVariant;
        EUIType eScreen;
        bool bFrameAndBead;
        bool bGems;
        bool bStars;
    };
    // Stars are hidden on the detail, advance and star-raise screens, and gems on the star-raise
    // screen, for every setter. Frame and bead go together: by item they are missing on the
    // star-raise screen, by card also on the card-show and friend-hint screens, and by friend on
    // none of the six.
    const SCase cases[] = {
        {BY_ITEM, EUIType_CardInfoUI, true, true, false},
        {BY_ITEM, EUIType_AdvanceSucUI, true, true, false},
        {BY_ITEM, EUIType_StrengthSucUI, false, false, false},
        {BY_ITEM, EUIType_CardShowUI, true, true, true},
        {BY_ITEM, EUIType_HintAddFriendUI, true, true, true},
        {BY_ITEM, EUIType_TreasureBoxUI, true, true, true},
        {BY_CARD, EUIType_CardInfoUI, true, true, false},
        {BY_CARD, EUIType_AdvanceSucUI, true, true, false},
        {BY_CARD, EUIType_StrengthSucUI, false, false, false},
        {BY_CARD, EUIType_CardShowUI, false, true, true},
        {BY_CARD, EUIType_HintAddFriendUI, false, true, true},
        {BY_CARD, EUIType_TreasureBoxUI, true, true, true},
        {BY_FRIEND, EUIType_CardInfoUI, true, true, false},
        {BY_FRIEND, EUIType_AdvanceSucUI, true, true, false},
        {BY_FRIEND, EUIType_StrengthSucUI, true, false, false},
        {BY_FRIEND, EUIType_CardShowUI, true, true, true},
        {BY_FRIEND, EUIType_HintAddFriendUI, true, true, true},
        {BY_FRIEND, EUIType_TreasureBoxUI, true, true, true},
    };
    for (const SCase& c : cases)
    {
        // A fresh widget for each case, so nothing hidden by one case carries over to the next.
        CCardWholeBodyUI* pBody = Body();
        if (c.eVariant == BY_ITEM)
            pBody->SetCardAllShowByItemID(c.eScreen, PICTURE_HERO);
        else if (c.eVariant == BY_CARD)
            pBody->SetCardAllShowByCardID(c.eScreen, PICTURE_HERO);
        else
            pBody->SetCardAllShowByFriendInfo(c.eScreen, PICTURE_HERO, 3);
        const std::string strCase = std::to_string(c.eVariant) + "/" + std::to_string(c.eScreen);
        EXPECT_EQ(c.bFrameAndBead ? "frame_2.png" : "-", ShownPicture(pBody->GetFrame())) << strCase;
        EXPECT_EQ(c.bFrameAndBead ? "bead_1.png" : "-", ShownPicture(pBody->GetBead())) << strCase;
        for (int i = 0; i < CCardWholeBodyUI::GEM_COUNT; ++i)
            EXPECT_EQ(c.bGems ? "gem_2.png" : "-", ShownPicture(pBody->GetGem(i))) << strCase << " gem " << i;
        // By item, this unowned hero does show its first star here, unlike the card head, which
        // hides the stars of an unowned hero.
        EXPECT_EQ(c.bStars ? "star_3.png" : "-", ShownPicture(pBody->GetStars())) << strCase;
        // The rim has no column in the table, as it shows in every case.
        EXPECT_EQ("rim_2.png", ShownPicture(pBody->GetRim())) << strCase;
    }
    ReleaseWidgets();
}

// One widget is filled three times, so each setter also has to clear what the previous card left:
// first the armature, then the gems.
TEST_F(CardWidgetsTest, AWholeCardShowsItsArmatureOrItsPictureAndDropsAnArmatureItReplaces)
{
    CCardWholeBodyUI* pBody = Body();
    pBody->SetCardAllShowByItemID(EUIType_TreasureBoxUI, OWNED_HERO);
    engine::Armature* pArmature = pBody->GetArmuture();
    ASSERT_NE(nullptr, pArmature);
    EXPECT_EQ(pBody->GetPicture(), pArmature->getParent());
    EXPECT_FLOAT_EQ(0.5f, pArmature->getScale());
    // Centred in the 200 x 300 picture and raised by the record's offset of 20: x is 200 / 2 =
    // 100, y is 300 / 2 + 20 = 170.
    EXPECT_FLOAT_EQ(100.0f, pArmature->getPosition().x);
    EXPECT_FLOAT_EQ(170.0f, pArmature->getPosition().y);
    // The picture widget stays as the armature's parent and gets the empty image, so that no body
    // picture shows behind the armature.
    EXPECT_EQ(engine::TextureCache::EMPTY_IMAGE_KEY, Picture(pBody->GetPicture()));
    EXPECT_EQ("star_5.png", ShownPicture(pBody->GetStars()));
    EXPECT_EQ(1, UseCount(ARMATURE));

    // A card without armature drops it as its picture is asked for.
    pBody->SetCardAllShowByItemID(EUIType_TreasureBoxUI, PICTURE_HERO);
    // Checked before LoadPictures: the armature and its file reference go with the request, not
    // when the new picture arrives.
    EXPECT_EQ(nullptr, pBody->GetArmuture());
    EXPECT_EQ(0, UseCount(ARMATURE));
    LoadPictures();
    EXPECT_EQ(CUIManager::GetIconFullFile("body_1003.png"), Picture(pBody->GetPicture()));
    EXPECT_TRUE(Shown(pBody->GetPicture()));

    // A grade row without a gem name hides the gems.
    pBody->SetCardAllShowByFriendInfo(EUIType_TreasureBoxUI, UNOWNED_HERO, 2);
    for (int i = 0; i < CCardWholeBodyUI::GEM_COUNT; ++i)
        EXPECT_FALSE(Shown(pBody->GetGem(i))) << i;
    ReleaseWidgets();
}

// Follows one armature from attaching through playing to the death of its widget, with the file's
// use count as the measure of what is still held.
TEST_F(CardWidgetsTest, AnArmaturePlaysAOneOffActionAndReturnsToItsDefault)
{
    engine::ImageView* pImage = ScenePicture();
    ASSERT_TRUE(Armatures()->AddArmature(pImage, OTHER_ARMATURE, "stand", 1.0f, 0));
    engine::Armature* pFirst = Armatures()->GetArmature(pImage);
    // Held by the test so that its parent can still be read once the manager has dropped it.
    pFirst->retain();
    // A second attach drops the first armature and its file reference.
    ASSERT_TRUE(Armatures()->AddArmature(pImage, ARMATURE, "stand", 1.0f, 10));
    engine::Armature* pArmature = Armatures()->GetArmature(pImage);
    EXPECT_EQ(nullptr, pFirst->getParent());
    pFirst->release();
    EXPECT_EQ(0, UseCount(OTHER_ARMATURE));
    EXPECT_EQ(1, UseCount(ARMATURE));
    // Counts the children as well, since the manager's own lookup would not show a second armature
    // left hanging on the widget.
    int nArmatures = 0;
    for (engine::Node* pChild : pImage->getChildren())
        nArmatures += dynamic_cast<engine::Armature*>(pChild) != nullptr ? 1 : 0;
    EXPECT_EQ(1, nArmatures);
    EXPECT_FLOAT_EQ(100.0f, pArmature->getPosition().x);
    // Half the height plus the offset passed in: 150 + 10.
    EXPECT_FLOAT_EQ(160.0f, pArmature->getPosition().y);
    EXPECT_EQ("stand", pArmature->getAnimation()->getCurrentMovementID());
    EXPECT_EQ("stand", Armatures()->GetArmatureDefaultAction(pArmature));

    // A missing action is logged and leaves the running one.
    testing::internal::CaptureStdout();
    Armatures()->PlayArmatureAction(pImage, "jump");
    const std::string strOut = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("PlayArmatureAction can not find action"));
    EXPECT_EQ("stand", pArmature->getAnimation()->getCurrentMovementID());

    // "attack" lasts 0.5 s, then "stand" runs again.
    Armatures()->PlayArmatureAction(pImage, "attack");
    // At 60 frames a second, 24 frames are 0.4 s, still inside "attack"; 12 more make 0.6 s, past
    // its end at 0.5 s.
    Frames(24);
    EXPECT_EQ("attack", pArmature->getAnimation()->getCurrentMovementID());
    Frames(12);
    EXPECT_EQ("stand", pArmature->getAnimation()->getCurrentMovementID());
    EXPECT_TRUE(pArmature->getAnimation()->isPlaying());
    // Playing the default action keeps it running round after round.
    Armatures()->PlayArmatureAction(pImage, "stand");
    // Two and a half rounds of the 60-frame loop, enough to show that the default action is not
    // stopped after a single round.
    Frames(150);
    EXPECT_EQ("stand", pArmature->getAnimation()->getCurrentMovementID());
    EXPECT_TRUE(pArmature->getAnimation()->isPlaying());

    // Destroying the widget forgets it and gives the file back.
    pImage->removeFromParent();
    EXPECT_EQ(nullptr, Armatures()->GetArmature(pImage));
    EXPECT_EQ(0, UseCount(ARMATURE));
}

// An attach can fail because the file holds another name, the file is missing or the widget is
// null. Each one returns false and leaves no reference behind.
TEST_F(CardWidgetsTest, ArmaturesThatCannotBeMadeKeepNoFileReference)
{
    engine::ImageView* pImage = ScenePicture();
    EXPECT_FALSE(Armatures()->AddArmature(pImage, MISNAMED_ARMATURE, "stand", 1.0f, 0));
    EXPECT_FALSE(Armatures()->AddArmature(pImage, "Armature/none.ExportJson", "stand", 1.0f, 0));
    EXPECT_FALSE(Armatures()->AddArmature(nullptr, ARMATURE, "stand", 1.0f, 0));
    // This file does load and fails only when its armature is looked up by name, so a reference
    // taken for it has to be given back.
    EXPECT_EQ(0, UseCount(MISNAMED_ARMATURE));
    EXPECT_EQ(0, UseCount(ARMATURE));
    EXPECT_EQ(nullptr, Armatures()->GetArmature(pImage));
    // With no armature to ask, the manager's general default action is the answer.
    EXPECT_EQ(CCardArmatureMgr::m_sDefaultAction, Armatures()->GetArmatureDefaultAction(nullptr));

    // Stretched over the widget; an armature without extent keeps scale 1.
    ASSERT_TRUE(Armatures()->AddHeroCardArmature(pImage, ARMATURE, "stand"));
    engine::Armature* pArmature = Armatures()->GetArmature(pImage);
    EXPECT_FLOAT_EQ(200.0f / pArmature->getContentSize().width, pArmature->getScaleX());
    EXPECT_FLOAT_EQ(300.0f / pArmature->getContentSize().height, pArmature->getScaleY());
    // The vertical centre of the widget; this way of attaching takes no offset.
    EXPECT_FLOAT_EQ(150.0f, pArmature->getPosition().y);
    // A zero extent would mean dividing by zero, so the scale stays 1. The attach also replaces
    // the armature before it, which the use count of 0 below confirms.
    ASSERT_TRUE(Armatures()->AddHeroCardArmature(pImage, FLAT_ARMATURE, "stand"));
    EXPECT_FLOAT_EQ(1.0f, Armatures()->GetArmature(pImage)->getScaleX());
    EXPECT_FLOAT_EQ(1.0f, Armatures()->GetArmature(pImage)->getScaleY());
    EXPECT_EQ(0, UseCount(ARMATURE));
    Armatures()->DelArmature(pImage);
    EXPECT_EQ(0, UseCount(FLAT_ARMATURE));
}

// A clone gets the armature of the card standing at its battle position, placed on the picture
// found inside the position widget.
TEST_F(CardWidgetsTest, ACloneOfAMonsterPositionGetsItsCardsArmature)
{
    // A battle position widget as the fight scene lays it out.
    engine::Layout* pPosition = engine::Layout::create();
    engine::Layout* pPanel = engine::Layout::create();
    // Both names matter: the picture is found by panel and picture name below the position widget.
    pPanel->setName("Panel_160");
    engine::ImageView* pImage = engine::ImageView::create();
    pImage->setName("juese1_0");
    pPanel->addChild(pImage);
    pPosition->addChild(pPanel);
    m_pScene->addChild(pPosition);

    // Position -1 is accepted as nothing to do, while 3, where no monster stands, is refused.
    EXPECT_TRUE(Armatures()->AddCloneArmature(-1, pPosition));
    EXPECT_FALSE(Armatures()->AddCloneArmature(3, pPosition));
    EXPECT_FALSE(Armatures()->AddCloneArmature(8, pPosition)); // nobody stands there yet
    // Monster place 2 is the position addressed as 8 here, an offset of 6.
    PutMonster(2, MONSTER, 100.0f, 10.0f, 1);
    EXPECT_FALSE(Armatures()->AddCloneArmature(8, pPosition)); // a card without armature
    CCardParam* pRecord = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, MONSTER);
    // The record is changed after the monster was placed. The next call succeeds, so the armature
    // file is read from the card table at the time of the call.
    pRecord->SetArmatureFile(ARMATURE);
    pRecord->SetArmatureAction("stand");
    EXPECT_TRUE(Armatures()->AddCloneArmature(8, pPosition));
    ASSERT_NE(nullptr, Armatures()->GetArmature(pImage));
    EXPECT_EQ(pImage, CCardArmatureMgr::GetImageView(8, pPosition));
    // Position 2 does not find the picture that position 8 finds in the same widget.
    EXPECT_EQ(nullptr, CCardArmatureMgr::GetImageView(2, pPosition));
    pPosition->removeFromParent();
    // A frame runs before the count is read, so that references held until the end of a frame are
    // gone and the widgets have been destroyed.
    Frames(1);
    EXPECT_EQ(0, UseCount(ARMATURE));
}

// The sample resources: every table read from res/, as the game reads them.
class SampleCardWidgetsTest : public testsupport::PlayerTest
{
protected:
    // The search path has to be set before the tables are read, because they come from res/.
    // ReadAhead comes before ReadAllTable. The managers start ticking last, when all of them
    // exist.
    void SetUp() override
    {
        testsupport::StartDirector();
        PlayerTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(TEST_SOURCE_DIR) + "/res"});
        CUIManager::m_pInstance = new CUIManager();
        CTableDataMgr::m_pInstance->ReadAhead();
        CTableDataMgr::m_pInstance->ReadAllTable();
        testsupport::TickManagersEachFrame(this);
    }

    void TearDown() override
    {
        // The tick was scheduled with this fixture as its target. It has to stop first, or the
        // scheduler could call managers that are destroyed further down.
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        // The templates hold engine widgets, so they go while the director and the texture caches
        // are still there.
        CCardUI::ReleaseTemplate();
        CCardWholeBodyUI::ReleaseTemplate();
        CGameLogicMgr::DestroyInstance();
        PlayerTest::TearDown();
        engine::Director::destroyInstance();
        engine::ArmatureDataManager::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};

TEST_F(SampleCardWidgetsTest, TheSampleHeroDrawsWithItsArmatureAndSheetFrames)
{
    CCardWholeBodyUI* pBody = new CCardWholeBodyUI();
    ASSERT_TRUE(pBody->InitUI());
    engine::Director::getInstance()->getRunningScene()->addChild(pBody->GetRoot());
    // Set by card id, so the star count comes from the table and not from a player's card: the
    // sample record gives 3.
    pBody->SetCardAllShowByCardID(EUIType_TreasureBoxUI, 1001);
    engine::Armature* pArmature = pBody->GetArmuture();
    ASSERT_NE(nullptr, pArmature);
    EXPECT_EQ("hero_1001", pArmature->getName());
    EXPECT_EQ("stand", pArmature->getAnimation()->getCurrentMovementID());
    // Frame, rim and gem come from the grade's picture row and the bead from the element's, which
    // is why the names mix two elements.
    EXPECT_EQ("Attr/thunder_image7.png", pBody->GetFrame()->getTextureFile());
    EXPECT_EQ("Attr/fire_image2.png", pBody->GetBead()->getTextureFile());
    EXPECT_EQ("Attr/thunder_cardside.png", pBody->GetRim()->getTextureFile());
    EXPECT_EQ("Attr/thunder_cardgem2.png", pBody->GetGem(2)->getTextureFile());
    EXPECT_EQ("star_3.png", pBody->GetStars()->getTextureFile());
    // Its one-off movement ends in the standing loop again.
    CGameLogicMgr::m_pInstance->GetCardArmatureMgr()->PlayArmatureAction(pBody->GetPicture(), "attack");
    // 40 steps of 1/60 s, about 0.67 s, are enough for the sample's "attack" to end and "stand" to
    // take over.
    for (int i = 0; i < 40; ++i)
        engine::Director::getInstance()->step(1.0f / 60.0f);
    EXPECT_EQ("stand", pArmature->getAnimation()->getCurrentMovementID());

    CCardUI* pIcon = new CCardUI();
    ASSERT_TRUE(pIcon->InitUI(ECardUIType_CardHead));
    pIcon->SetCardHeadByCardId(EUIType_TreasureBoxUI, 1001);
    EXPECT_EQ("Attr/thunder_image3.png", pIcon->GetHeadFrame()->getTextureFile());
    EXPECT_EQ("Attr/fire_image2.png", pIcon->GetColorBead()->getTextureFile());
    // This icon's root was not put on the scene, so nothing has to be removed first, unlike the
    // whole card below.
    pIcon->ReleaseUI();
    pIcon->release();
    pBody->GetRoot()->removeFromParent();
    pBody->ReleaseUI();
    pBody->release();
}

} // namespace
