#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Widget.h"

namespace engine
{

class EventListenerTouchOneByOne;

enum TextFieldEventType
{
    TEXTFIELD_EVENT_ATTACH_WITH_IME = 0,
    TEXTFIELD_EVENT_DETACH_WITH_IME = 1,
    TEXTFIELD_EVENT_INSERT_TEXT = 2,
    TEXTFIELD_EVENT_DELETE_BACKWARD = 3,
};

using SEL_TextFieldEvent = void (Ref::*)(Ref* pSender, TextFieldEventType eType);
#define textfieldeventselector(_SELECTOR) (engine::SEL_TextFieldEvent)(&_SELECTOR)

// An editable text. At most one field is attached to the input method at a time; the
// input method's text goes to that field (dispatchInsertText, dispatchDeleteBackward:
// what the platform's keyboard, the tests and the app call). A release on the field
// attaches it; a touch that begins outside it detaches it, unless the field was told
// to stay attached (setDetachWithIME(false)), in which case only detachWithIME() does.
//
// The field shows its text (as '*' characters in password mode), or its placeholder
// while the text is empty, unless "show input text" is on, which shows the (empty)
// text instead. Single show puts the shown text on one line, cut to the field's width
// from the left, so the end of what was typed stays in view.
class TextField : public Widget
{
public:
    static TextField* create();
    static TextField* create(const std::string& strPlaceholder, const std::string& strFont, float fSize);
    bool init() override;
    std::string getDescription() const override { return "TextField"; }

    void setText(const std::string& strText);
    void setString(const std::string& strText) { setText(strText); }
    const std::string& getStringValue() const { return m_strText; }
    const std::string& getString() const { return m_strText; }
    void setPlaceHolder(const std::string& strPlaceholder);
    const std::string& getPlaceHolder() const { return m_strPlaceholder; }
    void setPlaceHolderColor(const Color3B& color)
    {
        m_placeholderColor = color;
        refreshDisplay();
    }
    void setTextColor(const Color4B& color);
    void setFontSize(float fSize);
    float getFontSize() const { return m_pLabel->getSystemFontSize(); }
    void setFontName(const std::string& strFont);
    const std::string& getFontName() const { return m_pLabel->getSystemFontName(); }
    void setMaxLengthEnabled(bool bEnabled) { m_bMaxLengthEnabled = bEnabled; }
    bool isMaxLengthEnabled() const { return m_bMaxLengthEnabled; }
    void setMaxLength(int nLength) { m_nMaxLength = nLength > 0 ? nLength : 0; }
    int getMaxLength() const { return m_nMaxLength; }
    void setPasswordEnabled(bool bEnabled)
    {
        m_bPassword = bEnabled;
        refreshDisplay();
    }
    bool isPasswordEnabled() const { return m_bPassword; }
    void setPasswordStyleText(const std::string& strChar)
    {
        m_strPasswordChar = strChar.empty() ? "*" : strChar;
    }
    void setTextHorizontalAlignment(TextHAlignment eAlign) { m_pLabel->setHorizontalAlignment(eAlign); }
    void setTextVerticalAlignment(TextVAlignment eAlign) { m_pLabel->setVerticalAlignment(eAlign); }

    void setSingleShow(bool bSingle)
    {
        m_bSingleShow = bSingle;
        refreshDisplay();
    }
    bool isSingleShow() const { return m_bSingleShow; }
    void setShowInputText(bool bShow)
    {
        m_bShowInputText = bShow;
        refreshDisplay();
    }
    bool isShowInputText() const { return m_bShowInputText; }
    // The shown string (text, stars or placeholder).
    const std::string& getDisplayedString() const { return m_pLabel->getString(); }

    // Input method. attachWithIME returns false when the field is disabled or hidden.
    bool attachWithIME();
    bool detachWithIME();
    bool isAttachedWithIME() const { return s_pAttached == this; }
    void setDetachWithIME(bool bDetach) { m_bDetachWithIME = bDetach; }
    bool getDetachWithIME() const { return m_bDetachWithIME; }
    // Whether a release on the field attaches it (on by default).
    void setAttachWithIME(bool bAttach) { m_bAttachWithIME = bAttach; }
    bool getAttachWithIME() const { return m_bAttachWithIME; }
    // The touch began elsewhere: detaches when the field may be detached.
    void didNotSelectSelf();

    // Editing (the input method's path; callable directly as well).
    void insertText(const std::string& strText);
    void deleteBackward();
    static TextField* getAttachedField() { return s_pAttached; }
    static void dispatchInsertText(const std::string& strText);
    static void dispatchDeleteBackward();

    void addEventListenerTextField(Ref* pTarget, SEL_TextFieldEvent selector);
    void addEventListener(std::function<void(Ref*, TextFieldEventType)> callback)
    {
        m_eventCallback = std::move(callback);
    }

    // A release on the field attaches it before the release is reported.
    void onTouchEnded(Touch* pTouch, Event* pEvent) override;

    Label* getLabel() const { return m_pLabel; }
    Node* getVirtualRenderer() override { return m_pLabel; }
    Size getVirtualRendererSize() const override;

protected:
    TextField() = default;
    ~TextField() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void onSizeChanged() override;
    void refreshDisplay();
    void fireEvent(TextFieldEventType eType);
    void listenForOutsideTouches(bool bOn);

    Label* m_pLabel = nullptr;
    std::string m_strText;
    std::string m_strPlaceholder;
    Color3B m_placeholderColor = Color3B::GRAY;
    Color4B m_textColor = Color4B::WHITE;
    bool m_bMaxLengthEnabled = false;
    int m_nMaxLength = 0;
    bool m_bPassword = false;
    std::string m_strPasswordChar = "*";
    bool m_bSingleShow = false;
    bool m_bShowInputText = false;
    bool m_bDetachWithIME = true;
    bool m_bAttachWithIME = true;
    EventListenerTouchOneByOne* m_pOutsideListener = nullptr;
    std::function<void(Ref*, TextFieldEventType)> m_eventCallback;

    static TextField* s_pAttached;
};

} // namespace engine
