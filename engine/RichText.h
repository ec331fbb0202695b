#pragma once

#include <string>
#include <vector>

#include "engine/Color3B.h"
#include "engine/Ref.h"
#include "engine/Widget.h"

namespace engine
{

// One element of a rich text.
class RichElement : public Ref
{
public:
    enum class Type
    {
        TEXT,
        IMAGE,
        CUSTOM
    };
    Type getType() const { return m_eType; }
    int getTag() const { return m_nTag; }
    const Color3B& getColor() const { return m_color; }
    uint8_t getOpacity() const { return m_cOpacity; }

protected:
    RichElement(Type eType, int nTag, const Color3B& color, uint8_t cOpacity)
        : m_eType(eType)
        , m_nTag(nTag)
        , m_color(color)
        , m_cOpacity(cOpacity)
    {
    }

    Type m_eType;
    int m_nTag;
    Color3B m_color;
    uint8_t m_cOpacity;
};

class RichElementText : public RichElement
{
public:
    static RichElementText* create(int nTag, const Color3B& color, uint8_t cOpacity,
                                   const std::string& strText, const std::string& strFontName,
                                   float fFontSize);
    const std::string& getText() const { return m_strText; }
    const std::string& getFontName() const { return m_strFontName; }
    float getFontSize() const { return m_fFontSize; }

private:
    RichElementText(int nTag, const Color3B& color, uint8_t cOpacity, const std::string& strText,
                    const std::string& strFontName, float fFontSize)
        : RichElement(Type::TEXT, nTag, color, cOpacity)
        , m_strText(strText)
        , m_strFontName(strFontName)
        , m_fFontSize(fFontSize)
    {
    }

    std::string m_strText;
    std::string m_strFontName;
    float m_fFontSize;
};

class RichElementImage : public RichElement
{
public:
    // A picture file, or a sheet frame when no such file exists.
    static RichElementImage* create(int nTag, const Color3B& color, uint8_t cOpacity,
                                    const std::string& strFile);
    const std::string& getFile() const { return m_strFile; }

private:
    RichElementImage(int nTag, const Color3B& color, uint8_t cOpacity, const std::string& strFile)
        : RichElement(Type::IMAGE, nTag, color, cOpacity)
        , m_strFile(strFile)
    {
    }

    std::string m_strFile;
};

class RichElementCustomNode : public RichElement
{
public:
    static RichElementCustomNode* create(int nTag, const Color3B& color, uint8_t cOpacity, Node* pNode);
    ~RichElementCustomNode() override;
    Node* getCustomNode() const { return m_pNode; }

private:
    RichElementCustomNode(int nTag, const Color3B& color, uint8_t cOpacity, Node* pNode);

    Node* m_pNode;
};

// Text and pictures laid out in lines. formatText() builds the lines from the
// elements: each line is as high as its tallest piece and the lines run from the top.
// With its size adapted to its content (the default) the rich text is one line per
// explicit line feed, as wide as its widest line. With a size of its own
// (ignoreContentAdaptWithSize(false)) it keeps that size and, while the automatic line
// feed is on (the default), wraps pieces that would pass its width onto a new line.
class RichText : public Widget
{
public:
    static RichText* create();
    bool init() override;
    std::string getDescription() const override { return "RichText"; }

    void pushBackElement(RichElement* pElement);
    void insertElement(RichElement* pElement, int nIndex);
    void removeElement(int nIndex);
    void removeElement(RichElement* pElement);
    void removeAllElements();
    const std::vector<RichElement*>& getElements() const { return m_vecElements; }

    void setAutoLineFeed(bool bOn) { m_bAutoLineFeed = bOn; }
    bool isAutoLineFeed() const { return m_bAutoLineFeed; }
    void setVerticalSpace(float fSpace) { m_fVerticalSpace = fSpace; }
    float getVerticalSpace() const { return m_fVerticalSpace; }

    // Lays the elements out again; call after changing the elements.
    void formatText();
    int getLineCount() const { return m_nLines; }
    // The pieces laid out, in order (labels and pictures).
    std::vector<Node*> getPieceNodes() const;

    void ignoreContentAdaptWithSize(bool bIgnore) override;

protected:
    RichText() = default;
    ~RichText() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void clearPieces();

    std::vector<RichElement*> m_vecElements;
    std::vector<Node*> m_vecPieces;
    bool m_bAutoLineFeed = true;
    float m_fVerticalSpace = 0.0f;
    int m_nLines = 0;
};

} // namespace engine
