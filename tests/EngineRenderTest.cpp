/*
 * Checks rendering results in three forms: the draw records the renderer keeps, the pixels of a
 * scene saved as PNG, and a text printout of the node tree. GridSprite queues a custom command
 * with its own GL calls, so its record can be told apart from that of a plain sprite. The tests
 * put their nodes under m_pScene, have the scene rendered, visited or described, and compare the
 * outcome.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/WidgetFixture.h"

#include "engine/Button.h"
#include "engine/GL.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/SceneTreePrinter.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using namespace engine;

namespace
{

// A sprite that draws its own grid of n x n cells, four vertices and six indices each,
// the way a hand-drawn background band does.
class GridSprite : public Sprite
{
public:
    // Returns null when the picture cannot be loaded, so callers must check the result.
    static GridSprite* create(const std::string& strFile, int nCells)
    {
        GridSprite* pSprite = new GridSprite();
        if (!pSprite->initWithFile(strFile))
        {
            // The object is not in the pool yet, so this drops its only reference and destroys it.
            pSprite->release();
            return nullptr;
        }
        pSprite->m_nCells = nCells;
        pSprite->autorelease();
        return pSprite;
    }

    // Issues no GL calls itself; it fills the command and queues it. The renderer gets the address
    // of a member and the callback captures this, so the sprite must still be alive when the
    // command runs.
    void draw(Renderer* pRenderer, const AffineTransform& transform, uint32_t nFlags) override
    {
        m_command.init(1.0f, transform, nFlags);
        m_command.func = [this]()
        {
            std::vector<uint16_t> vecIndices;
            for (int i = 0; i < m_nCells * m_nCells; ++i)
            {
                // Indices are 16 bits wide, so the last one, 4 * n * n - 1, must not pass 65535:
                // up to 128 cells a side fit. With 40 the last is 6399.
                uint16_t n = static_cast<uint16_t>(i * 4);
                for (uint16_t k :
                     {uint16_t(0), uint16_t(1), uint16_t(3), uint16_t(0), uint16_t(2), uint16_t(3)})
                {
                    vecIndices.push_back(static_cast<uint16_t>(n + k));
                }
            }
            getGLProgramState()->apply(m_command.getTransform());
            GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Must come before the wrap settings below, which apply to whichever texture is bound.
            GL::bindTexture2D(getTexture()->getName());
            GL::enableVertexAttribs(VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
            // Triangles 0-1-3 and 0-2-3 share the edge 0-3 with their third corners on opposite
            // sides, so they wind in opposite directions and culling would drop half of each cell.
            GL::disable(GL_CULL_FACE);
            GL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            GL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            GL::drawElements(GL_TRIANGLES, static_cast<GLsizei>(vecIndices.size()), GL_UNSIGNED_SHORT,
                             vecIndices.data());
        };
        pRenderer->addCommand(&m_command);
    }

private:
    int m_nCells = 0;
    CustomCommand m_command;
};

} // namespace

class RenderTest : public WidgetFixture
{
};

TEST_F(RenderTest, DrawRecordsShowTextureWrapProgramUniformAndCounts)
{
    // The background picture with the darkening program, and a grid band drawn above it.
    Sprite* pBackground = Sprite::create("UI/ui_image_kv/bg.png");
    ASSERT_NE(pBackground, nullptr);
    // Set before the uniforms, so that the values go to the state of this program.
    pBackground->setGLProgram(GLProgramCache::getInstance()->getGLProgram(
        GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP_DARKEN));
    pBackground->getGLProgramState()->setUniformFloat("fFac", 0.25f);
    // A name the program does not declare is dropped without an error: the record below lists fFac
    // alone.
    pBackground->getGLProgramState()->setUniformFloat("undeclared", 1.0f);
    GridSprite* pBand = GridSprite::create("UI/ui_image_kv/bar.png", 40);
    ASSERT_NE(pBand, nullptr);
    Sprite* pHidden = Sprite::create("UI/ui_image_kv/icon.png");
    pHidden->setVisible(false);
    // The band is added first but has the higher z, so the background is still drawn first and
    // becomes record 0.
    m_pScene->addChild(pBand, 0);
    m_pScene->addChild(pBackground, -1);
    m_pScene->addChild(pHidden, 5);

    Renderer::getInstance()->render(m_pScene);
    // This and the two records taken from it are references into the renderer's list, which the
    // next render refills; the last check therefore fetches the list again.
    const std::vector<DrawRecord>& vecRecords = Renderer::getInstance()->getDrawRecords();
    ASSERT_EQ(vecRecords.size(), 2u); // the hidden sprite draws nothing
    const DrawRecord& background = vecRecords[0];
    EXPECT_EQ(background.texturePath, m_res.sub("UI/ui_image_kv/bg.png"));
    EXPECT_EQ(background.programName, "ShaderPositionTextureColor_noMVP_Darken");
    EXPECT_EQ(background.floatUniforms, (std::map<std::string, float>{{"fFac", 0.25f}}));
    // GL_REPEAT was set on the band's texture, so the background's own texture keeps its clamping.
    EXPECT_EQ(background.wrapS, static_cast<GLenum>(GL_CLAMP_TO_EDGE));
    EXPECT_EQ(background.vertexCount, 4u);
    EXPECT_EQ(background.indexCount, 6u);

    const DrawRecord& band = vecRecords[1];
    EXPECT_EQ(band.textureName, pBand->getTexture()->getName());
    EXPECT_EQ(band.wrapS, static_cast<GLenum>(GL_REPEAT));
    EXPECT_EQ(band.wrapT, static_cast<GLenum>(GL_REPEAT));
    EXPECT_EQ(band.programName, "ShaderPositionTextureColor_noMVP");
    EXPECT_TRUE(band.floatUniforms.empty());
    EXPECT_FALSE(band.cullFace);
    EXPECT_EQ(band.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // 40 * 40 is 1600 cells; four vertices each make 6400 and six indices each make 9600.
    EXPECT_EQ(band.vertexCount, 6400u);
    EXPECT_EQ(band.indexCount, 9600u);

    // The shade fades: a new value shows in the next frame's record.
    pBackground->getGLProgramState()->setUniformFloat("fFac", 0.5f);
    Renderer::getInstance()->setRenderEveryFrame(true);
    frames(1);
    EXPECT_FLOAT_EQ(Renderer::getInstance()->getDrawRecords()[0].floatUniforms.at("fFac"), 0.5f);
}

TEST_F(RenderTest, RunningSceneSavedAsPngShowsVisibleNodesWhereTheyAre)
{
    Sprite* pSprite = Sprite::create("UI/ui_image_kv/icon.png"); // 48 x 48
    pSprite->setColor(Color3B(255, 0, 0));
    pSprite->setAnchorPoint(Vec2::ZERO);
    pSprite->setPosition(Vec2(100, 200));
    m_pScene->addChild(pSprite);
    Sprite* pHidden = Sprite::create("UI/ui_image_kv/icon.png");
    pHidden->setAnchorPoint(Vec2::ZERO);
    pHidden->setPosition(Vec2(400, 400));
    pHidden->setVisible(false);
    m_pScene->addChild(pHidden);

    // The relative name ends up under the fixture's m_data folder, where the next step reads it
    // back.
    ASSERT_TRUE(RenderTexture::saveRunningSceneToFile("shots/scene.png"));
    Image* pSaved = Image::create();
    ASSERT_TRUE(pSaved->initWithImageFile(m_data.sub("shots/scene.png")));
    EXPECT_EQ(pSaved->getWidth(), 640);
    EXPECT_EQ(pSaved->getHeight(), 960);

    RenderTexture* pTexture = RenderTexture::create(640, 960);
    // Opaque black, so untouched pixels read (0, 0, 0, 255) and can match the saved picture byte
    // for byte.
    pTexture->beginWithClear(0, 0, 0, 1);
    pTexture->visit(m_pScene);
    // Scene y runs upwards while pixel rows count from the top, so y = 210 is row 960 - 1 - 210 =
    // 749.
    auto at = [&](float fX, float fY)
    { return pTexture->getPixel(static_cast<int>(fX), static_cast<int>(960 - 1 - fY)); };
    // The visible icon covers x 100 to 148 and y 200 to 248: the first point is inside it, the
    // second left of it, and the third where the hidden icon would be.
    EXPECT_EQ(at(110, 210), Color4B(255, 0, 0, 255));
    EXPECT_EQ(at(90, 210), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(410, 410), Color4B(0, 0, 0, 255));
    const unsigned char* pSavedPixels = pSaved->getData();
    ASSERT_NE(pSavedPixels, nullptr);
    // The length comes from the texture alone, so the saved image must have the same size and
    // bytes per pixel for the read to stay in bounds.
    EXPECT_TRUE(std::equal(pTexture->getPixels().begin(), pTexture->getPixels().end(), pSavedPixels));
}

TEST_F(RenderTest, SceneTreePrintoutListsKindTagNamePositionSizeAndVisibility)
{
    Layout* pPanel = Layout::create();
    pPanel->setContentSize(Size(200, 100));
    pPanel->setTag(4);
    pPanel->setName("Panel_main");
    m_pScene->addChild(pPanel);
    // Created without pictures, hence the size (0x0) in the printout.
    Button* pButton = Button::create();
    pButton->setTag(12);
    pButton->setPosition(Vec2(10.5f, 20));
    pButton->setVisible(false);
    pPanel->addChild(pButton);
    Sprite* pSprite = Sprite::create("UI/ui_image_kv/icon.png");
    m_pScene->addChild(pSprite);

    // Each level indents by two spaces and children directly follow their parent. Unlike drawing,
    // the printout includes hidden nodes. An unset tag prints as -1, an unset name as empty
    // quotes, and whole coordinates without decimals.
    EXPECT_EQ(SceneTreePrinter::describeRunningScene(),
              "Scene tag=-1 name=\"\" pos=(0,0) size=(640x960) visible\n"
              "  Layout tag=4 name=\"Panel_main\" pos=(0,0) size=(200x100) visible\n"
              "    Button tag=12 name=\"\" pos=(10.5,20) size=(0x0) hidden\n"
              "  Sprite tag=-1 name=\"\" pos=(0,0) size=(48x48) visible\n");
}
