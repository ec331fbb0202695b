/*
 * Turns layout JSON into a widget tree, parent before children. The text is parsed, the listed
 * sprite sheets are loaded, and readWidget then builds the root and calls itself for each child.
 * For one widget the order is class, class-specific fields, size, common fields, children and
 * finally scroll position. Missing fields take a default, which in places is the value the new
 * widget already has, and numbers used as enums or bytes are brought into range before the cast.
 */
#include "engine/LayoutReader.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/ImageView.h"
#include "engine/JsonFields.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/RichText.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"
#include "engine/TextField.h"

namespace engine
{

namespace
{

// Deeper trees are cut off here: a hostile file cannot exhaust the stack.
constexpr int MAX_DEPTH = 64;

// Gives the fallback when the array is missing or has fewer than three entries; further entries
// are ignored. Each channel is clamped and then truncated, so [300, -5, 127.9] becomes 255, 0,
// 127. An entry that is not a number counts as 0.
Color3B readColor(const rapidjson::Value& object, const char* pszName, const Color3B& fallback)
{
    const rapidjson::Value* pArray = json::getArray(object, pszName);
    if (pArray == nullptr || pArray->Size() < 3)
    {
        return fallback;
    }
    uint8_t c[3];
    for (rapidjson::SizeType i = 0; i < 3; ++i)
    {
        const rapidjson::Value& v = (*pArray)[i];
        double d = v.IsNumber() ? v.GetDouble() : 0.0;
        c[i] = static_cast<uint8_t>(std::min(255.0, std::max(0.0, d)));
    }
    return Color3B(c[0], c[1], c[2]);
}

// One resource type serves all pictures of a widget, such as a button's three states. Only 1
// selects sprite frames; other numbers mean plain files.
TextureResType readResType(const rapidjson::Value& object)
{
    return json::getInt(object, "resourceType", 0) == 1 ? TextureResType::PLIST : TextureResType::LOCAL;
}

uint8_t readByte(const rapidjson::Value& object, const char* pszName, int nDefault)
{
    // Clamped before the cast, since 256 would otherwise wrap round to 0 and turn an opaque widget
    // transparent.
    return static_cast<uint8_t>(std::min(255, std::max(0, json::getInt(object, pszName, nDefault))));
}

// Names must match exactly, including case: "button" gives a plain Widget. "Panel" and "Label" are
// second names for Layout and Text. A class added here also needs a branch in readClassFields if
// it has fields of its own.
Widget* createByClass(const std::string& strClass)
{
    if (strClass == "Layout" || strClass == "Panel")
        return Layout::create();
    if (strClass == "Button")
        return Button::create();
    if (strClass == "Text" || strClass == "Label")
        return Text::create();
    if (strClass == "TextField")
        return TextField::create();
    if (strClass == "ImageView")
        return ImageView::create();
    if (strClass == "LoadingBar")
        return LoadingBar::create();
    if (strClass == "Slider")
        return Slider::create();
    if (strClass == "TextBMFont")
        return TextBMFont::create();
    if (strClass == "ScrollView")
        return ScrollView::create();
    if (strClass == "ListView")
        return ListView::create();
    if (strClass == "RichText")
        return RichText::create();
    return Widget::create();
}

void readLayout(Layout* pLayout, const rapidjson::Value& object)
{
    std::string strImage = json::getString(object, "backgroundImage");
    // Set before the picture is loaded, so the picture is laid out with the right scaling straight
    // away.
    pLayout->setBackGroundImageScale9Enabled(json::getBool(object, "backgroundScale9", false));
    if (!strImage.empty())
    {
        pLayout->setBackGroundImage(strImage, readResType(object));
    }
    pLayout->setBackGroundColorType(json::getInt(object, "backgroundColorType", 0) == 1
                                        ? BackGroundColorType::SOLID
                                        : BackGroundColorType::NONE);
    pLayout->setBackGroundColor(readColor(object, "backgroundColor", Color3B::WHITE));
    pLayout->setBackGroundColorOpacity(readByte(object, "backgroundOpacity", 255));
    // The fallback is the widget's present state, so a class that starts with a different clipping
    // setting keeps it when the file is silent.
    pLayout->setClippingEnabled(json::getBool(object, "clipping", pLayout->isClippingEnabled()));
}

void readScrollView(ScrollView* pView, const rapidjson::Value& object)
{
    int nDirection = json::getInt(object, "direction", 1);
    // Only 0 to 3 may reach the cast below; 7 or -1, for instance, is read as 1.
    if (nDirection < 0 || nDirection > 3)
    {
        nDirection = 1;
    }
    pView->setDirection(static_cast<ScrollView::Direction>(nDirection));
    pView->setBounceEnabled(json::getBool(object, "bounce", false));
    pView->setDirectionLockEnabled(json::getBool(object, "directionLock", false));
    pView->setEventInterval(json::getFloat(object, "eventInterval", 0.0f));
    // Either field alone switches the user bounce on, and the absent one counts as 0: a file with
    // only "userBounceY": 40 gives the distance (0, 40).
    if (json::member(object, "userBounceX") != nullptr || json::member(object, "userBounceY") != nullptr)
    {
        pView->setUserBounceEnabled(true);
        pView->setUserBounceDistance(
            Vec2(json::getFloat(object, "userBounceX", 0.0f), json::getFloat(object, "userBounceY", 0.0f)));
    }
}

// The tests run from the most derived class to the base: a ListView is also a ScrollView, and a
// ScrollView is also a Layout. Were Layout tested first, lists and scroll views would lose their
// own fields. A plain Widget matches no branch and gets only the common fields set in readWidget.
void readClassFields(Widget* pWidget, const rapidjson::Value& object)
{
    if (ListView* pList = dynamic_cast<ListView*>(pWidget))
    {
        readLayout(pList, object);
        readScrollView(pList, object);
        // Must follow readScrollView, which has just stored the direction read here; called
        // earlier, it would pass on the old one.
        pList->setListDirection(pList->getDirection());
        pList->setItemsMargin(json::getFloat(object, "itemMargin", 0.0f));
        int nGravity = json::getInt(object, "gravity", 2);
        // A gravity outside 0 to 5 falls back to 2, the same value as a missing field.
        pList->setGravity(static_cast<ListViewGravity>(nGravity >= 0 && nGravity <= 5 ? nGravity : 2));
    }
    else if (ScrollView* pScroll = dynamic_cast<ScrollView*>(pWidget))
    {
        readLayout(pScroll, object);
        readScrollView(pScroll, object);
    }
    else if (Layout* pLayout = dynamic_cast<Layout*>(pWidget))
    {
        readLayout(pLayout, object);
    }
    else if (Button* pButton = dynamic_cast<Button*>(pWidget))
    {
        TextureResType eType = readResType(object);
        pButton->loadTextures(json::getString(object, "normal"), json::getString(object, "pressed"),
                              json::getString(object, "disabled"), eType);
        pButton->setScale9Enabled(json::getBool(object, "scale9", false));
        pButton->setTitleFontName(json::getString(object, "titleFontName", pButton->getTitleFontName()));
        pButton->setTitleFontSize(json::getFloat(object, "titleFontSize", pButton->getTitleFontSize()));
        pButton->setTitleColor(readColor(object, "titleColor", Color3B::WHITE));
        pButton->setTitleText(json::getString(object, "title"));
    }
    else if (Text* pText = dynamic_cast<Text*>(pWidget))
    {
        pText->setFontName(json::getString(object, "fontName", pText->getFontName()));
        pText->setFontSize(json::getFloat(object, "fontSize", pText->getFontSize()));
        int nH = json::getInt(object, "hAlign", 0);
        int nV = json::getInt(object, "vAlign", 0);
        // Both alignments accept 0 to 2 and otherwise become 0, that is left and top.
        pText->setTextHorizontalAlignment(static_cast<TextHAlignment>(nH >= 0 && nH <= 2 ? nH : 0));
        pText->setTextVerticalAlignment(static_cast<TextVAlignment>(nV >= 0 && nV <= 2 ? nV : 0));
        pText->setString(json::getString(object, "text"));
    }
    else if (TextField* pField = dynamic_cast<TextField*>(pWidget))
    {
        pField->setFontName(json::getString(object, "fontName", pField->getFontName()));
        pField->setFontSize(json::getFloat(object, "fontSize", pField->getFontSize()));
        int nMax = json::getInt(object, "maxLength", 0);
        // A "maxLength" of 12 turns the limit on; 0, a negative number or a missing field leaves
        // it off. The limit and the password settings are made before the text is passed in.
        pField->setMaxLengthEnabled(nMax > 0);
        pField->setMaxLength(nMax);
        pField->setPasswordEnabled(json::getBool(object, "password", false));
        pField->setPasswordStyleText(json::getString(object, "passwordChar", "*"));
        pField->setPlaceHolder(json::getString(object, "placeholder"));
        pField->setText(json::getString(object, "text"));
    }
    else if (ImageView* pImage = dynamic_cast<ImageView*>(pWidget))
    {
        pImage->setScale9Enabled(json::getBool(object, "scale9", false));
        pImage->loadTexture(json::getString(object, "image"), readResType(object));
    }
    else if (LoadingBar* pBar = dynamic_cast<LoadingBar*>(pWidget))
    {
        pBar->setDirection(json::getInt(object, "direction", 0) == 1 ? LoadingBarDirection::RIGHT
                                                                     : LoadingBarDirection::LEFT);
        pBar->loadTexture(json::getString(object, "image"), readResType(object));
        pBar->setPercent(json::getFloat(object, "percent", 100.0f));
    }
    else if (Slider* pSlider = dynamic_cast<Slider*>(pWidget))
    {
        TextureResType eType = readResType(object);
        pSlider->loadBarTexture(json::getString(object, "bar"), eType);
        pSlider->loadProgressBarTexture(json::getString(object, "progressBar"), eType);
        pSlider->loadSlidBallTextures(json::getString(object, "ball"), json::getString(object, "ballPressed"),
                                      json::getString(object, "ballDisabled"), eType);
        pSlider->setPercent(json::getInt(object, "percent", 0));
    }
    else if (TextBMFont* pFont = dynamic_cast<TextBMFont*>(pWidget))
    {
        std::string strFnt = json::getString(object, "fntFile");
        // Without a font file name the widget keeps the font state it was created with, and the
        // text is still set.
        if (!strFnt.empty())
        {
            pFont->setFntFile(strFnt);
        }
        pFont->setString(json::getString(object, "text"));
    }
}

// Tells which widgets take their size from their content even when the file gives a width or
// height. An explicit "ignoreSize" overrides this.
bool adaptsByDefault(const Widget* pWidget)
{
    return dynamic_cast<const Text*>(pWidget) != nullptr ||
           dynamic_cast<const TextBMFont*>(pWidget) != nullptr ||
           dynamic_cast<const RichText*>(pWidget) != nullptr;
}

// Builds one widget and its subtree. The root has depth 0, so depth 64 is still read and depth 65
// gives null. Null means only that this node is dropped: the caller skips it and goes on with its
// siblings.
Widget* readWidget(const rapidjson::Value& object, int nDepth)
{
    if (!object.IsObject() || nDepth > MAX_DEPTH)
    {
        return nullptr;
    }
    Widget* pWidget = createByClass(json::getString(object, "class"));
    if (pWidget == nullptr)
    {
        return nullptr;
    }
    // Runs before the common fields, so that size, colour, touch and the other shared settings are
    // applied to a widget whose pictures and texts have already been set.
    readClassFields(pWidget, object);

    bool bHasSize = json::member(object, "width") != nullptr || json::member(object, "height") != nullptr;
    Size size(std::max(0.0f, json::getFloat(object, "width", 0.0f)),
              std::max(0.0f, json::getFloat(object, "height", 0.0f)));
    // A button with only "width": 200 gets the size 200 x 0 and bIgnore false, while a button with
    // neither field gets true. A Text with the same width still gets true, through
    // adaptsByDefault.
    bool bIgnore = json::getBool(object, "ignoreSize", adaptsByDefault(pWidget) || !bHasSize);
    pWidget->setContentSize(size);
    pWidget->ignoreContentAdaptWithSize(bIgnore);

    pWidget->setName(json::getString(object, "name"));
    pWidget->setTag(json::getInt(object, "tag", Node::INVALID_TAG));
    // The current anchor is the fallback for each axis separately, so a Layout keeps its
    // lower-left anchor unless the file changes it.
    const Vec2& anchor = pWidget->getAnchorPoint();
    pWidget->setAnchorPoint(
        Vec2(json::getFloat(object, "anchorX", anchor.x), json::getFloat(object, "anchorY", anchor.y)));
    pWidget->setPosition(Vec2(json::getFloat(object, "x", 0.0f), json::getFloat(object, "y", 0.0f)));
    pWidget->setScaleX(json::getFloat(object, "scaleX", 1.0f));
    pWidget->setScaleY(json::getFloat(object, "scaleY", 1.0f));
    pWidget->setRotation(json::getFloat(object, "rotation", 0.0f));
    pWidget->setVisible(json::getBool(object, "visible", true));
    pWidget->setLocalZOrder(json::getInt(object, "zOrder", 0));
    pWidget->setOpacity(readByte(object, "opacity", 255));
    // Without the field setColor is not called and the widget keeps its own colour. A field that
    // is present but malformed gives white.
    if (json::member(object, "color") != nullptr)
    {
        pWidget->setColor(readColor(object, "color", Color3B::WHITE));
    }
    // The default depends on the class: a widget that accepts touches from creation goes on doing
    // so unless the file says otherwise.
    pWidget->setTouchEnabled(json::getBool(object, "touchEnabled", pWidget->isTouchEnabled()));
    pWidget->setEnabled(json::getBool(object, "enabled", true));
    pWidget->setBright(json::getBool(object, "bright", true));
    pWidget->setIntUserData(json::getInt(object, "userData", 0));

    if (const rapidjson::Value* pChildren = json::getArray(object, "children"))
    {
        for (const rapidjson::Value& child : pChildren->GetArray())
        {
            if (Widget* pChild = readWidget(child, nDepth + 1))
            {
                // The child has already read its "zOrder", and passing it on here keeps that value
                // when the child is attached.
                pWidget->addChild(pChild, pChild->getLocalZOrder());
            }
        }
    }
    // Scrolling is set up last, when the children are in place and the view has its size. A plain
    // scroll view takes its inner size from the file, whereas a list is refreshed instead and
    // "innerWidth" and "innerHeight" are not read. The jump to the top comes after either step,
    // because the top position depends on the inner size.
    if (ScrollView* pScroll = dynamic_cast<ScrollView*>(pWidget))
    {
        if (dynamic_cast<ListView*>(pWidget) == nullptr)
        {
            pScroll->setInnerContainerSize(Size(json::getFloat(object, "innerWidth", 0.0f),
                                                json::getFloat(object, "innerHeight", 0.0f)));
            pScroll->jumpToTop();
        }
        else
        {
            static_cast<ListView*>(pScroll)->refreshView();
            pScroll->jumpToTop();
        }
    }
    return pWidget;
}

} // namespace

Widget* LayoutReader::widgetFromJsonFile(const std::string& strFile)
{
    std::string strText = FileUtils::getInstance()->getStringFromFile(strFile);
    // An empty file and an unreadable one look the same here, and both are logged as unreadable.
    if (strText.empty())
    {
        engineLog("LayoutReader: cannot read layout \"" + strFile + "\"");
        return nullptr;
    }
    return widgetFromJsonText(strText, strFile);
}

Widget* LayoutReader::widgetFromJsonText(const std::string& strText, const std::string& strSource)
{
    rapidjson::Document doc;
    // The iterative parser keeps its state on the heap instead of recursing, so deeply nested JSON
    // does not use up the call stack before the depth limit in readWidget can apply.
    doc.Parse<rapidjson::kParseIterativeFlag>(strText.c_str(), strText.size());
    const rapidjson::Value* pRoot = doc.HasParseError() ? nullptr : json::getObject(doc, "root");
    if (pRoot == nullptr)
    {
        engineLog("LayoutReader: \"" + strSource + "\" is not a layout");
        return nullptr;
    }
    // Sheets are loaded before the tree is built, because widgets with resource type 1 look up
    // their pictures by frame name while they are being read. Entries that are not strings are
    // skipped.
    if (const rapidjson::Value* pSheets = json::getArray(doc, "spriteSheets"))
    {
        for (const rapidjson::Value& sheet : pSheets->GetArray())
        {
            if (sheet.IsString())
            {
                SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.GetString());
            }
        }
    }
    return readWidget(*pRoot, 0);
}

} // namespace engine
