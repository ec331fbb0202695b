/*
 * Backs UI screens with small stateless checks and widget changes, and turns a text markup into
 * rich-text elements. A markup string goes through SetRichText into GetFinalText, which splits it,
 * or passes it to GetFinalTextByEnter when it holds a line feed; both build their elements through
 * MakeElement. The only state of an object is the running element tag, which is why the rich-text
 * builders are not static. The two free functions at file scope work on the label inside a button
 * or text and take outline and shadow from the font-effect table.
 */
#include "UI/framework/UIToolHelper.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/ExtendedRegex.h"
#include "engine/ImageView.h"
#include "engine/Label.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "engine/TextField.h"

#include "Support/Utility.h"
#include "UI/framework/UIManager.h"
#include "tables/FontEffectInfo.h"
#include "tables/TableDataMgr.h"

const char* const CUIToolHelper::RICH_FONT = "Microsoft YaHei";

namespace
{
const float PLAIN_LINE_SIZE = 18.0f;
const float PLAIN_SEGMENT_SIZE = 20.0f;
const uint8_t FULL_OPACITY = 255;

// The label that carries a control's text: a button's title or a text's rendering label.
engine::Label* ControlLabel(engine::Widget* pWidget)
{
    // dynamic_cast of a null pointer gives null, so a null widget falls through both tests and
    // returns null like an unsupported one; CancelCtrlFontEffect relies on this.
    if (engine::Button* pButton = dynamic_cast<engine::Button*>(pWidget))
        return pButton->getTitleRenderer();
    if (engine::Text* pText = dynamic_cast<engine::Text*>(pWidget))
        return pText->getLabel();
    return nullptr;
}
} // namespace

engine::Color3B CUIToolHelper::GetColorByIndex(int nIndex)
{
    switch (nIndex)
    {
        case 2:
            return engine::Color3B(255, 255, 0);
        case 3:
            return engine::Color3B(0, 255, 0);
        case 4:
            return engine::Color3B(0, 0, 255);
        case 5:
            return engine::Color3B(255, 0, 0);
        case 6:
            return engine::Color3B(0, 0, 0);
        case 7:
            return engine::Color3B(255, 127, 0);
        case 8:
            return engine::Color3B(166, 166, 166);
        case 9:
            return engine::Color3B(255, 0, 255);
        // Index 1 has no case of its own and becomes white here; GetFinalText and
        // GetFinalTextByEnter ask for index 1 to get their plain colour.
        default:
            return engine::Color3B(255, 255, 255);
    }
}

void CUIToolHelper::SetTextField(engine::TextField* pField, const std::string& strText)
{
    if (pField == nullptr)
        return;
    if (!strText.empty())
    {
        pField->setText(strText);
        return;
    }
    // The field is given one space and that space is deleted again, so an empty text goes through
    // the field's deletion step instead of a plain setText.
    pField->setText(" ");
    pField->deleteBackward();
}

bool CUIToolHelper::VerifyRegex(const std::string& strText, const std::string& strPattern)
{
    return engine::searchExtendedRegex(strText, strPattern);
}

bool CUIToolHelper::VerifyPassword(const std::string& strText)
{
    // The anchors make the length limits count for the whole text: 5 or 18 characters fail, and so
    // does a single character outside the set.
    return VerifyRegex(strText, "^[a-zA-Z0-9]{6,17}$");
}

bool CUIToolHelper::VerifyEmail(const std::string& strText)
{
    return VerifyRegex(strText, "([0-9A-Za-z\\-_\\.]+)@([0-9a-z]+\\.[a-z]{2,3}(\\.[a-z]{2})?)");
}

bool CUIToolHelper::VerifyUserName(const std::string& strText)
{
    // Any byte from 0x80 up belongs to a character of more than one byte.
    for (unsigned char c : strText)
    {
        // The loop variable has to be unsigned: where char is signed, bytes from 0x80 up would be
        // negative and this test would never be true.
        if (c >= 0x80)
            return false;
    }
    return VerifyEmail(strText);
}

int CUIToolHelper::_calcCharCount(const char* szText)
{
    if (szText == nullptr)
        return 0;
    int nCount = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(szText); *p != 0; ++p)
    {
        // UTF-8 continuation bytes lie in 0x80 to 0xBF, so counting the others counts each
        // character once at its lead byte: the bytes 61 C3 A9 hold two characters, since A9 is
        // skipped.
        if (*p < 0x80 || *p > 0xBF)
            ++nCount;
    }
    return nCount;
}

engine::RichText* CUIToolHelper::CreateRichText(engine::Text* pLabel)
{
    if (pLabel == nullptr)
        return nullptr;
    engine::RichText* pRich = engine::RichText::create();
    pRich->setPosition(pLabel->getPosition());
    pRich->setAnchorPoint(pLabel->getAnchorPoint());
    pRich->setLocalZOrder(pLabel->getLocalZOrder());
    // The visibility has to be copied before the label is hidden in the next step; the other way
    // round the rich text would always start hidden.
    pRich->setVisible(pLabel->isVisible());
    pLabel->setVisible(false);
    if (pLabel->getParent() != nullptr)
        pLabel->getParent()->addChild(pRich, pLabel->getLocalZOrder());
    return pRich;
}

void CUIToolHelper::SetRichText(engine::RichText* pRichText, const std::string& strText, bool bLineFeed)
{
    if (pRichText == nullptr)
        return;
    pRichText->removeAllElements();
    pRichText->setAutoLineFeed(bLineFeed);
    std::vector<engine::RichElement*> vecElements;
    // The result is not needed: an empty text adds no elements, so the rich text simply ends up
    // empty.
    GetFinalText(strText, vecElements);
    for (engine::RichElement* pElement : vecElements)
        pRichText->pushBackElement(pElement);
    pRichText->formatText();
}

void CUIToolHelper::SetRichText(engine::RichText* pRichText,
                                const std::vector<engine::RichElement*>& vecElements)
{
    if (pRichText == nullptr)
        return;
    // Unlike the markup overload, this one leaves the automatic line feed setting of the rich text
    // as it is.
    pRichText->removeAllElements();
    for (engine::RichElement* pElement : vecElements)
        pRichText->pushBackElement(pElement);
    pRichText->formatText();
}

bool CUIToolHelper::GetFinalText(const std::string& strText, std::vector<engine::RichElement*>& vecElements)
{
    if (strText.empty())
        return false;
    // This test comes before any splitting, so in a text with a line feed the characters "|", "@"
    // and ">" are shown literally.
    if (strText.find('\n') != std::string::npos)
        return GetFinalTextByEnter(strText, vecElements);
    const engine::Color3B white = GetColorByIndex(1);
    std::vector<std::string> vecSegments;
    SplitString(strText, vecSegments, '|');
    for (const std::string& strSegment : vecSegments)
    {
        std::vector<std::string> vecParts;
        SplitString(strSegment, vecParts, '@');
        std::vector<std::string> vecStyle;
        // For "5>30@Hi|there" the first segment gives the parts "5>30" and "Hi" and the style "5",
        // "30": red text of size 30. "there" is a single part, so its style stays empty and it
        // takes the plain branch below.
        if (!vecParts.empty() && vecParts.size() % 2 == 0)
            SplitString(vecParts[0], vecStyle, '>');
        // The even count guarantees that vecStyle[1] exists below. "a@b" has two parts but the
        // one-piece style "a", so the whole segment is shown as it stands, "@" included.
        if (vecStyle.empty() || vecStyle.size() % 2 != 0)
        {
            vecElements.push_back(MakeElement(white, strSegment, PLAIN_SEGMENT_SIZE));
            continue;
        }
        // The clamp keeps sizes from the markup usable: 0 becomes 1 and 250 becomes 100.
        int nSize = std::clamp(StringToInt(vecStyle[1]), MIN_FONT_SIZE, MAX_FONT_SIZE);
        vecElements.push_back(
            MakeElement(GetColorByIndex(StringToInt(vecStyle[0])), vecParts[1], static_cast<float>(nSize)));
    }
    return true;
}

bool CUIToolHelper::GetFinalTextByEnter(const std::string& strText,
                                        std::vector<engine::RichElement*>& vecElements)
{
    if (strText.empty())
        return false;
    std::vector<std::string> vecLines;
    SplitString(strText, vecLines, '\n');
    for (const std::string& strLine : vecLines)
        vecElements.push_back(MakeElement(GetColorByIndex(1), strLine, PLAIN_LINE_SIZE));
    return true;
}

void CUIToolHelper::CloneUIPos(engine::ImageView* pImage, engine::Layout* pLayout)
{
    if (pImage == nullptr || pLayout == nullptr)
        return;
    // The size is a reference into the image, so the offset is worked out before the picture is
    // emptied; afterwards it could reflect a changed size. An image of 200 by 100 puts the layout
    // at (-100, -50).
    const engine::Size& size = pImage->getContentSize();
    pLayout->setPosition(-size.width / 2.0f, -size.height / 2.0f);
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->LoadCtrlEmptyTexture(pImage);
    pImage->addChild(pLayout);
}

void CUIToolHelper::CloneUIPos(engine::Layout* pHost, engine::Layout* pLayout)
{
    if (pHost == nullptr || pLayout == nullptr)
        return;
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->LoadCtrlEmptyTexture(pHost);
    pHost->addChild(pLayout);
}

int CUIToolHelper::NextElementTag()
{
    // Returns the current tag and then advances. Tags run from 0 to MAX_ELEMENT_TAG inclusive and
    // start again at 0, so they repeat only after a full round.
    int nTag = m_nElementTag;
    m_nElementTag = m_nElementTag >= MAX_ELEMENT_TAG ? 0 : m_nElementTag + 1;
    return nTag;
}

engine::RichElement* CUIToolHelper::MakeElement(const engine::Color3B& color, const std::string& strText,
                                                float fSize)
{
    return engine::RichElementText::create(NextElementTag(), color, FULL_OPACITY, strText, RICH_FONT, fSize);
}

void SetCtrlFontEffect(engine::Widget* pWidget)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pWidget == nullptr || pTables == nullptr)
        return;
    // Record 1 is fetched up front because its shadow size decides below whether a shadow is drawn
    // at all, whichever record matches; without it no effect is applied.
    CFontEffectInfo* pFirst = pTables->GetData<CFontEffectInfo>(TABLE_FONT_EFFECT, 1);
    if (pFirst == nullptr)
        return;
    engine::Label* pLabel = ControlLabel(pWidget);
    if (pLabel == nullptr)
        return;
    const engine::Color4B& textColor = pLabel->getTextColor();
    int nCount = pTables->GetDataCount(TABLE_FONT_EFFECT);
    // Ids are taken to run from 1 to the record count; a gap is skipped, and the first record with
    // the right colour wins.
    for (int nId = 1; nId <= nCount; ++nId)
    {
        CFontEffectInfo* pInfo = pTables->GetData<CFontEffectInfo>(TABLE_FONT_EFFECT, nId);
        if (pInfo == nullptr)
            continue;
        const engine::Color4B& color = pInfo->GetTextColor();
        // Alpha is left out of the comparison, so a half-transparent label still finds the record
        // of its colour.
        if (color.r != textColor.r || color.g != textColor.g || color.b != textColor.b)
            continue;
        pLabel->enableOutline(pInfo->GetOutlineColor(), pInfo->GetOutlineSize());
        if (pFirst->GetShadowSize() > 0)
        {
            float fOffset = static_cast<float>(pInfo->GetShadowSize());
            // The negative height puts the shadow below the text: a shadow size of 2 gives the
            // offset (2, -2).
            pLabel->enableShadow(pInfo->GetShadowColor(), engine::Size(fOffset, -fOffset), 0);
        }
        return;
    }
}

void CancelCtrlFontEffect(engine::Widget* pWidget)
{
    if (engine::Label* pLabel = ControlLabel(pWidget))
        pLabel->disableEffect();
}

void CUIToolHelper::ShowCtrl(engine::Widget* pWidget, bool bVisible)
{
    if (pWidget != nullptr)
        pWidget->setVisible(bVisible);
}

float CUIToolHelper::CenterRowPercent(const engine::ListView* pList, int nIndex, float fRow)
{
    if (pList == nullptr)
        return 0.0f;
    const int nInner = static_cast<int>(pList->getInnerContainerSize().height);
    const int nView = static_cast<int>(pList->getContentSize().height);
    // Also keeps the divisor below from being 0 when the content is exactly as high as the view.
    if (nInner - nView < 1)
        return 0.0f;
    // The middle of the row minus half the view is the scroll distance wanted, divided by the
    // distance available. With rows of 50, a view of 200, a content of 1000 and index 5 this is
    // (250 + 25 - 100) / 800 * 100 = 21.875.
    return std::min(100.0f, (nIndex * fRow + fRow / 2 - nView / 2.0f) / (nInner - nView) * 100);
}

void CUIToolHelper::SetCtrlText(engine::Widget* pWidget, const std::string& strText)
{
    if (auto* pText = dynamic_cast<engine::Text*>(pWidget))
        pText->setString(strText);
    else if (auto* pButton = dynamic_cast<engine::Button*>(pWidget))
        pButton->setTitleText(strText);
}
