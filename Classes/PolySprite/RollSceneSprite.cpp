/*
 * Builds a floor or ceiling band of textured quads once and scrolls its picture by rewriting
 * texture coordinates at draw time. create picks the joined texture or the plain picture, then
 * initWithUV has InitRenderBuffer lay out the vertices through FillBand and SetCell and add
 * indices and colours. Each frame draw queues a command, and DrawBand rolls the coordinates and
 * submits the arrays. m_data.m_nSize ties the steps together: it stays 0 until a band exists, and
 * at 0 nothing is drawn. Texture heights must be known before the grid is built, because they cap
 * the band's height.
 */
#include "PolySprite/RollSceneSprite.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Director.h"
#include "engine/GLProgramCache.h"
#include "engine/Renderer.h"

#include "Support/Log.h"
#include "battle/SceneMgr.h"

namespace
{
// Scroll of one drawn frame at scene speed 1, in texture heights.
const float ROLL_STEP = 0.001f;
// The thinnest row is a tenth of an even split of the band.
const float MIN_ROW_SHARE = 10.0f;

// Shifts the horizon away from the middle of the window. Floor adds it and ceiling subtracts it,
// so in a window 640 high a focus of 40 puts the horizon 360 above the bottom and 280 below the
// top, the same line.
float SceneFocus()
{
    return CSceneMgr::m_pInstance != nullptr ? static_cast<float>(CSceneMgr::m_pInstance->GetFocus()) : 0.0f;
}
} // namespace

CRollSceneSprite::CRollSceneSprite(int nKind)
{
    // Must be set before JointTexture and InitRenderBuffer run, as both branch on the kind.
    m_data.m_nKind = nKind;
}

CRollSceneSprite::~CRollSceneSprite()
{
    releasePoly();
    if (m_pJointTexture != nullptr)
        m_pJointTexture->release();
}

CRollSceneSprite* CRollSceneSprite::create(const std::string& strPicture, int nKind,
                                           const std::string& strAdd, int nCount)
{
    CRollSceneSprite* pSprite = new CRollSceneSprite(nKind);
    bool bOk = false;
    // A failed join is not an error: the sprite falls back to the plain picture. On success the
    // sprite's own texture is never loaded from the picture, and DrawBand binds the joined one
    // instead.
    if (pSprite->JointTexture(strPicture, strAdd, nCount))
    {
        bOk = pSprite->init() && pSprite->initWithUV();
    }
    else
    {
        bOk = pSprite->initWithFile(strPicture);
        // Other kinds made from a plain picture keep no grid and draw nothing.
        if (bOk && nKind == CSpriteData::KIND_FLOOR && pSprite->getTexture() != nullptr)
        {
            // InitFloorBand limits the band to this height, so it has to be stored before
            // initWithUV. The clamp keeps it within 16 bits.
            pSprite->m_uTextureHeight =
                static_cast<uint16_t>(std::clamp(pSprite->getTexture()->getPixelsHigh(), 0, 65535));
            bOk = pSprite->initWithUV();
        }
    }
    if (!bOk)
    {
        // Drops the reference taken by new, which destroys the half-built sprite.
        pSprite->release();
        return nullptr;
    }
    pSprite->autorelease();
    return pSprite;
}

engine::Image* CRollSceneSprite::GetTexImage(const std::string& strPicture)
{
    if (strPicture.empty())
        return nullptr;
    engine::Image* pImage = new engine::Image();
    if (!pImage->initWithImageFile(strPicture))
    {
        pImage->release();
        return nullptr;
    }
    return pImage;
}

bool CRollSceneSprite::JointTexture(const std::string& strPicture, const std::string& strAdd, int nCount)
{
    if (strAdd.empty() || strPicture.empty() || nCount <= 0)
        return false;
    engine::Image* pPicture = GetTexImage(strPicture);
    engine::Image* pAdd = GetTexImage(strAdd);
    bool bJoined = false;
    if (pPicture != nullptr && pAdd != nullptr &&
        pPicture->getRenderFormat() == engine::PixelFormat::RGBA8888 &&
        pAdd->getRenderFormat() == engine::PixelFormat::RGBA8888 &&
        pPicture->getHeight() == pAdd->getHeight())
    {
        // The count comes from a hot-updatable row: the width is checked before any copy.
        const long long nWidth = static_cast<long long>(pPicture->getWidth()) +
                                 2LL * nCount * static_cast<long long>(pAdd->getWidth());
        const int nMax = engine::Texture2D::getMaxTextureSize();
        engine::Image* pJoined = nullptr;
        if (nWidth <= nMax)
        {
            // The list repeats the one pAdd pointer instead of loading copies. With a count of 2
            // the order is add, add, picture, add, add, so a picture 512 wide with sides 256 wide
            // gives 512 + 2 * 2 * 256 = 1536.
            std::vector<engine::Image*> vecParts(static_cast<size_t>(nCount), pAdd);
            vecParts.push_back(pPicture);
            vecParts.insert(vecParts.end(), static_cast<size_t>(nCount), pAdd);
            pJoined = engine::Image::joinSideBySide(vecParts, nMax);
        }
        engine::Texture2D* pTexture = pJoined != nullptr ? new engine::Texture2D() : nullptr;
        if (pTexture != nullptr &&
            pTexture->initWithData(pJoined->getData(), pJoined->getDataLen(), engine::PixelFormat::RGBA8888,
                                   pJoined->getWidth(), pJoined->getHeight(),
                                   engine::Size(static_cast<float>(pJoined->getWidth()),
                                                static_cast<float>(pJoined->getHeight()))))
        {
            engine::GL::bindTexture2D(pTexture->getName());
            engine::GL::pixelStorei(GL_UNPACK_ALIGNMENT, 1);
            engine::GL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            engine::GL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            // RollUV moves coordinates outside 0 to 1, so the texture has to repeat instead of
            // smearing its edge pixels.
            engine::GL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            engine::GL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            // The sprite owns the one reference from new. An earlier joined texture is let go only
            // once its replacement has loaded, so a failed call keeps the old one.
            if (m_pJointTexture != nullptr)
                m_pJointTexture->release();
            m_pJointTexture = pTexture;
            if (m_data.m_nKind == CSpriteData::KIND_FLOOR)
                m_uTextureHeight = static_cast<uint16_t>(std::clamp(pJoined->getHeight(), 0, 65535));
            bJoined = true;
        }
        else if (pTexture != nullptr)
        {
            pTexture->release();
        }
    }
    if (pPicture != nullptr)
        pPicture->release();
    if (pAdd != nullptr)
        pAdd->release();
    return bJoined;
}

bool CRollSceneSprite::initWithUV()
{
    InitRenderBuffer();
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return true;
}

int CRollSceneSprite::GetDrawTextureHeight() const
{
    if (m_pJointTexture != nullptr)
        return m_pJointTexture->getPixelsHigh();
    return m_pTexture != nullptr ? m_pTexture->getPixelsHigh() : 0;
}

void CRollSceneSprite::InitRenderBuffer()
{
    setGLProgram(engine::GLProgramCache::getInstance()->getGLProgram(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Read before the band is laid out, since InitFloorBand widens the floor by it on both sides.
    m_fFloorExtension = CSceneMgr::m_pInstance != nullptr ? CSceneMgr::m_pInstance->GetDownOffset() : 0.0f;
    if (m_data.m_nKind == CSpriteData::KIND_CEILING)
        InitCeilingBand(win.width, win.height, SceneFocus());
    else if (m_data.m_nKind == CSpriteData::KIND_FLOOR)
        InitFloorBand(win.width, win.height, SceneFocus());
    // Still 0 for the wall kinds, for which no band is laid out here, and when the horizon falls
    // outside the window; index and colour arrays are then not needed.
    if (m_data.m_nSize == 0)
        return;
    const int n = m_data.m_nSize;
    m_pIndices.reset(new uint16_t[static_cast<size_t>(n) * n * 6]);
    // Two triangles a cell, sharing the diagonal from lower-left to upper-right: 0, 1, 3 and 0, 2,
    // 3. The largest index is 40 * 40 * 4 - 1 = 6399, which fits 16 bits; a much larger GRID would
    // not.
    for (int c = 0; c < n * n; ++c)
    {
        const uint16_t nBase = static_cast<uint16_t>(c * 4);
        uint16_t* pCell = m_pIndices.get() + c * 6;
        pCell[0] = nBase;
        pCell[1] = static_cast<uint16_t>(nBase + 1);
        pCell[2] = static_cast<uint16_t>(nBase + 3);
        pCell[3] = nBase;
        pCell[4] = static_cast<uint16_t>(nBase + 2);
        pCell[5] = static_cast<uint16_t>(nBase + 3);
    }
    // Four vertices of four colour bytes make 16 bytes a cell. All are 255, so the vertex colour
    // leaves the picture untinted.
    const size_t nColorBytes = static_cast<size_t>(n) * n * 16;
    m_pColors.reset(new uint8_t[nColorBytes]);
    std::fill(m_pColors.get(), m_pColors.get() + nColorBytes, static_cast<uint8_t>(255));
}

// Writes one trapezoid: fLeft0, fCell0 and fY0 give the left end, cell width and height of the
// row's lower edge, fLeft1, fCell1 and fY1 those of its upper edge. Both arrays take 8 floats a
// cell, and RollUV relies on the same order.
void CRollSceneSprite::SetCell(int nRow, int nCol, float fLeft0, float fCell0, float fY0, float fLeft1,
                               float fCell1, float fY1)
{
    const int n = m_data.m_nSize;
    float* pPos = m_pVertices.get() + (nRow * n + nCol) * 8;
    float* pTex = m_pTexCoords.get() + (nRow * n + nCol) * 8;
    const float fU0 = static_cast<float>(nCol) / n;
    const float fU1 = static_cast<float>(nCol + 1) / n;
    // Each row shows an equal 1/n of the picture however thin it is, which gives the
    // foreshortening. With n = 40, row 0 covers v from 1 down to 0.975.
    const float fVLow = static_cast<float>(n - nRow) / n;
    const float fVUp = static_cast<float>(n - nRow - 1) / n;
    const float aPos[8] = {fLeft0 + nCol * fCell0,       fY0, fLeft1 + nCol * fCell1,       fY1,
                           fLeft0 + (nCol + 1) * fCell0, fY0, fLeft1 + (nCol + 1) * fCell1, fY1};
    const float aTex[8] = {fU0, fVLow, fU0, fVUp, fU1, fVLow, fU1, fVUp};
    std::copy(aPos, aPos + 8, pPos);
    std::copy(aTex, aTex + 8, pTex);
}

// Stacks the rows upwards from fStartY, each starting where the last one ended, and asks widthAt
// for the width at both edges, so neighbouring rows meet without gaps. Setting m_nSize here is
// what marks the band as built.
void CRollSceneSprite::FillBand(float fWinWidth, float fWinHeight, float fBandWidth, float fBand,
                                float fStartY, bool bNearestFirst, const std::function<float(float)>& widthAt)
{
    const int n = GRID;
    m_data.m_nSize = n;
    m_data.m_fWidth = fBandWidth;
    m_data.m_fHeight = fWinHeight;
    m_pVertices.reset(new float[MAX_VERTICES * 2]);
    m_pTexCoords.reset(new float[MAX_VERTICES * 2]);
    // Row heights m + k r, k = 0 .. n - 1, sum to the band's height.
    const float fMin = fBand / n / MIN_ROW_SHARE;
    // For a band 400 high and n = 40, fMin is 400 / 40 / 10 = 1 and fGrowth is (400 - 40) / 780,
    // about 0.46. Rows then run from 1 to 19 high and add up to 400.
    const float fGrowth = (fBand - n * fMin) / (n * (n - 1) / 2 > 0 ? n * (n - 1) / 2 : 1);
    float fY0 = fStartY;
    for (int i = 0; i < n; ++i)
    {
        const float fY1 = fY0 + fMin + (bNearestFirst ? n - i - 1 : i) * fGrowth;
        const float fW0 = widthAt(fY0);
        const float fW1 = widthAt(fY1);
        for (int j = 0; j < n; ++j)
            SetCell(i, j, (fWinWidth - fW0) / 2.0f, fW0 / n, fY0, (fWinWidth - fW1) / 2.0f, fW1 / n, fY1);
        fY0 = fY1;
    }
}

// The width shrinks linearly from fWidth at the bottom to 0 at the horizon. With a horizon of 360,
// a width of 960 and a band of 240, the far edge is 960 * 120 / 360 = 320 wide.
void CRollSceneSprite::InitFloorBand(float fWinWidth, float fWinHeight, float fFocus)
{
    const float fHorizon = fWinHeight / 2.0f + fFocus;
    // The band's width divides by the horizon height.
    if (fHorizon <= 0.0f)
        return;
    const float fBand =
        m_uTextureHeight > 0 ? std::min(static_cast<float>(m_uTextureHeight), fHorizon) : fHorizon;
    const float fWidth = fWinWidth + 2.0f * m_fFloorExtension;
    // From the screen's bottom up, the nearest row the tallest.
    FillBand(fWinWidth, fWinHeight, fWidth, fBand, 0.0f, true,
             [fWidth, fHorizon](float y) { return fWidth * (fHorizon - y) / fHorizon; });
}

// Mirrors the floor, with fHorizon measured down from the top. The extension solves width * (1 -
// band / horizon) = the floor's far width: for a horizon of 280, a band of 140 and a far width of
// 600 the top must be 1200 wide, so a window of 960 gets 120 on each side.
void CRollSceneSprite::InitCeilingBand(float fWinWidth, float fWinHeight, float fFocus)
{
    const float fHorizon = fWinHeight / 2.0f - fFocus;
    if (fHorizon <= 0.0f)
        return;
    const int nTexHeight = GetDrawTextureHeight();
    const float fBand = nTexHeight > 0 ? std::min(static_cast<float>(nTexHeight), fHorizon) : fHorizon;
    // A value of 0 keeps the ceiling as wide as the window. So does a band reaching the horizon,
    // where the division below would be by zero.
    const float fFloorFar =
        CSceneMgr::m_pInstance != nullptr ? CSceneMgr::m_pInstance->GetDownMinWidth() : 0.0f;
    // The far edge is made as wide as the floor's.
    m_fCeilingExtension = fHorizon == fBand || fFloorFar == 0.0f
                              ? 0.0f
                              : ((fHorizon / (fHorizon - fBand)) * fFloorFar - fWinWidth) * 0.5f;
    const float fWidth = fWinWidth + 2.0f * m_fCeilingExtension;
    // From the far edge up to the screen's top, the topmost row the tallest.
    FillBand(fWinWidth, fWinHeight, fWidth, fBand, fWinHeight - fBand, false,
             [fWidth, fHorizon, fWinHeight](float y)
             { return fWidth * (1.0f - (fWinHeight - y) / fHorizon); });
}

// Repeats the band and width arithmetic of InitFloorBand, so the two must change together. Window
// size and focus are read anew, while m_fWidth is the one stored when the grid was built.
float CRollSceneSprite::GetDownMinWidth() const
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float fHorizon = win.height / 2.0f + SceneFocus();
    if (fHorizon <= 0.0f)
        return 0.0f;
    const float fBand =
        m_uTextureHeight > 0 ? std::min(static_cast<float>(m_uTextureHeight), fHorizon) : fHorizon;
    return m_data.m_fWidth * (fHorizon - fBand) / fHorizon;
}

void CRollSceneSprite::RollUV(int nKind, int nSize, float fUnused)
{
    (void)fUnused;
    // The loops write 8 floats for each of nSize * nSize cells, so the size must match the grid
    // that was allocated.
    if (nSize <= 0 || nSize != m_data.m_nSize || m_pTexCoords == nullptr)
        return;
    const int n = nSize;
    const float d = 1.0f / n;
    const float fSpeed = CSceneMgr::m_pInstance != nullptr ? CSceneMgr::m_pInstance->GetSpeed() : 1.0f;
    const float k = fSpeed * ROLL_STEP;
    // Coordinates are computed afresh from the cell numbers and this offset, so rounding errors do
    // not pile up in the array. Walls shift u, floor and ceiling shift v.
    const float o = m_fOffset;
    const bool bShiftU = nKind == CSpriteData::KIND_LEFT_WALL || nKind == CSpriteData::KIND_RIGHT_WALL;
    float* pTex = m_pTexCoords.get();
    for (int i = 0; i < n; ++i)
    {
        const float fVLow = d * (n - i);
        const float fVUp = d * (n - i - 1);
        for (int j = 0; j < n; ++j, pTex += 8)
        {
            const float fU0 = d * j;
            const float fU1 = d * (j + 1);
            if (bShiftU)
            {
                const float aTex[8] = {fU0 - o, fVLow, fU0 - o, fVUp, fU1 - o, fVLow, fU1 - o, fVUp};
                std::copy(aTex, aTex + 8, pTex);
            }
            else
            {
                const float aTex[8] = {fU0, fVLow - o, fU0, fVUp - o, fU1, fVLow - o, fU1, fVUp - o};
                std::copy(aTex, aTex + 8, pTex);
            }
        }
    }
    // With repeat wrapping both jumps are invisible.
    if (nKind == CSpriteData::KIND_CEILING || nKind == CSpriteData::KIND_LEFT_WALL)
    {
        // Ceiling and floor roll in opposite directions, so that both flow from the horizon to the
        // viewer. At speed 1 this offset runs from 1 to 0 in about 1000 steps; the other branch
        // runs from -1 to 1 in about 2000.
        m_fOffset -= k;
        if (m_fOffset < 0.0f)
            m_fOffset = 1.0f;
    }
    else
    {
        m_fOffset += k;
        if (m_fOffset > 1.0f)
            m_fOffset = -1.0f;
    }
}

// Replaces the base sprite's drawing, so the flat picture is not drawn as well. The renderer gets
// the address of a member command that captures this, so the sprite must outlive the command's
// execution.
void CRollSceneSprite::draw(engine::Renderer* pRenderer, const engine::AffineTransform& transform,
                            uint32_t nFlags)
{
    if (m_data.m_nSize <= 0 || pRenderer == nullptr)
        return;
    m_bandCommand.init(m_fGlobalZOrder, transform, nFlags);
    m_bandCommand.func = [this]() { DrawBand(); };
    pRenderer->addCommand(&m_bandCommand);
}

void CRollSceneSprite::DrawBand()
{
    // The roll advances once per executed draw, not by elapsed time, so its pace follows the frame
    // rate. Without a scene manager it rolls at speed 1.
    if (CSceneMgr::m_pInstance == nullptr || CSceneMgr::m_pInstance->GetSceneState())
        RollUV(m_data.m_nKind, m_data.m_nSize, 0.0f);
    if (m_pProgramState != nullptr)
        m_pProgramState->apply(m_bandCommand.getTransform());
    engine::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    engine::GL::bindTexture2D(m_pJointTexture != nullptr
                                  ? m_pJointTexture->getName()
                                  : (m_pTexture != nullptr ? m_pTexture->getName() : 0));
    engine::GL::enableVertexAttribs(engine::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    engine::GL::vertexAttribPointer(engine::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, false, 0, m_pVertices.get());
    engine::GL::vertexAttribPointer(engine::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, true, 0,
                                    m_pColors.get());
    engine::GL::vertexAttribPointer(engine::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, false, 0,
                                    m_pTexCoords.get());
    // The two triangles of a cell wind in opposite directions, so culling would drop half of each
    // quad.
    engine::GL::disable(GL_CULL_FACE);
    // Acts on the texture bound above, so it must follow the bind. A plain picture gets its repeat
    // wrapping here.
    engine::GL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    engine::GL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    const int n = m_data.m_nSize;
    engine::GL::drawElements(GL_TRIANGLES, 6 * n * n, GL_UNSIGNED_SHORT, m_pIndices.get());
    engine::Renderer::getInstance()->addDrawnBatches(1);
    const engine::GLenum eError = engine::GL::getError();
    if (eError != GL_NO_ERROR)
    {
        if (Log* pLog = Log::Current())
            pLog->WriteErrorLog("OpenGL error 0x%04X in %s %s %d\n", eError, __FILE__, __FUNCTION__,
                                __LINE__);
    }
}

void CRollSceneSprite::releasePoly()
{
    // Without its arrays the band draws nothing.
    m_data.m_nSize = 0;
    m_pVertices.reset();
    m_pTexCoords.reset();
    m_pColors.reset();
    m_pIndices.reset();
}
