/*
 * Holds the colours and sizes of one label effect as plain values, with no checks on the sizes. A
 * record whose setters were not called has a black outline of size 1 and a shadow of size 3.
 */
#pragma once

#include "engine/Color4B.h"
#include "tables/TableBaseInfo.h"

// A label effect: the outline and shadow given to labels of one text colour.
class CFontEffectInfo : public CTableBaseInfo
{
public:
    void SetOutlineColor(const engine::Color4B& color) { m_outlineColor = color; }
    const engine::Color4B& GetOutlineColor() const { return m_outlineColor; }
    void SetTextColor(const engine::Color4B& color) { m_textColor = color; }
    const engine::Color4B& GetTextColor() const { return m_textColor; }
    void SetShadowColor(const engine::Color4B& color) { m_shadowColor = color; }
    const engine::Color4B& GetShadowColor() const { return m_shadowColor; }
    void SetOutlineSize(int nSize) { m_nOutlineSize = nSize; }
    int GetOutlineSize() const { return m_nOutlineSize; }
    void SetShadowSize(int nSize) { m_nShadowSize = nSize; }
    int GetShadowSize() const { return m_nShadowSize; }

private:
    engine::Color4B m_outlineColor = engine::Color4B::BLACK;
    // This and the shadow colour have no initialiser here, so their start value is left to Color4B
    // itself.
    engine::Color4B m_textColor;
    engine::Color4B m_shadowColor;
    int m_nOutlineSize = 1;
    int m_nShadowSize = 3;
};
