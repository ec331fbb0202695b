#pragma once

#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Color4B.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Size.h"

namespace engine
{

class Node;

// An off-screen RGBA picture that a scene tree can be drawn into. Headless, drawing
// fills the on-screen rectangle of every visible node that draws something (sprites,
// labels, particle systems, layouts with a solid background colour) with its displayed
// colour and opacity, in draw order, so a saved picture shows where things are.
// The world's design size maps onto the picture's pixels.
class RenderTexture : public Ref
{
public:
    // Null for a size outside 1..Image::MAX_SIDE.
    static RenderTexture* create(int nWidth, int nHeight);

    void beginWithClear(float fR, float fG, float fB, float fA);
    void begin() {}
    void end() {}
    void clear(float fR, float fG, float fB, float fA) { beginWithClear(fR, fG, fB, fA); }
    // Draws the tree under pRoot (pRoot's own transform included).
    void visit(Node* pRoot);

    int getWidth() const { return m_nWidth; }
    int getHeight() const { return m_nHeight; }
    // RGBA8888 rows, top row first.
    const std::vector<unsigned char>& getPixels() const { return m_vecPixels; }
    Color4B getPixel(int nX, int nY) const; // nY counted from the top
    // A copy as a picture (autoreleased).
    Image* newImage() const;
    // Saves as PNG; a relative path lands in the data folder (folders made as needed).
    bool saveToFile(const std::string& strPath) const;

    // Draws the running scene at the design size (times fScale) and saves it.
    static bool saveRunningSceneToFile(const std::string& strPath, float fScale = 1.0f);

private:
    RenderTexture() = default;
    void visitNode(Node* pNode, const AffineTransform& parent, const Size& world);
    void fillRect(const AffineTransform& transform, const Size& size, const Color4B& color,
                  const Size& world);

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<unsigned char> m_vecPixels;
};

} // namespace engine
