#pragma once

#include <string>
#include <vector>

#include "engine/Color3B.h"

namespace engine
{
class ImageView;
class Layout;
class ListView;
class RichElement;
class RichText;
class Text;
class TextField;
class Widget;
}

// Small UI operations that screens of every subsystem share: colours by index, text
// fields, the account-name, password and e-mail checks, rich text from a small markup and
// nesting a layout in another widget. Owned by the root logic manager.
//
// Markup: a text with a line feed is plain, one white line of size 18 per line. Otherwise
// it is a list of segments split at "|"; a segment "c>s@t" shows t in colour c at font size
// s (clamped to 1..100), any other segment shows itself in white at size 20.
class CUIToolHelper
{
public:
    static constexpr int MAX_ELEMENT_TAG = 10000000;
    static constexpr int MIN_FONT_SIZE = 1;
    static constexpr int MAX_FONT_SIZE = 100;
    static const char* const RICH_FONT;

    CUIToolHelper() = default;

    // 1 white, 2 yellow, 3 green, 4 blue, 5 red, 6 black, 7 orange, 8 gray, 9 magenta; any
    // other index white.
    static engine::Color3B GetColorByIndex(int nIndex);
    // Shows or hides a control; nothing for a control the layout lacks.
    static void ShowCtrl(engine::Widget* pWidget, bool bVisible);
    // A text's string or a button's title; nothing for another or a missing control.
    static void SetCtrlText(engine::Widget* pWidget, const std::string& strText);
    // The vertical percentage that brings row nIndex (rows fRow high) to the middle of the
    // list's view, capped at 100; 0 when the list has nothing to scroll or is missing.
    static float CenterRowPercent(const engine::ListView* pList, int nIndex, float fRow);

    // An empty text empties the field through its own editing path.
    void SetTextField(engine::TextField* pField, const std::string& strText);

    // Whether the POSIX extended regular expression matches the text (anywhere, unless the
    // pattern anchors it). The whole text is matched, whatever its length and bytes; a
    // pattern that does not compile matches nothing.
    static bool VerifyRegex(const std::string& strText, const std::string& strPattern);
    // 6 to 17 ASCII letters and digits.
    static bool VerifyPassword(const std::string& strText);
    // A text that holds an e-mail address.
    static bool VerifyEmail(const std::string& strText);
    // An e-mail address of single-byte characters only.
    static bool VerifyUserName(const std::string& strText);
    // Bytes that are not UTF-8 continuation bytes.
    static int _calcCharCount(const char* szText);

    // A rich text in the label's place (position, anchor, depth, visibility, parent); the
    // label is hidden. Null for a null label.
    engine::RichText* CreateRichText(engine::Text* pLabel);
    // Replaces the elements with those of the markup and lays the text out.
    void SetRichText(engine::RichText* pRichText, const std::string& strText, bool bLineFeed);
    void SetRichText(engine::RichText* pRichText, const std::vector<engine::RichElement*>& vecElements);
    // Appends the elements of the markup (autoreleased); false for an empty text.
    bool GetFinalText(const std::string& strText, std::vector<engine::RichElement*>& vecElements);
    // The line-feed case of GetFinalText.
    bool GetFinalTextByEnter(const std::string& strText, std::vector<engine::RichElement*>& vecElements);

    // The layout centred on the image, whose picture is emptied, as its child.
    void CloneUIPos(engine::ImageView* pImage, engine::Layout* pLayout);
    // The layout as a child of the host, whose background is emptied.
    void CloneUIPos(engine::Layout* pHost, engine::Layout* pLayout);

    int GetElementTag() const { return m_nElementTag; }

private:
    int NextElementTag();
    engine::RichElement* MakeElement(const engine::Color3B& color, const std::string& strText, float fSize);

    int m_nElementTag = 0;
};

// Gives a button title or text label the outline (and shadow) of the text-colour record
// that matches its colour; every bound control passes through it.
void SetCtrlFontEffect(engine::Widget* pWidget);
// Switches off every outline, shadow and glow of a button title or text label.
void CancelCtrlFontEffect(engine::Widget* pWidget);
