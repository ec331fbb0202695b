/*
 * Draws a node tree on the CPU as flat rectangles blended into a byte buffer. visit() finds the
 * world size and the starting transform, visitNode() walks the tree in draw order, and fillRect()
 * turns each node's rectangle into pixels. Successive visits blend over each other until
 * beginWithClear() overwrites the buffer.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/Data.h"
#include "engine/Director.h"
#include "engine/Drawable.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine
{

RenderTexture* RenderTexture::create(int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0 || nWidth > Image::MAX_SIDE || nHeight > Image::MAX_SIDE)
    {
        return nullptr;
    }
    RenderTexture* pTexture = new RenderTexture();
    pTexture->m_nWidth = nWidth;
    pTexture->m_nHeight = nHeight;
    // Widened to size_t before multiplying, so the byte count is not worked out in int. Zero bytes
    // make the new picture fully transparent.
    pTexture->m_vecPixels.assign(static_cast<std::size_t>(nWidth) * nHeight * 4, 0);
    pTexture->autorelease();
    return pTexture;
}

void RenderTexture::beginWithClear(float fR, float fG, float fB, float fA)
{
    // Clamps to 0..1 first, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    auto toByte = [](float f)
    { return static_cast<unsigned char>(std::min(1.0f, std::max(0.0f, f)) * 255.0f + 0.5f); };
    unsigned char rgba[4] = {toByte(fR), toByte(fG), toByte(fB), toByte(fA)};
    for (std::size_t i = 0; i < m_vecPixels.size(); i += 4)
    {
        std::copy(rgba, rgba + 4, m_vecPixels.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void RenderTexture::visit(Node* pRoot)
{
    if (pRoot == nullptr)
    {
        return;
    }
    // Without a usable design size, one world unit maps to one pixel, which also keeps fillRect()
    // from dividing by zero.
    Size world = Director::getInstance()->getWinSize();
    if (world.width <= 0.0f || world.height <= 0.0f)
    {
        world = Size(static_cast<float>(m_nWidth), static_cast<float>(m_nHeight));
    }
    // visitNode() applies pRoot's own transform, so only that of its ancestors is passed in. Their
    // visibility is not checked; the test starts at pRoot.
    AffineTransform parent = AffineTransform::IDENTITY;
    if (pRoot->getParent() != nullptr)
    {
        parent = pRoot->getParent()->getNodeToWorldTransform();
    }
    visitNode(pRoot, parent, world);
}

void RenderTexture::visitNode(Node* pNode, const AffineTransform& parent, const Size& world)
{
    // Returning here hides the whole subtree, not just this node.
    if (!pNode->isVisible())
    {
        return;
    }
    AffineTransform transform = parent.concat(pNode->getNodeToParentTransform());
    const std::vector<Node*>& vecChildren = pNode->getChildren();
    // The index is shared by both loops: children with a negative local z are drawn behind the
    // node, the rest over it. This relies on the children being sorted by local z; with -1, 0, 2
    // the node is drawn after the first child.
    std::size_t i = 0;
    for (; i < vecChildren.size() && vecChildren[i]->getLocalZOrder() < 0; ++i)
    {
        visitNode(vecChildren[i], transform, world);
    }
    const Size& size = pNode->getContentSize();
    if (size.width > 0.0f && size.height > 0.0f)
    {
        Layout* pLayout = dynamic_cast<Layout*>(pNode);
        if (pLayout != nullptr && pLayout->getBackGroundColorType() == BackGroundColorType::SOLID)
        {
            // The two opacities multiply: 128 and 128 give 128 * 128 / 255 = 64.
            uint8_t cAlpha = static_cast<uint8_t>(pLayout->getBackGroundColorOpacity() *
                                                  pNode->getDisplayedOpacity() / 255);
            fillRect(transform, size, Color4B(pLayout->getBackGroundColor(), cAlpha), world);
        }
        else if (dynamic_cast<Drawable*>(pNode) != nullptr)
        {
            fillRect(transform, size, Color4B(pNode->getDisplayedColor(), pNode->getDisplayedOpacity()),
                     world);
        }
    }
    for (; i < vecChildren.size(); ++i)
    {
        visitNode(vecChildren[i], transform, world);
    }
}

void RenderTexture::fillRect(const AffineTransform& transform, const Size& size, const Color4B& color,
                             const Size& world)
{
    if (color.a == 0)
    {
        return;
    }
    // The result is an axis-aligned Rect, so a rotated node fills an upright box rather than its
    // slanted shape.
    Rect rect = transform.apply(Rect(0, 0, size.width, size.height));
    float fScaleX = static_cast<float>(m_nWidth) / world.width;
    float fScaleY = static_cast<float>(m_nHeight) / world.height;
    // Floor on the low edge and ceil on the high edge include partly covered pixels: 2.3..4.1
    // fills 2, 3 and 4. The clamps keep the loops inside the buffer, and a rectangle wholly
    // outside gives an empty range.
    int nX0 = std::max(0, static_cast<int>(std::floor(rect.getMinX() * fScaleX)));
    int nX1 = std::min(m_nWidth, static_cast<int>(std::ceil(rect.getMaxX() * fScaleX)));
    int nY0 = std::max(0, static_cast<int>(std::floor(rect.getMinY() * fScaleY)));
    int nY1 = std::min(m_nHeight, static_cast<int>(std::ceil(rect.getMaxY() * fScaleY)));
    unsigned a = color.a;
    for (int y = nY0; y < nY1; ++y)
    {
        // Pixel rows run from the top; world y runs from the bottom.
        std::size_t nRow = static_cast<std::size_t>(m_nHeight - 1 - y) * m_nWidth * 4;
        for (int x = nX0; x < nX1; ++x)
        {
            unsigned char* p = &m_vecPixels[nRow + static_cast<std::size_t>(x) * 4];
            // Blends the colour over what is there, rounding down: red 200 at alpha 128 over 100
            // gives (25600 + 12700) / 255 = 150.
            p[0] = static_cast<unsigned char>((color.r * a + p[0] * (255 - a)) / 255);
            p[1] = static_cast<unsigned char>((color.g * a + p[1] * (255 - a)) / 255);
            p[2] = static_cast<unsigned char>((color.b * a + p[2] * (255 - a)) / 255);
            p[3] = static_cast<unsigned char>(std::min(255u, a + p[3] * (255 - a) / 255));
        }
    }
}

// Coordinates outside the picture read as transparent black, so callers need no bounds check.
Color4B RenderTexture::getPixel(int nX, int nY) const
{
    if (nX < 0 || nY < 0 || nX >= m_nWidth || nY >= m_nHeight)
    {
        return Color4B(0, 0, 0, 0);
    }
    const unsigned char* p = &m_vecPixels[(static_cast<std::size_t>(nY) * m_nWidth + nX) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

Image* RenderTexture::newImage() const
{
    Image* pImage = Image::create();
    pImage->initWithRawData(m_vecPixels.data(), m_vecPixels.size(), m_nWidth, m_nHeight);
    return pImage;
}

bool RenderTexture::saveToFile(const std::string& strPath) const
{
    return Image::savePng(m_vecPixels.data(), m_nWidth, m_nHeight, strPath);
}

bool RenderTexture::saveRunningSceneToFile(const std::string& strPath, float fScale)
{
    Scene* pScene = Director::getInstance()->getRunningScene();
    Size world = Director::getInstance()->getWinSize();
    // Written as !(fScale > 0.0f) so that NaN is rejected as well.
    if (pScene == nullptr || world.width <= 0.0f || world.height <= 0.0f || !(fScale > 0.0f))
    {
        return false;
    }
    // A scale that rounds a side to 0 or takes it past the maximum makes create() return null,
    // which is reported as false.
    RenderTexture* pTexture = create(static_cast<int>(std::lround(world.width * fScale)),
                                     static_cast<int>(std::lround(world.height * fScale)));
    if (pTexture == nullptr)
    {
        return false;
    }
    pTexture->beginWithClear(0, 0, 0, 1);
    pTexture->visit(pScene);
    return pTexture->saveToFile(strPath);
}

} // namespace engine
