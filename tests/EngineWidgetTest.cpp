/*
 * Drives the engine's widgets through their public calls and checks what a screen would see: trees
 * read from layout files, clones, touch routing, text entry, rich text and the end of the
 * director. Tests put widgets under the fixture's scene, inject touches through the director's
 * dispatcher and compare the listeners' records with a full expected list. Buttons made by
 * addButton write to one shared event log in order of arrival, so a test that runs several cases
 * clears it between them. Many expected numbers belong to the sample layout file and must change
 * together with it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/WidgetFixture.h"

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/LayoutReader.h"
#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"
#include "engine/TextField.h"

using namespace engine;

namespace
{

// The enum value is the index, so the names must stand in the order of the enumerators, starting
// at zero. A new touch phase needs its name here.
std::string eventName(TouchEventType eType)
{
    static const char* const NAMES[] = {"began", "moved", "ended", "cancelled"};
    return NAMES[eType];
}

} // namespace

class WidgetTest : public WidgetFixture
{
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // EXPECT only records a null and goes on, because the fatal ASSERT macros need a function
    // returning void. Callers therefore assert on the result before they use it.
    Widget* loadSample()
    {
        Widget* pRoot = LayoutReader::widgetFromJsonFile("UI/WidgetSample.ExportJson");
        EXPECT_NE(pRoot, nullptr);
        return pRoot;
    }

    // A 100 x 60 button centred at the point, logging "name.phase" with its sender.
    Button* addButton(Node* pParent, const std::string& strName, const Vec2& centre)
    {
        Button* pButton = Button::create();
        // Without this the button would take its size from its content, and the 100 x 60 that the
        // touch tests count on would not hold.
        pButton->ignoreContentAdaptWithSize(false);
        pButton->setContentSize(Size(100, 60));
        pButton->setPosition(centre);
        pButton->setName(strName);
        // The name is read when the event arrives, not when the listener is added. The lambda
        // writes into the test object, so buttons may report only while the test lives.
        pButton->addTouchEventListener(
            [this](Ref* pSender, TouchEventType eType)
            { m_vecEvents.push_back(static_cast<Widget*>(pSender)->getName() + "." + eventName(eType)); });
        pParent->addChild(pButton);
        return pButton;
    }

    // Press and release at one point with no move between. The touch id is 1 throughout, so a
    // touch has to be ended before the next tap begins.
    void tap(const Vec2& point)
    {
        dispatcher()->injectTouchBegan(1, point);
        dispatcher()->injectTouchEnded(1, point);
    }

    // Events of different buttons share this list, which is how a test can check their order
    // relative to each other.
    std::vector<std::string> m_vecEvents;
};

TEST_F(WidgetTest, LayoutFileBuildsTheTreeWithTagsNamesPositionsAndTexts)
{
    Widget* pRoot = loadSample();
    ASSERT_NE(pRoot, nullptr);
    // A sound file must log nothing, not even for the unknown class that is checked further down.
    EXPECT_TRUE(m_vecLog.empty());
    EXPECT_EQ(pRoot->getDescription(), "Layout");
    EXPECT_EQ(pRoot->getTag(), 1);
    EXPECT_EQ(pRoot->getName(), "Panel_root");
    EXPECT_EQ(pRoot->getContentSize(), Size(640, 960));
    // Asserted rather than expected, since the next line reads through the pointer.
    ASSERT_NE(static_cast<Layout*>(pRoot)->getBackGroundImage(), nullptr);
    EXPECT_EQ(static_cast<Layout*>(pRoot)->getBackGroundImage()->getContentSize(), Size(64, 96));

    // Direct children by tag, as screens bind them.
    auto* pButton = dynamic_cast<Button*>(pRoot->getChildByTag(12));
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->getDescription(), "Button");
    EXPECT_EQ(pButton->getName(), "btn_ok");
    EXPECT_EQ(pButton->getPosition(), Vec2(320, 100));
    EXPECT_EQ(pButton->getContentSize(), Size(80, 40)); // the sheet frame's size
    EXPECT_EQ(pButton->getTitleText(), "OK");
    EXPECT_EQ(pButton->getTitleColor(), Color3B(255, 255, 0));
    EXPECT_TRUE(pButton->isTouchEnabled());

    auto* pText = dynamic_cast<Text*>(pRoot->getChildByTag(13));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->getDescription(), "Label");
    EXPECT_EQ(pText->getString(), "Hello");
    EXPECT_EQ(pText->getContentSize(), Size(50, 20)); // five narrow characters at size 20
    EXPECT_EQ(pText->getColor(), Color3B(0, 255, 0));

    Widget* pBox = pRoot->getWidgetChildByTag(20);
    ASSERT_NE(pBox, nullptr);
    // Being hidden does not keep the box's children from being read: the icon, bar and field below
    // are found under it.
    EXPECT_FALSE(pBox->isVisible());
    EXPECT_EQ(pBox->getLocalZOrder(), 3);
    EXPECT_TRUE(static_cast<Layout*>(pBox)->isClippingEnabled());
    auto* pIcon = dynamic_cast<ImageView*>(pBox->getChildByTag(21));
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getContentSize(), Size(48, 48));
    auto* pBar = dynamic_cast<LoadingBar*>(pBox->getChildByTag(22));
    ASSERT_NE(pBar, nullptr);
    EXPECT_FLOAT_EQ(pBar->getPercent(), 40.0f);
    // At 40 percent the drawn part of the texture is 40 wide, so the full bar is 100. The
    // percentage cuts the texture rectangle.
    EXPECT_FLOAT_EQ(pBar->getBarRenderer()->getTextureRect().size.width, 40.0f);
    auto* pField = dynamic_cast<TextField*>(pBox->getChildByTag(23));
    ASSERT_NE(pField, nullptr);
    // This is the placeholder, shown because the field's own text is empty.
    EXPECT_EQ(pField->getDisplayedString(), "Your name");
    EXPECT_EQ(pField->getMaxLength(), 8);

    // A list view's children are its items, stacked from the top with the margin.
    auto* pList = dynamic_cast<ListView*>(pRoot->getChildByTag(30));
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->getItemCount(), 3);
    // Items 110 apart in a container 320 high are 100 high with a margin of 10: 3 * 100 + 2 * 10 =
    // 320. The first item's bottom edge is then at 320 - 100 = 220, the last one's at 0.
    EXPECT_EQ(pList->getInnerContainerSize(), Size(200, 320));
    EXPECT_EQ(pList->getItem(0)->getPosition(), Vec2(0, 220));
    EXPECT_EQ(pList->getItem(2)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(pList->getChildByTag(32), pList->getItem(1));

    // An unknown class is a plain widget; its children are still read.
    Widget* pOdd = pRoot->getWidgetChildByTag(40);
    ASSERT_NE(pOdd, nullptr);
    EXPECT_EQ(pOdd->getDescription(), "Widget");
    auto* pDigits = dynamic_cast<TextBMFont*>(Widget::seekWidgetByName(pRoot, "num"));
    ASSERT_NE(pDigits, nullptr);
    EXPECT_EQ(pDigits->getContentSize(), Size(16 - 2 + 20 + 20, 36)); // advances and the 1-2 kerning
    // The seek functions go down the whole tree, while getChildByTag looks at direct children: 23
    // is a child of box 20, not of the root.
    EXPECT_EQ(Widget::seekWidgetByTag(pRoot, 23), pField);
    EXPECT_EQ(Widget::seekWidgetByTag(pRoot, 999), nullptr);
}

// Covers a missing file, broken JSON, JSON without a root and extreme nesting. The contract is the
// same in each case: null, and exactly one log line that names the file.
TEST_F(WidgetTest, UnreadableLayoutsGiveNullAndOneLogLine)
{
    m_res.writeFile("UI/NotJson.ExportJson", "{ \"root\": ");
    m_res.writeFile("UI/NoRoot.ExportJson", "{ \"widgets\": [] }");
    // Nesting this deep must not exhaust the stack.
    m_res.writeFile("UI/Deep.ExportJson",
                    "{\"root\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
    for (const char* pszFile :
         {"UI/Missing.ExportJson", "UI/NotJson.ExportJson", "UI/NoRoot.ExportJson", "UI/Deep.ExportJson"})
    {
        // Cleared for each file, so that the count of one below belongs to this file alone.
        m_vecLog.clear();
        EXPECT_EQ(LayoutReader::widgetFromJsonFile(pszFile), nullptr) << pszFile;
        // Must be fatal, because the next line reads the first entry.
        ASSERT_EQ(m_vecLog.size(), 1u) << pszFile;
        EXPECT_NE(m_vecLog[0].find(pszFile), std::string::npos);
    }
}

// Compares a clone with the sample, then changes the clone and checks that the template kept its
// values. A child or text shared between the two would show up in the second half.
TEST_F(WidgetTest, CloneIsIndependentOfItsTemplate)
{
    Widget* pTemplate = loadSample();
    ASSERT_NE(pTemplate, nullptr);
    // Set in code and not by the layout file, so it shows that clone copies the widget's present
    // state rather than reading the file again.
    pTemplate->setIntUserData(7);
    Widget* pCopy = pTemplate->clone();
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getIntUserData(), 7);

    auto* pCopyButton = static_cast<Button*>(pCopy->getChildByTag(12));
    auto* pCopyText = static_cast<Text*>(pCopy->getChildByTag(13));
    auto* pCopyList = static_cast<ListView*>(pCopy->getChildByTag(30));
    ASSERT_NE(pCopyButton, nullptr);
    ASSERT_NE(pCopyText, nullptr);
    ASSERT_NE(pCopyList, nullptr);
    EXPECT_NE(pCopyButton, pTemplate->getChildByTag(12));
    EXPECT_EQ(pCopyButton->getTitleText(), "OK");
    EXPECT_EQ(pCopyButton->getContentSize(), Size(80, 40));
    EXPECT_EQ(pCopyText->getString(), "Hello");
    EXPECT_EQ(pCopyList->getItemCount(), 3);
    EXPECT_EQ(pCopyList->getItem(0)->getPosition(), Vec2(0, 220));
    EXPECT_EQ(static_cast<TextField*>(Widget::seekWidgetByTag(pCopy, 23))->getDisplayedString(), "Your name");
    // The width is again 16 - 2 + 20 + 20 = 54, so the kerning survives the copy.
    EXPECT_EQ(Widget::seekWidgetByName(pCopy, "num")->getContentSize(), Size(54, 36));

    // Each change from here on has its counterpart in the checks on the template below. When
    // adding one, add the other.
    pCopyButton->setTitleText("Cancel");
    pCopyButton->setPosition(Vec2(1, 2));
    pCopyText->setString("Changed");
    pCopy->getWidgetChildByTag(20)->setVisible(true);
    pCopyList->removeItem(0);
    static_cast<TextField*>(Widget::seekWidgetByTag(pCopy, 23))->setText("abc");

    auto* pButton = static_cast<Button*>(pTemplate->getChildByTag(12));
    EXPECT_EQ(pButton->getTitleText(), "OK");
    EXPECT_EQ(pButton->getPosition(), Vec2(320, 100));
    EXPECT_EQ(static_cast<Text*>(pTemplate->getChildByTag(13))->getString(), "Hello");
    EXPECT_FALSE(pTemplate->getWidgetChildByTag(20)->isVisible());
    EXPECT_EQ(static_cast<ListView*>(pTemplate->getChildByTag(30))->getItemCount(), 3);
    // The template's typed text was empty from the start; "Your name" is only its placeholder.
    EXPECT_EQ(static_cast<TextField*>(Widget::seekWidgetByTag(pTemplate, 23))->getStringValue(), "");
}

TEST_F(WidgetTest, TouchReachesTheTopVisibleEnabledWidgetAndIsSwallowed)
{
    // Two overlapping buttons in a panel; "front" is added later, so it is drawn on top.
    struct Case
    {
        const char* pszWhat;
        // Runs once both buttons are in the panel, so it can hide, disable or move the front one.
        std::function<void(Layout* pPanel, Button* pFront)> change;
        Vec2 point;
        std::vector<std::string> expected;
    };
    // Back covers x from 150 to 250 and front from 170 to 270, both y from 170 to 230. The point
    // (200, 200) lies in both, while (155, 200) lies in back alone.
    const std::vector<Case> cases = {
        {"both shown", [](Layout*, Button*) {}, Vec2(200, 200), {"front.began", "front.ended"}},
        {"front hidden",
         [](Layout*, Button* pFront) { pFront->setVisible(false); },
         Vec2(200, 200),
         {"back.began", "back.ended"}},
        {"front disabled",
         [](Layout*, Button* pFront) { pFront->setEnabled(false); },
         Vec2(200, 200),
         {"back.began", "back.ended"}},
        {"front in a disabled holder",
         [](Layout* pPanel, Button* pFront)
         {
             Layout* pHolder = Layout::create();
             pHolder->setEnabled(false);
             // The order of 1 keeps the holder above the back button, so only its disabled state
             // can explain why front gets nothing.
             pPanel->addChild(pHolder, 1);
             // Leaving the panel gives up the panel's reference, which may be the last one. The
             // extra reference keeps the button alive until the holder has taken it.
             pFront->retain();
             pFront->removeFromParent();
             pHolder->addChild(pFront);
             pFront->release();
         },
         Vec2(200, 200),
         {"back.began", "back.ended"}},
        {"front not swallowing",
         [](Layout*, Button* pFront) { pFront->setSwallowTouches(false); },
         Vec2(200, 200),
         {"front.began", "back.began", "front.ended", "back.ended"}},
        {"point on back only", [](Layout*, Button*) {}, Vec2(155, 200), {"back.began", "back.ended"}},
    };
    for (const Case& c : cases)
    {
        // Buttons left from the previous case would still take touches and write to the log.
        m_pScene->removeAllChildren();
        Layout* pPanel = Layout::create();
        pPanel->setContentSize(Size(640, 960));
        m_pScene->addChild(pPanel);
        addButton(pPanel, "back", Vec2(200, 200));
        Button* pFront = addButton(pPanel, "front", Vec2(220, 200));
        c.change(pPanel, pFront);
        // Emptied after the change, so the comparison sees the events of this tap and nothing
        // older.
        m_vecEvents.clear();
        tap(c.point);
        EXPECT_EQ(m_vecEvents, c.expected) << c.pszWhat;
    }
}

TEST_F(WidgetTest, ClippingParentCutsTouchesAwayOutsideItsRectangle)
{
    Layout* pClip = Layout::create();
    pClip->setContentSize(Size(100, 100));
    pClip->setClippingEnabled(true);
    m_pScene->addChild(pClip);
    // The button spans x from 50 to 150 and the clip ends at 100. The tap at 130 hits the button
    // but not the clip, the one at 80 hits both.
    addButton(pClip, "inner", Vec2(100, 50)); // half of it lies outside the clip
    tap(Vec2(130, 50));
    EXPECT_TRUE(m_vecEvents.empty());
    tap(Vec2(80, 50));
    EXPECT_EQ(m_vecEvents, (std::vector<std::string>{"inner.began", "inner.ended"}));
}

// The button that took the press keeps the touch: it still hears the move at (400, 400), far
// outside its rectangle. Only the place of the release decides between ended and cancelled.
TEST_F(WidgetTest, ReleaseOffTheWidgetIsCancelled)
{
    addButton(m_pScene, "b", Vec2(200, 200));
    dispatcher()->injectTouchBegan(1, Vec2(200, 200));
    dispatcher()->injectTouchMoved(1, Vec2(400, 400));
    dispatcher()->injectTouchEnded(1, Vec2(400, 400));
    EXPECT_EQ(m_vecEvents, (std::vector<std::string>{"b.began", "b.moved", "b.cancelled"}));
}

// With a guard of 0.5 s the guarded button is released at 0, 0.3 and 0.55 s. The second release
// comes too early and is cancelled. The third counts although it is only 0.25 s after the second,
// so a cancelled release does not start the guard again.
TEST_F(WidgetTest, ClickGuardTurnsQuickSecondReleasesIntoCancelsUnlessWaived)
{
    // Set on the director, so it holds for widgets in general; a single widget opts out with
    // setClickGuardExempt.
    Director::getInstance()->setWidgetClickGuard(0.5f);
    Button* pGuarded = addButton(m_pScene, "guarded", Vec2(100, 100));
    Button* pFree = addButton(m_pScene, "free", Vec2(400, 100));
    pFree->setClickGuardExempt(true);
    std::vector<std::string> vecSounds;
    for (Button* pButton : {pGuarded, pFree})
    {
        // Different types let the sound list show that each button passes on its own.
        pButton->setSoundType(pButton == pGuarded ? 3 : 4);
        pButton->addSoundEventListener(
            [&vecSounds](Ref* pSender, int nType)
            { vecSounds.push_back(static_cast<Widget*>(pSender)->getName() + ":" + std::to_string(nType)); });
    }

    tap(Vec2(100, 100));
    frames(6, 0.05f); // 0.3 s later
    tap(Vec2(100, 100));
    // Two taps with no frame between them: the exempt button must report both as ended.
    tap(Vec2(400, 100));
    tap(Vec2(400, 100));
    frames(5, 0.05f); // 0.55 s after the first release
    tap(Vec2(100, 100));
    EXPECT_EQ(m_vecEvents,
              (std::vector<std::string>{"guarded.began", "guarded.ended", "guarded.began",
                                        "guarded.cancelled", "free.began", "free.ended", "free.began",
                                        "free.ended", "guarded.began", "guarded.ended"}));
    // The cancelled release makes no sound, so the guarded button appears twice for its three
    // taps.
    EXPECT_EQ(vecSounds, (std::vector<std::string>{"guarded:3", "free:4", "free:4", "guarded:3"}));
}

TEST_F(WidgetTest, DestructionCallbackRunsOnceWhenTheWidgetGoes)
{
    std::vector<Widget*> vecGone;
    ImageView* pImage = ImageView::create("UI/ui_image_kv/icon.png");
    pImage->setDestructCallback([&vecGone](Widget* pWidget) { vecGone.push_back(pWidget); });
    m_pScene->addChild(pImage);
    // A frame passes with the image in the scene and the callback stays silent. The removal below
    // destroys the image at once, which needs the scene to be its last holder.
    frames(1);
    EXPECT_TRUE(vecGone.empty());
    pImage->removeFromParent();
    // The image is gone by now; its pointer is only compared, never followed.
    EXPECT_EQ(vecGone, (std::vector<Widget*>{pImage}));
}

TEST_F(WidgetTest, WidgetsThatListenCanOutliveTheDirector)
{
    // A manager that holds screens past the end of the engine releases them afterwards.
    Button* pButton = Button::create();
    TextField* pField = TextField::create("name", "Arial", 20);
    // The test's own references keep both widgets alive when the director and its scene go.
    pButton->retain();
    pField->retain();
    m_pScene->addChild(pButton);
    m_pScene->addChild(pField);
    // Leaves the field attached to the input method and deaf to touches elsewhere, so it is still
    // attached when the director is destroyed.
    pField->attachWithIME();
    pField->setDetachWithIME(false);
    frames(1);
    Director::destroyInstance();
    // Nothing is expected in words here: the test passes if the widgets can be released with no
    // director left.
    pButton->release();
    pField->release();
}

TEST_F(WidgetTest, TextFieldEditsThroughTheInputMethod)
{
    TextField* pField = TextField::create("placeholder", "Arial", 20);
    pField->setPosition(Vec2(320, 480));
    m_pScene->addChild(pField);
    std::vector<int> vecEvents;
    pField->addEventListener([&vecEvents](Ref*, TextFieldEventType eType) { vecEvents.push_back(eType); });

    // Emptied through its own editing path, as a screen clears a field.
    pField->setText(" ");
    pField->deleteBackward();
    EXPECT_EQ(pField->getStringValue(), "");
    EXPECT_EQ(pField->getDisplayedString(), "placeholder");
    // While this is on, the field shows the real text even when it is empty, so the placeholder
    // disappears.
    pField->setShowInputText(true);
    EXPECT_EQ(pField->getDisplayedString(), "");
    pField->setShowInputText(false);

    // A release on the field attaches it; typed text goes to it.
    tap(pField->getWorldPosition());
    EXPECT_TRUE(pField->isAttachedWithIME());
    // Static calls without a field argument: the text goes to whichever field is attached at the
    // moment.
    TextField::dispatchInsertText("ab");
    TextField::dispatchDeleteBackward();
    EXPECT_EQ(pField->getStringValue(), "a");

    // A touch elsewhere detaches it, unless it must stay attached.
    pField->setDetachWithIME(false);
    tap(Vec2(10, 10));
    EXPECT_TRUE(pField->isAttachedWithIME());
    pField->setDetachWithIME(true);
    tap(Vec2(10, 10));
    EXPECT_FALSE(pField->isAttachedWithIME());
    // With no field attached the text goes nowhere, and no event is added either.
    TextField::dispatchInsertText("zzz");
    EXPECT_EQ(pField->getStringValue(), "a");
    // One entry each for the direct deletion, the tap that attached, the insertion, the dispatched
    // deletion and the final detaching. The tap made while detaching was off leaves no trace.
    EXPECT_EQ(vecEvents, (std::vector<int>{TEXTFIELD_EVENT_DELETE_BACKWARD, TEXTFIELD_EVENT_ATTACH_WITH_IME,
                                           TEXTFIELD_EVENT_INSERT_TEXT, TEXTFIELD_EVENT_DELETE_BACKWARD,
                                           TEXTFIELD_EVENT_DETACH_WITH_IME}));

    // Attaching another field detaches this one; single show keeps the tail in view.
    pField->attachWithIME();
    TextField* pOther = TextField::create();
    m_pScene->addChild(pOther);
    pOther->attachWithIME();
    EXPECT_FALSE(pField->isAttachedWithIME());
    // The fixed width is what single show measures against: 30 holds three characters of 10, so
    // "abcdef" shows its last three.
    pOther->ignoreContentAdaptWithSize(false);
    pOther->setContentSize(Size(30, 20)); // three narrow characters at size 20
    pOther->setSingleShow(true);
    pOther->setText("abcdef");
    EXPECT_EQ(pOther->getDisplayedString(), "def");
}

TEST_F(WidgetTest, RichTextWrapsOnlyWithAFixedSizeAndAutomaticLineFeed)
{
    // Text and picture need 80 + 8 = 88 in one line. With 50 available and automatic feed, "abcde"
    // fills the first line, and "fgh" with the picture takes 30 + 8 = 38 on the second. Without
    // the feed the line stays whole, and the size remains the fixed one.
    struct Case
    {
        bool bFixedSize;
        bool bAutoLineFeed;
        int nLines;
        Size size;
    };
    // "abcdefgh" at size 20 is 80 wide; the fixed size is 50 x 60.
    const Case cases[] = {
        {false, true, 1, Size(80 + 8, 20)}, // the picture is 8 x 8
        {true, true, 2, Size(50, 60)},
        {true, false, 1, Size(50, 60)},
    };
    for (const Case& c : cases)
    {
        RichText* pText = RichText::create();
        if (c.bFixedSize)
        {
            pText->ignoreContentAdaptWithSize(false);
            pText->setContentSize(Size(50, 60));
        }
        pText->setAutoLineFeed(c.bAutoLineFeed);
        pText->pushBackElement(RichElementText::create(1, Color3B(255, 0, 0), 255, "abcdefgh", "Arial", 20));
        pText->pushBackElement(RichElementImage::create(2, Color3B::WHITE, 255, "Effect/spark.png"));
        // Lines and content size are read only after this call, which lays out the elements pushed
        // so far.
        pText->formatText();
        EXPECT_EQ(pText->getLineCount(), c.nLines) << c.bFixedSize << c.bAutoLineFeed;
        EXPECT_EQ(pText->getContentSize(), c.size) << c.bFixedSize << c.bAutoLineFeed;
        EXPECT_EQ(pText->getDescription(), "RichText");
    }
    RichText* pText = RichText::create();
    // A newline in the text breaks the line even though no fixed size is set.
    pText->pushBackElement(RichElementText::create(1, Color3B::WHITE, 255, "a\nb", "Arial", 18));
    pText->formatText();
    EXPECT_EQ(pText->getLineCount(), 2);
    pText->removeAllElements();
    // Formatting with no elements must also clear the pieces of the previous layout.
    pText->formatText();
    EXPECT_EQ(pText->getLineCount(), 0);
    EXPECT_TRUE(pText->getPieceNodes().empty());
}
