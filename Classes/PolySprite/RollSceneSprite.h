#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Sprite.h"

#include "PolySprite/SpriteData.h"

// A sprite that draws its picture as a perspective band of GRID x GRID quads and scrolls
// the picture through it, so that the ground of a fight seems to flow towards the viewer.
// Rows thin out towards the horizon and the band narrows towards the vanishing point; the
// picture can be widened by joining copies of a second picture on both sides. Speed, focus
// and whether the band rolls come from the fight background (CSceneMgr).
class CRollSceneSprite : public engine::Sprite
{
public:
    static constexpr int GRID = 40;
    static constexpr int MAX_CELLS = GRID * GRID;
    static constexpr int MAX_VERTICES = MAX_CELLS * 4;

    // Null when the picture cannot be loaded. An empty add picture or a count of 0 or less
    // uses the plain picture. Autoreleased.
    static CRollSceneSprite* create(const std::string& strPicture, int nKind, const std::string& strAdd,
                                    int nCount);

    // Joins count copies of the add picture, the picture and count copies again into one
    // texture of the sprite's own; false (nothing changes) when either is missing, either
    // is not RGBA8888, their heights differ or the result is wider than the device allows.
    bool JointTexture(const std::string& strPicture, const std::string& strAdd, int nCount);
    // The picture file as an image (retained: the caller releases it); null when missing.
    static engine::Image* GetTexImage(const std::string& strPicture);
    // Builds the grid and anchors the sprite at its lower-left corner.
    bool initWithUV();
    // The floor band's width at its far edge; 0 without a band.
    float GetDownMinWidth() const;
    // Writes the texture coordinates for the current offset, then advances it by one step
    // of the scene speed.
    void RollUV(int nKind, int nSize, float fUnused);
    void draw(engine::Renderer* pRenderer, const engine::AffineTransform& transform,
              uint32_t nFlags) override;
    void releasePoly();

    const CSpriteData& GetSpriteData() const { return m_data; }
    float GetOffset() const { return m_fOffset; }
    float GetCeilingExtension() const { return m_fCeilingExtension; }
    float GetFloorExtension() const { return m_fFloorExtension; }
    engine::GLuint GetJointTextureName() const
    {
        return m_pJointTexture != nullptr ? m_pJointTexture->getName() : 0;
    }
    uint16_t GetTextureHeight() const { return m_uTextureHeight; }
    // Two floats a vertex, four vertices a cell (lower-left, upper-left, lower-right,
    // upper-right), cells row by row from the band's near edge; null before the grid.
    const float* GetVertices() const { return m_pVertices.get(); }
    const float* GetTexCoords() const { return m_pTexCoords.get(); }
    const uint16_t* GetIndices() const { return m_pIndices.get(); }
    const uint8_t* GetColors() const { return m_pColors.get(); }

    explicit CRollSceneSprite(int nKind);

protected:
    ~CRollSceneSprite() override;

private:
    void InitRenderBuffer();
    // The GRID rows of a band of the height from fStartY up, each as wide as widthAt says at
    // its edges and centred on the window.
    void FillBand(float fWinWidth, float fWinHeight, float fBandWidth, float fBand, float fStartY,
                  bool bNearestFirst, const std::function<float(float)>& widthAt);
    void InitFloorBand(float fWinWidth, float fWinHeight, float fFocus);
    void InitCeilingBand(float fWinWidth, float fWinHeight, float fFocus);
    void SetCell(int nRow, int nCol, float fLeft0, float fCell0, float fY0, float fLeft1, float fCell1,
                 float fY1);
    // The height of the texture the band shows: the joined one, else the sprite's own.
    int GetDrawTextureHeight() const;
    void DrawBand();

    CSpriteData m_data;
    float m_fOffset = 1.0f;
    float m_fCeilingExtension = 0.0f;
    float m_fFloorExtension = 0.0f;
    engine::Texture2D* m_pJointTexture = nullptr;
    uint16_t m_uTextureHeight = 0;
    std::unique_ptr<float[]> m_pVertices;
    std::unique_ptr<float[]> m_pTexCoords;
    std::unique_ptr<uint8_t[]> m_pColors;
    std::unique_ptr<uint16_t[]> m_pIndices;
    engine::CustomCommand m_bandCommand;
};
