/*
 * Runs an editable text field: input changes m_strText, and refreshDisplay() derives from it what
 * the label shows. The static s_pAttached names the field that receives dispatched input;
 * attaching one field first detaches the previous one. While attached, a field holds a touch
 * listener that watches for touches beginning outside it. Lengths are counted in code points, so
 * text is converted from bytes before it is cut. Typing and deleting fire events, while setText()
 * changes the text silently.
 */
#include "engine/TextField.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/SelectorCallback.h"
#include "engine/Touch.h"

namespace engine
{

TextField* TextField::s_pAttached = nullptr;

TextField* TextField::create()
{
    TextField* pField = new TextField();
    if (!pField->init())
    {
        pField->release();
        return nullptr;
    }
    pField->autorelease();
    return pField;
}

TextField* TextField::create(const std::string& strPlaceholder, const std::string& strFont, float fSize)
{
    TextField* pField = create();
    if (pField != nullptr)
    {
        pField->setFontName(strFont);
        pField->setFontSize(fSize);
        pField->setPlaceHolder(strPlaceholder);
    }
    return pField;
}

// Clears the static pointer directly, without the detach event, so no handler receives a field
// under destruction and later dispatches cannot reach it. The listener must go too, because its
// lambda captures this.
TextField::~TextField()
{
    if (s_pAttached == this)
    {
        s_pAttached = nullptr;
    }
    listenForOutsideTouches(false);
}

bool TextField::init()
{
    m_pLabel = Label::create();
    addRenderer(m_pLabel, -1);
    if (!Widget::init())
    {
        return false;
    }
    setTouchEnabled(true);
    m_bIgnoreSize = true;
    refreshDisplay();
    return true;
}

void TextField::setText(const std::string& strText)
{
    // The limit counts code points, not bytes: with a limit of 3, "héllo" becomes "hél", which
    // takes 4 bytes. A limit of 0 empties the text.
    std::u32string text = Label::toCodePoints(strText);
    if (m_bMaxLengthEnabled && text.size() > static_cast<std::size_t>(m_nMaxLength))
    {
        text.resize(static_cast<std::size_t>(m_nMaxLength));
        m_strText = Label::fromCodePoints(text);
    }
    else
    {
        m_strText = strText;
    }
    refreshDisplay();
}

void TextField::setPlaceHolder(const std::string& strPlaceholder)
{
    m_strPlaceholder = strPlaceholder;
    refreshDisplay();
}

void TextField::setTextColor(const Color4B& color)
{
    m_textColor = color;
    refreshDisplay();
}

void TextField::setFontSize(float fSize)
{
    m_pLabel->setSystemFontSize(fSize);
    refreshDisplay();
}

void TextField::setFontName(const std::string& strFont)
{
    m_pLabel->setSystemFontName(strFont);
}

void TextField::refreshDisplay()
{
    if (m_pLabel == nullptr)
    {
        return;
    }
    std::string strShown;
    bool bPlaceholder = m_strText.empty() && !m_bShowInputText;
    if (bPlaceholder)
    {
        strShown = m_strPlaceholder;
    }
    else if (m_bPassword)
    {
        // One mask string per code point, so a two-byte "é" gives one mask and not two.
        std::size_t nChars = Label::toCodePoints(m_strText).size();
        for (std::size_t i = 0; i < nChars; ++i)
        {
            strShown += m_strPasswordChar;
        }
    }
    else
    {
        strShown = m_strText;
    }
    if (m_bSingleShow)
    {
        // One line, cut from the left until it fits the field's width.
        std::u32string shown = Label::toCodePoints(strShown);
        for (char32_t& c : shown)
        {
            if (c == U'\n' || c == U'\r')
            {
                c = U' ';
            }
        }
        float fWidth = m_bIgnoreSize ? 0.0f : m_customSize.width;
        while (fWidth > 0.0f && !shown.empty() &&
               m_pLabel->measureWidth(Label::fromCodePoints(shown)) > fWidth)
        {
            // With characters 10 wide and a field 35 wide, "abcde" goes from 50 to 40 to 30 and
            // ends as "cde".
            shown.erase(shown.begin());
        }
        strShown = Label::fromCodePoints(shown);
    }
    m_pLabel->setDimensions(!m_bIgnoreSize && !m_bSingleShow ? m_customSize.width : 0.0f, 0.0f);
    m_pLabel->setString(strShown);
    Color3B color = bPlaceholder ? m_placeholderColor : Color3B(m_textColor.r, m_textColor.g, m_textColor.b);
    m_pLabel->setColor(color);
    m_pLabel->setTextColor(Color4B(color, m_textColor.a));
    // Naming Node skips any override of setContentSize(); onSizeChanged() already leads back into
    // this method.
    Node::setContentSize(m_bIgnoreSize ? m_pLabel->getContentSize() : m_customSize);
    centerRenderer(m_pLabel);
}

Size TextField::getVirtualRendererSize() const
{
    return m_pLabel != nullptr ? m_pLabel->getContentSize() : Size::ZERO;
}

void TextField::onSizeChanged()
{
    refreshDisplay();
}

bool TextField::attachWithIME()
{
    if (!m_bEnabled || !isVisible())
    {
        return false;
    }
    if (s_pAttached == this)
    {
        return true;
    }
    if (s_pAttached != nullptr)
    {
        // Must come before s_pAttached is reassigned: detachWithIME() does nothing for a field
        // that is no longer the attached one, so the old field would keep its listener and its
        // detach event would not fire.
        s_pAttached->detachWithIME();
    }
    s_pAttached = this;
    listenForOutsideTouches(true);
    fireEvent(TEXTFIELD_EVENT_ATTACH_WITH_IME);
    return true;
}

bool TextField::detachWithIME()
{
    if (s_pAttached != this)
    {
        return false;
    }
    // State is cleared before the event, so the handler sees the field detached and may attach it
    // or another again.
    s_pAttached = nullptr;
    listenForOutsideTouches(false);
    fireEvent(TEXTFIELD_EVENT_DETACH_WITH_IME);
    return true;
}

void TextField::didNotSelectSelf()
{
    if (m_bDetachWithIME)
    {
        detachWithIME();
    }
}

// Creates or drops the listener; a repeated call with the same value does nothing, since
// m_pOutsideListener itself records the state.
void TextField::listenForOutsideTouches(bool bOn)
{
    if (bOn && m_pOutsideListener == nullptr)
    {
        m_pOutsideListener = EventListenerTouchOneByOne::create();
        m_pOutsideListener->retain();
        // Before every widget, claiming nothing: only watches where touches begin.
        m_pOutsideListener->onTouchBegan = [this](Touch* pTouch, Event*)
        {
            if (isAttachedWithIME() && !hitTest(pTouch->getLocation()))
            {
                didNotSelectSelf();
            }
            return false;
        };
        m_pEventDispatcher->addEventListenerWithFixedPriority(m_pOutsideListener, -1);
    }
    else if (!bOn && m_pOutsideListener != nullptr)
    {
        // Past Director::destroyInstance() the dispatcher, and the listener's entry in it,
        // are gone.
        Director* pDirector = Director::peekInstance();
        // The dispatcher is touched only if the live Director still owns this very one; the
        // field's own reference to the listener is released either way.
        if (pDirector && pDirector->getEventDispatcher() == m_pEventDispatcher)
        {
            m_pEventDispatcher->removeEventListener(m_pOutsideListener);
        }
        m_pOutsideListener->release();
        m_pOutsideListener = nullptr;
    }
}

void TextField::onTouchEnded(Touch* pTouch, Event* pEvent)
{
    // Event handlers may drop the last outside reference to the field; this one keeps it alive
    // until the method ends.
    retain();
    if (m_bAttachWithIME && m_bHighlighted && hitTest(pTouch->getLocation()))
    {
        attachWithIME();
    }
    Widget::onTouchEnded(pTouch, pEvent);
    release();
}

void TextField::insertText(const std::string& strText)
{
    if (strText.empty())
    {
        return;
    }
    std::u32string current = Label::toCodePoints(m_strText);
    std::u32string added = Label::toCodePoints(strText);
    if (m_bMaxLengthEnabled)
    {
        std::size_t nMax = static_cast<std::size_t>(m_nMaxLength);
        if (current.size() >= nMax)
        {
            return;
        }
        if (current.size() + added.size() > nMax)
        {
            // Keeps the part that fits: with a limit of 5 and 3 characters present, 4 new ones are
            // cut to 2. A full field has already returned above without an event.
            added.resize(nMax - current.size());
        }
    }
    m_strText += Label::fromCodePoints(added);
    refreshDisplay();
    fireEvent(TEXTFIELD_EVENT_INSERT_TEXT);
}

void TextField::deleteBackward()
{
    if (m_strText.empty())
    {
        return;
    }
    std::u32string current = Label::toCodePoints(m_strText);
    // Removes a whole code point, so a multi-byte character is never left half deleted.
    current.pop_back();
    m_strText = Label::fromCodePoints(current);
    refreshDisplay();
    fireEvent(TEXTFIELD_EVENT_DELETE_BACKWARD);
}

void TextField::dispatchInsertText(const std::string& strText)
{
    if (s_pAttached != nullptr)
    {
        s_pAttached->insertText(strText);
    }
}

void TextField::dispatchDeleteBackward()
{
    if (s_pAttached != nullptr)
    {
        s_pAttached->deleteBackward();
    }
}

void TextField::addEventListenerTextField(Ref* pTarget, SEL_TextFieldEvent selector)
{
    m_eventCallback = selectorCallback(pTarget, selector);
}

void TextField::fireEvent(TextFieldEventType eType)
{
    if (m_eventCallback)
    {
        // The copy lets a handler replace m_eventCallback while it runs without destroying the
        // function being executed.
        std::function<void(Ref*, TextFieldEventType)> callback = m_eventCallback;
        retain();
        callback(this, eType);
        release();
    }
}

Widget* TextField::createCloneInstance()
{
    return TextField::create();
}

void TextField::copySpecialProperties(Widget* pModel)
{
    TextField* pField = dynamic_cast<TextField*>(pModel);
    if (pField == nullptr)
    {
        return;
    }
    // Label and members are written directly so the display is rebuilt once, at the end, from a
    // full set of values. The text is taken as it is, without an event or a length check; the
    // event callback and the attached state stay with the model.
    m_pLabel->setSystemFontName(pField->getFontName());
    m_pLabel->setSystemFontSize(pField->getFontSize());
    m_pLabel->setHorizontalAlignment(pField->m_pLabel->getHorizontalAlignment());
    m_pLabel->setVerticalAlignment(pField->m_pLabel->getVerticalAlignment());
    m_strPlaceholder = pField->m_strPlaceholder;
    m_placeholderColor = pField->m_placeholderColor;
    m_textColor = pField->m_textColor;
    m_bMaxLengthEnabled = pField->m_bMaxLengthEnabled;
    m_nMaxLength = pField->m_nMaxLength;
    m_bPassword = pField->m_bPassword;
    m_strPasswordChar = pField->m_strPasswordChar;
    m_bSingleShow = pField->m_bSingleShow;
    m_bShowInputText = pField->m_bShowInputText;
    m_bDetachWithIME = pField->m_bDetachWithIME;
    m_bAttachWithIME = pField->m_bAttachWithIME;
    m_strText = pField->m_strText;
    refreshDisplay();
}

} // namespace engine
