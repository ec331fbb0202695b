/*
 * Lays out a list of text, image and custom-node elements as lines of child nodes. formatText()
 * removes the old pieces, splits the elements into lines, sets the node's size and places the
 * pieces from the top line down. Changing the element list does not lay it out again; formatText()
 * has to run for the change to show. The list holds one reference per entry, taken on insertion
 * and dropped on removal or destruction.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <limits>

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine
{

RichElementText* RichElementText::create(int nTag, const Color3B& color, uint8_t cOpacity,
                                         const std::string& strText, const std::string& strFontName,
                                         float fFontSize)
{
    RichElementText* pElement = new RichElementText(nTag, color, cOpacity, strText, strFontName, fFontSize);
    pElement->autorelease();
    return pElement;
}

RichElementImage* RichElementImage::create(int nTag, const Color3B& color, uint8_t cOpacity,
                                           const std::string& strFile)
{
    RichElementImage* pElement = new RichElementImage(nTag, color, cOpacity, strFile);
    pElement->autorelease();
    return pElement;
}

// Holds its own reference, so the node outlives its removal from the tree between two layouts.
RichElementCustomNode::RichElementCustomNode(int nTag, const Color3B& color, uint8_t cOpacity, Node* pNode)
    : RichElement(Type::CUSTOM, nTag, color, cOpacity)
    , m_pNode(pNode)
{
    if (m_pNode != nullptr)
    {
        m_pNode->retain();
    }
}

RichElementCustomNode::~RichElementCustomNode()
{
    if (m_pNode != nullptr)
    {
        m_pNode->release();
    }
}

RichElementCustomNode* RichElementCustomNode::create(int nTag, const Color3B& color, uint8_t cOpacity,
                                                     Node* pNode)
{
    RichElementCustomNode* pElement = new RichElementCustomNode(nTag, color, cOpacity, pNode);
    pElement->autorelease();
    return pElement;
}

RichText* RichText::create()
{
    RichText* pText = new RichText();
    if (!pText->init())
    {
        // autorelease() has not run yet, so the creator's reference must be dropped here.
        pText->release();
        return nullptr;
    }
    pText->autorelease();
    return pText;
}

RichText::~RichText()
{
    for (RichElement* pElement : m_vecElements)
    {
        pElement->release();
    }
}

bool RichText::init()
{
    if (!Widget::init())
    {
        return false;
    }
    // By default the size follows the content, and then only line breaks in the text end a line.
    m_bIgnoreSize = true;
    return true;
}

void RichText::pushBackElement(RichElement* pElement)
{
    insertElement(pElement, static_cast<int>(m_vecElements.size()));
}

// The index is clamped, not rejected: with 3 elements, 10 appends and -1 inserts at the front.
// removeElement() ignores such an index instead.
void RichText::insertElement(RichElement* pElement, int nIndex)
{
    if (pElement == nullptr)
    {
        return;
    }
    pElement->retain();
    int nAt = std::min(std::max(0, nIndex), static_cast<int>(m_vecElements.size()));
    m_vecElements.insert(m_vecElements.begin() + nAt, pElement);
}

void RichText::removeElement(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecElements.size()))
    {
        return;
    }
    m_vecElements[static_cast<std::size_t>(nIndex)]->release();
    m_vecElements.erase(m_vecElements.begin() + nIndex);
}

// Removes the first match only; an element inserted twice keeps its other entry and that entry's
// reference.
void RichText::removeElement(RichElement* pElement)
{
    auto it = std::find(m_vecElements.begin(), m_vecElements.end(), pElement);
    if (it != m_vecElements.end())
    {
        removeElement(static_cast<int>(it - m_vecElements.begin()));
    }
}

void RichText::removeAllElements()
{
    for (RichElement* pElement : m_vecElements)
    {
        pElement->release();
    }
    m_vecElements.clear();
}

void RichText::ignoreContentAdaptWithSize(bool bIgnore)
{
    Widget::ignoreContentAdaptWithSize(bIgnore);
}

void RichText::clearPieces()
{
    for (Node* pPiece : m_vecPieces)
    {
        removeRenderer(pPiece);
    }
    m_vecPieces.clear();
}

std::vector<Node*> RichText::getPieceNodes() const
{
    return m_vecPieces;
}

namespace
{

// A row being filled. Its height is that of its tallest piece, and its width decides whether
// another piece fits.
struct Line
{
    std::vector<Node*> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

} // namespace

void RichText::formatText()
{
    // Must come before the elements are read: a custom node still attached from the last layout
    // has a parent and would be skipped below.
    clearPieces();
    // Wrapping needs a custom size, automatic line feed and a positive width. Otherwise the limit
    // is so large that it has no effect.
    const float fMaxWidth = !m_bIgnoreSize && m_bAutoLineFeed && m_customSize.width > 0.0f
                                ? m_customSize.width
                                : std::numeric_limits<float>::max();
    // Starts with one line so that vecLines.back() is valid throughout the loop.
    std::vector<Line> vecLines(1);
    auto place = [&](Node* pPiece, float fWidth, float fHeight)
    {
        // With a limit of 100 and 80 used, a piece 30 wide starts a new line. A piece wider than
        // the limit stays on an empty line, as a new one would give it no more room.
        if (vecLines.back().width > 0.0f && vecLines.back().width + fWidth > fMaxWidth)
        {
            vecLines.emplace_back();
        }
        vecLines.back().pieces.push_back(pPiece);
        vecLines.back().width += fWidth;
        vecLines.back().height = std::max(vecLines.back().height, fHeight);
    };
    for (RichElement* pElement : m_vecElements)
    {
        switch (pElement->getType())
        {
            case RichElement::Type::TEXT:
            {
                RichElementText* pText = static_cast<RichElementText*>(pElement);
                // Used only for measuring: it gives the line height and the width of single
                // characters, and is not added to the pieces.
                Label* pMeasure = Label::createWithSystemFont("", pText->getFontName(), pText->getFontSize());
                float fLineHeight = pMeasure->getLineHeight();
                // Turns the collected characters into one label on the current line and empties
                // the buffer. It adds the label's width to the line, so fPieceWidth must be reset
                // afterwards or those characters would count twice.
                auto flush = [&](std::u32string& piece)
                {
                    if (piece.empty())
                    {
                        return;
                    }
                    Label* pLabel = Label::createWithSystemFont(Label::fromCodePoints(piece),
                                                                pText->getFontName(), pText->getFontSize());
                    pLabel->setColor(pText->getColor());
                    pLabel->setTextColor(Color4B(pText->getColor(), pText->getOpacity()));
                    pLabel->setOpacity(pText->getOpacity());
                    pLabel->setAnchorPoint(Vec2::ZERO);
                    vecLines.back().pieces.push_back(pLabel);
                    vecLines.back().width += pLabel->getContentSize().width;
                    vecLines.back().height = std::max(vecLines.back().height, fLineHeight);
                    piece.clear();
                };
                std::u32string piece;
                float fPieceWidth = 0.0f;
                for (char32_t c : Label::toCodePoints(pText->getText()))
                {
                    if (c == U'\n')
                    {
                        flush(piece);
                        // A blank line has no label to give it a height, so it is set here and the
                        // line still takes up room.
                        vecLines.back().height = std::max(vecLines.back().height, fLineHeight);
                        vecLines.emplace_back();
                        fPieceWidth = 0.0f;
                        continue;
                    }
                    float fChar = pMeasure->measureWidth(Label::fromCodePoints(std::u32string(1, c)));
                    // Breaks fall between characters, not words. With a limit of 100, 70 on the
                    // line and 25 collected, a character 10 wide makes 105 and moves to a new
                    // line. On an empty line the first character is taken even if it is too wide.
                    if (vecLines.back().width + fPieceWidth > 0.0f &&
                        vecLines.back().width + fPieceWidth + fChar > fMaxWidth)
                    {
                        flush(piece);
                        vecLines.emplace_back();
                        fPieceWidth = 0.0f;
                    }
                    piece.push_back(c);
                    fPieceWidth += fChar;
                }
                flush(piece);
                break;
            }
            case RichElement::Type::IMAGE:
            {
                RichElementImage* pImage = static_cast<RichElementImage*>(pElement);
                // The name is tried as a file first, then as a sprite frame name. If neither gives
                // a sprite, the element is left out.
                Sprite* pSprite = FileUtils::getInstance()->isFileExist(pImage->getFile())
                                      ? Sprite::create(pImage->getFile())
                                      : Sprite::createWithSpriteFrameName(pImage->getFile());
                if (pSprite == nullptr)
                {
                    break;
                }
                pSprite->setColor(pImage->getColor());
                pSprite->setOpacity(pImage->getOpacity());
                pSprite->setAnchorPoint(Vec2::ZERO);
                place(pSprite, pSprite->getContentSize().width, pSprite->getContentSize().height);
                break;
            }
            case RichElement::Type::CUSTOM:
            {
                Node* pNode = static_cast<RichElementCustomNode*>(pElement)->getCustomNode();
                // A node has a single parent, so one already attached elsewhere is left where it
                // is.
                if (pNode == nullptr || pNode->getParent() != nullptr)
                {
                    break;
                }
                pNode->setAnchorPoint(Vec2::ZERO);
                // Scale counts towards the room taken: a node 50 wide at scale 2 uses 100. The
                // placing loop below advances by the same product, so the two must stay in step.
                place(pNode, pNode->getContentSize().width * pNode->getScaleX(),
                      pNode->getContentSize().height * pNode->getScaleY());
                break;
            }
        }
    }
    // Drops a last line that received nothing, as with no elements at all. A closing line break
    // adds no line either: "a\n" counts as one line, "a\n\n" as two.
    if (vecLines.back().pieces.empty() && vecLines.back().height == 0.0f)
    {
        vecLines.pop_back();
    }
    m_nLines = static_cast<int>(vecLines.size());
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    for (std::size_t i = 0; i < vecLines.size(); ++i)
    {
        fWidth = std::max(fWidth, vecLines[i].width);
        // Spacing goes between lines only: heights 20 and 30 with spacing 5 give 55.
        fHeight += vecLines[i].height + (i > 0 ? m_fVerticalSpace : 0.0f);
    }
    Size size = m_bIgnoreSize ? Size(fWidth, fHeight) : m_customSize;
    Node::setContentSize(size);
    // Child positions count from the bottom, so this starts at the full height and moves down. At
    // height 55, lines of 20 and 30 with spacing 5 sit at 35 and 0. Pieces of one line share their
    // bottom edge.
    float fTop = size.height;
    for (const Line& line : vecLines)
    {
        fTop -= line.height;
        float fX = 0.0f;
        for (Node* pPiece : line.pieces)
        {
            pPiece->setPosition(Vec2(fX, fTop));
            addRenderer(pPiece, 0);
            m_vecPieces.push_back(pPiece);
            fX += pPiece->getContentSize().width * pPiece->getScaleX();
        }
        fTop -= m_fVerticalSpace;
    }
}

Widget* RichText::createCloneInstance()
{
    return RichText::create();
}

// Elements are shared with the model, not duplicated: each is retained again, so a change to one
// shows in both texts after their next layout.
void RichText::copySpecialProperties(Widget* pModel)
{
    RichText* pText = dynamic_cast<RichText*>(pModel);
    if (pText == nullptr)
    {
        return;
    }
    m_bAutoLineFeed = pText->m_bAutoLineFeed;
    m_fVerticalSpace = pText->m_fVerticalSpace;
    for (RichElement* pElement : pText->m_vecElements)
    {
        // Custom nodes belong to one tree; the copy shows the others.
        if (pElement->getType() != RichElement::Type::CUSTOM)
        {
            pushBackElement(pElement);
        }
    }
    // Existing pieces mean the model has been laid out, so the copy takes over its size settings
    // and is laid out as well.
    if (!pText->m_vecPieces.empty())
    {
        m_bIgnoreSize = pText->m_bIgnoreSize;
        m_customSize = pText->m_customSize;
        formatText();
    }
}

} // namespace engine
