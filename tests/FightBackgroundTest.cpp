// The fight background: its rolling bands (pure, and as the renderer records their draws),
// the picture's views and shade, the quake and the article tier.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ArmatureData.h"
#include "engine/ArmatureDataManager.h"
#include "engine/GLProgram.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Widget.h"

#include "PolySprite/RollSceneSprite.h"
#include "Support/Utility.h"
#include "UI/framework/EventMgr.h"
#include "battle/SceneMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/ActionData.h"
#include "tables/ArticleData.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/FubenBase.h"
#include "tables/SceneShow.h"
#include "tables/TableAction.h"
#include "tables/TableArticleData.h"
#include "tables/TableConfig.h"
#include "tables/TableSceneShow.h"

#include "support/EffectFixture.h"
#include "support/TableRecords.h"

namespace
{

using testsupport::AddTableRecord;

// The default scene id for Scene() and Build(). The tests add their article rows under the same
// id, because the scene takes its articles from there. Tests that build several scenes pass ids of
// their own.
const int SCENE = 5;
// W and H match the design size that SetUp() writes into the configuration. The expected positions
// below are worked out from them, so change both places together.
const float W = 640.0f;
const float H = 960.0f;
// Cells along each side of a band's grid. A full band has N * N cells with four vertices and six
// indices each.
const int N = CRollSceneSprite::GRID;

// Vertex v (0 lower-left, 1 upper-left, 2 lower-right, 3 upper-right) of cell (row, col).
struct SVertex
{
    float x, y, u, v;
};

// Cells lie row by row, four vertices to a cell and two floats to a vertex. Vertex 2 of cell (0,
// 1) therefore starts at (1 * 4 + 2) * 2 = 12. The index is not checked, so the sprite must have a
// full grid: a band whose m_nSize is 0 must not be passed in.
SVertex Vertex(const CRollSceneSprite* pSprite, int nRow, int nCol, int nVertex)
{
    const int nAt = ((nRow * N + nCol) * 4 + nVertex) * 2;
    return {pSprite->GetVertices()[nAt], pSprite->GetVertices()[nAt + 1], pSprite->GetTexCoords()[nAt],
            pSprite->GetTexCoords()[nAt + 1]};
}

// Builds scenes from rows and pictures made on the spot, then reads the result back from the scene
// manager, the sprites and the renderer's draw records. A test first adds its rows, then calls
// Build(), and then either renders or advances time. The scene manager, the tier counter and the
// texture limit are global, so SetUp() and TearDown() put them back around each test.
class FightBackgroundTest : public testsupport::EffectFixture
{
protected:
    void SetUp() override
    {
        // The base goes up first here and comes down last in TearDown(), so whatever this fixture
        // adds lives within the base's lifetime.
        EffectFixture::SetUp();
        CSceneMgr::m_pInstance = new CSceneMgr();
        // The counter is global and article tests change it. The first article shown is expected
        // to get exactly TIER_START, which needs this reset.
        g_nTier = CSceneMgr::TIER_START;
        // The expected times and shades rest on these values: an animated view change takes 0.5 s
        // and the full shade is 0.4.
        Config(EConfig_HeroMoveTime, "0.5");
        Config(EConfig_SceneDarkFactor, "0.4");
        Config(EConfig_DesignWidth, "640");
        Config(EConfig_DesignHeight, "960");
        // The sizes are picked for the cases below. With a horizon at 540, floor.png (128 high)
        // fits under it and tall.png (700) does not. floor_add.png shares the floor's height, so
        // the two can be joined, while short_add.png does not.
        Png("floor.png", 256, 128);
        Png("floor_add.png", 64, 128);
        Png("tall.png", 256, 700);
        Png("short_add.png", 64, 100);
        Png("sky.png", 32, 32);
    }
    void TearDown() override
    {
        CSceneMgr::DestroyInstance();
        // Runs after every test although just one of them creates a player.
        CPlayer::DestroyInstance();
        // The limit is static. Should an assertion end the join test early, a limit of 511 would
        // otherwise stay in force for the tests that follow.
        engine::Texture2D::setMaxTextureSize(4096);
        EffectFixture::TearDown();
    }

    static void Config(EConfigType eId, const std::string& strValue)
    {
        // A test may set an id again that SetUp() has already set. The later value is the one
        // expected to count, as the test with the two-second move relies on.
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, eId)->SetInfo(strValue);
    }
    // An RGBA8888 picture of the size, or an RGB888 one.
    void Png(const std::string& strName, int nWidth, int nHeight, bool bRgb = false)
    {
        // The cast comes first so that the whole product is computed in size_t. Each byte is 200,
        // alpha included, so the picture is partly transparent.
        std::vector<unsigned char> vecPixels(static_cast<size_t>(nWidth) * nHeight * 4, 200);
        std::vector<unsigned char> vecPng = engine::Image::encodePng(vecPixels.data(), nWidth, nHeight);
        // In a PNG, 8 signature bytes, 8 bytes of chunk length and type, 8 bytes of width and
        // height and one of bit depth come before the colour type, which puts it at offset 25.
        // Neither the checksum nor the pixel data is adjusted, so such a picture serves only where
        // it is refused before decoding.
        if (bRgb)
            vecPng[25] = 2; // the header's colour type: only the header is read before the join refuses it
        // Built from the iterator range because PNG data contains zero bytes, at which a C string
        // would end.
        WriteResource(strName, std::string(vecPng.begin(), vecPng.end()));
    }

    // A scene row: speed, focus, quake and its layers.
    CSceneShow* Scene(float fFocus, const std::vector<StructRollSpriteInfo>& vecLayers, bool bQuake = false,
                      int nId = SCENE)
    {
        CSceneShow* pRow = AddTableRecord<CSceneShow>(TABLE_SCENE_SHOW, nId);
        SSceneData data;
        data.fFocus = fFocus;
        data.bQuake = bQuake;
        pRow->SetSceneDataInfo(data);
        for (const StructRollSpriteInfo& layer : vecLayers)
            pRow->SetRollSpriteInfo(layer);
        return pRow;
    }
    static StructRollSpriteInfo Layer(int nType, const std::string& strPicture,
                                      const std::string& strAdd = "", int nCount = 0, float fX = 0.0f)
    {
        // Fields without a parameter keep the struct's defaults. Callers set the rest on the
        // returned copy, as Picture() does with the places and Articles() with bUpLayer.
        StructRollSpriteInfo layer;
        layer.nType = nType;
        layer.strPicture = strPicture;
        layer.strPicture2 = strAdd;
        layer.nCount = nCount;
        layer.fX = fX;
        return layer;
    }
    // A picture row: place n (1..5) at (10n, 100n), scale n at 1 + n / 10.
    static StructRollSpriteInfo Picture()
    {
        StructRollSpriteInfo layer = Layer(StructRollSpriteInfo::TYPE_FIRST_BACKGROUND, "sky.png");
        // The places are separately named fields, so a table of pointers lets the loop fill them.
        // The pointers aim at the local layer and serve only until it is returned.
        float* apCoords[5][2] = {{&layer.fX, &layer.fY},
                                 {&layer.fX2, &layer.fY2},
                                 {&layer.fX3, &layer.fY3},
                                 {&layer.fX4, &layer.fY4},
                                 {&layer.fX5, &layer.fY5}};
        // Place numbers count from 1 and the arrays from 0. Each place gets its own values, for
        // example (30, 300) at zoom 1.3 for place 3, so a test can tell which place was read.
        for (int n = 1; n <= 5; ++n)
        {
            *apCoords[n - 1][0] = 10.0f * n;
            *apCoords[n - 1][1] = 100.0f * n;
            layer.fScale[n - 1] = 1.0f + n / 10.0f;
        }
        return layer;
    }

    // Action 101 on the repository's quake armature (half a second).
    static void AddQuakeAction()
    {
        // Tests of a full quake must call this before PlayCurSceneShake(). Without this row the
        // shake ends at once and returns false.
        CActionData* pQuake = AddTableRecord<CActionData>(TABLE_ACTION, CSceneMgr::QUAKE_ACTION);
        pQuake->SetBoneFile("Effect/scene/quake.ExportJson");
        pQuake->SetBoneName("bg");
        pQuake->SetAttack("shake");
    }
    CSceneMgr* Mgr() const { return CSceneMgr::m_pInstance; }
    // Returns false when the scene has no row, so tests wrap it in ASSERT_TRUE before they touch
    // the sprites.
    bool Build(int nId = SCENE) { return Mgr()->CreateScene(m_pParent, nId); }

    // Renders the scene once; the draws of the roll bands.
    std::vector<engine::DrawRecord> DrawBands()
    {
        // Each call draws one frame and so also scrolls the bands of a running scene by one step.
        // Call it exactly as often as frames are meant to pass.
        engine::Renderer::getInstance()->render(m_pScene);
        std::vector<engine::DrawRecord> vecBands;
        for (const engine::DrawRecord& record : engine::Renderer::getInstance()->getDrawRecords())
        {
            // Bands are told from other draws by their index count: two triangles, so six indices,
            // for each of the N * N cells. The records are copied, so they stay valid after the
            // next render.
            if (record.indexCount == static_cast<unsigned>(6 * N * N))
                vecBands.push_back(record);
        }
        return vecBands;
    }
    // Renders a frame and finds the picture's draw by its texture name, or returns null if nothing
    // drew that texture. The first match wins, so no other sprite in the scene should share the
    // texture. The result points into the renderer's own list, so fetch it again after each frame.
    // The scene must have a picture.
    const engine::DrawRecord* PictureDraw()
    {
        engine::Renderer::getInstance()->render(m_pScene);
        engine::Texture2D* pTexture = Mgr()->GetBackgroundSprite()->getTexture();
        for (const engine::DrawRecord& record : engine::Renderer::getInstance()->getDrawRecords())
        {
            if (record.textureName == pTexture->getName())
                return &record;
        }
        return nullptr;
    }
};

// Runs one picture taller than the horizon and one shorter. tall.png has 700 rows and is cut to
// 540, where the band has narrowed to nothing. floor.png keeps its 128 rows and still has some
// width at its far edge.
TEST_F(FightBackgroundTest, TheFloorBandIsCutToTheHorizonAndItsRowsFillItsHeight)
{
    struct SCase
    {
        int nScene;
        const char* szPicture;
        float fBand; // expected height
    };
    // The horizon lies at H / 2 + focus = 540.
    for (const SCase& c : {SCase{11, "tall.png", 540.0f}, SCase{12, "floor.png", 128.0f}})
    {
        // The layer's fX of 32 widens the floor on both sides, which gives 640 + 2 * 32 = 704.
        Scene(60.0f, {Layer(StructRollSpriteInfo::TYPE_FLOOR, c.szPicture, "", 0, 32.0f)}, false, c.nScene);
        ASSERT_TRUE(Build(c.nScene)) << c.szPicture;
        const CRollSceneSprite* pFloor = Mgr()->GetFloorSprite();
        ASSERT_NE(nullptr, pFloor) << c.szPicture;
        ASSERT_EQ(N, pFloor->GetSpriteData().m_nSize);
        const float fWidth = W + 2.0f * 32.0f;
        EXPECT_FLOAT_EQ(fWidth, pFloor->GetSpriteData().m_fWidth);

        // Starts far above any row height, so row 0 passes the comparison.
        float fPrevious = 1e9f;
        for (int i = 0; i < N; ++i)
        {
            const float fRow = Vertex(pFloor, i, 0, 1).y - Vertex(pFloor, i, 0, 0).y;
            EXPECT_LT(fRow, fPrevious) << "the nearest row is the tallest, row " << i;
            fPrevious = fRow;
            if (i + 1 < N)
            {
                // A row's top edge must be the next row's bottom edge, or gaps would show between
                // the rows.
                EXPECT_FLOAT_EQ(Vertex(pFloor, i, 0, 1).y, Vertex(pFloor, i + 1, 0, 0).y);
            }
        }
        EXPECT_FLOAT_EQ(0.0f, Vertex(pFloor, 0, 0, 0).y);
        EXPECT_NEAR(c.fBand, Vertex(pFloor, N - 1, 0, 1).y, 1e-3f) << c.szPicture;
        // The band narrows towards the vanishing point, centred on the window.
        EXPECT_FLOAT_EQ((W - fWidth) / 2.0f, Vertex(pFloor, 0, 0, 0).x);
        EXPECT_FLOAT_EQ((W + fWidth) / 2.0f, Vertex(pFloor, 0, N - 1, 2).x);
        // The width shrinks in proportion to the distance left to the horizon. For floor.png that
        // is 704 * (540 - 128) / 540, about 537.1; for tall.png it is 0.
        const float fFar = fWidth * (540.0f - c.fBand) / 540.0f;
        EXPECT_NEAR((W - fFar) / 2.0f, Vertex(pFloor, N - 1, 0, 1).x, 1e-2f);
        EXPECT_NEAR(fFar, pFloor->GetDownMinWidth(), 1e-2f);
        EXPECT_NEAR(fFar, Mgr()->GetDownMinWidth(), 1e-2f);
        // The picture's bottom at the screen's bottom, its top at the band's far edge.
        const SVertex near = Vertex(pFloor, 0, 0, 0);
        const SVertex far = Vertex(pFloor, N - 1, N - 1, 3);
        EXPECT_FLOAT_EQ(0.0f, near.u);
        EXPECT_FLOAT_EQ(1.0f, near.v);
        EXPECT_FLOAT_EQ(1.0f, far.u);
        EXPECT_FLOAT_EQ(0.0f, far.v);
        // Two triangles a cell over its own four vertices.
        const uint16_t* pLast = pFloor->GetIndices() + (N * N - 1) * 6;
        // The last cell shows that indices advance by six and vertices by four for each cell. Both
        // triangles share the diagonal from vertex 0 to vertex 3 and wind in opposite directions,
        // so the band must be drawn without face culling.
        const uint16_t nBase = static_cast<uint16_t>((N * N - 1) * 4);
        EXPECT_EQ(std::vector<uint16_t>({nBase, uint16_t(nBase + 1), uint16_t(nBase + 3), nBase,
                                         uint16_t(nBase + 2), uint16_t(nBase + 3)}),
                  std::vector<uint16_t>(pLast, pLast + 6));
    }
}

// A join puts the add picture nCount times on each side of the floor picture. If it cannot be
// made, create() still returns a band that uses the plain picture, with the same height and a full
// grid.
TEST_F(FightBackgroundTest, JoinsWidenThePictureOrFallBackToThePlainOne)
{
    struct SCase
    {
        const char* szWhat;
        const char* szAdd;
        int nCount;
        bool bRgbAdd;
        int nMaxTexture;
        bool bJoined;
    };
    // Same size as floor_add.png, so the format alone can be the reason for the refusal.
    Png("rgb_add.png", 64, 128, true);
    // Each refused case differs from the first in one respect. The joined width is 256 + 2 * 2 *
    // 64 = 512, so a limit of 511 is too small by one. In the overflow case a wrapped sum would
    // come out as 256 and slip under the limit, so the width has to be computed in a wider type.
    const SCase aCases[] = {
        {"joined", "floor_add.png", 2, false, 4096, true},
        {"another height", "short_add.png", 2, false, 4096, false},
        {"another format", "rgb_add.png", 2, false, 4096, false},
        {"too wide", "floor_add.png", 2, false, 511, false},
        // 256 + 2 * 2^30 * 64 wraps in 32 bits.
        {"a count that overflows 32 bits", "floor_add.png", 1 << 30, false, 4096, false},
        {"missing add picture", "none.png", 2, false, 4096, false},
        {"count 0", "floor_add.png", 0, false, 4096, false},
    };
    for (const SCase& c : aCases)
    {
        // Set before create(), because the width is checked while the sprite is being made.
        engine::Texture2D::setMaxTextureSize(c.nMaxTexture);
        CRollSceneSprite* pFloor =
            CRollSceneSprite::create("floor.png", CSpriteData::KIND_FLOOR, c.szAdd, c.nCount);
        ASSERT_NE(nullptr, pFloor) << c.szWhat;
        // A band has either a joined texture or the plain one: the joined case has a texture name
        // and no sprite texture, the fallback the reverse.
        EXPECT_EQ(c.bJoined, pFloor->GetJointTextureName() != 0) << c.szWhat;
        EXPECT_EQ(c.bJoined, pFloor->getTexture() == nullptr) << c.szWhat;
        EXPECT_EQ(128, pFloor->GetTextureHeight()) << c.szWhat;
        EXPECT_EQ(N, pFloor->GetSpriteData().m_nSize) << c.szWhat;
        if (c.bJoined)
        {
            // The sprite gives out just the GL name, so the texture object has to be looked up by
            // it.
            engine::Texture2D* pJoined = engine::Texture2D::findByName(pFloor->GetJointTextureName());
            ASSERT_NE(nullptr, pJoined);
            EXPECT_EQ(256 + 2 * 2 * 64, pJoined->getPixelsWide());
            // Scrolling moves the texture coordinates beyond 0..1 (v reaches 2.0 in the scrolling
            // test), so the texture has to repeat.
            EXPECT_EQ(GL_REPEAT, pJoined->getTexParameters().wrapS);
            EXPECT_EQ(GL_REPEAT, pJoined->getTexParameters().wrapT);
            EXPECT_EQ(GL_LINEAR, pJoined->getTexParameters().minFilter);
        }
    }
    // A missing main picture is fatal for the band, unlike a missing add picture.
    EXPECT_EQ(nullptr, CRollSceneSprite::create("none.png", CSpriteData::KIND_FLOOR, "floor_add.png", 2));
    // A ceiling made from its picture alone has no grid and draws nothing.
    CRollSceneSprite* pCeiling = CRollSceneSprite::create("floor.png", CSpriteData::KIND_CEILING, "", 0);
    ASSERT_NE(nullptr, pCeiling);
    EXPECT_EQ(0, pCeiling->GetSpriteData().m_nSize);
}

// Ceilings are created directly, yet they take their horizon and the floor's far width from the
// scene built last. Each Build() must therefore come before the create() it is meant to affect.
TEST_F(FightBackgroundTest, TheCeilingsFarEdgeIsAsWideAsTheFloorsAndABandWithoutHeightHasNoGrid)
{
    // Without a floor the ceiling keeps the window's width.
    Scene(60.0f, {});
    ASSERT_TRUE(Build());
    CRollSceneSprite* pAlone =
        CRollSceneSprite::create("floor.png", CSpriteData::KIND_CEILING, "floor_add.png", 1);
    ASSERT_NE(nullptr, pAlone);
    EXPECT_FLOAT_EQ(0.0f, pAlone->GetCeilingExtension());
    EXPECT_FLOAT_EQ(W, pAlone->GetSpriteData().m_fWidth);

    Scene(60.0f, {Layer(StructRollSpriteInfo::TYPE_FLOOR, "floor.png", "", 0, 32.0f)}, false, 11);
    ASSERT_TRUE(Build(11));
    CRollSceneSprite* pCeiling =
        CRollSceneSprite::create("floor.png", CSpriteData::KIND_CEILING, "floor_add.png", 1);
    ASSERT_NE(nullptr, pCeiling);
    ASSERT_EQ(N, pCeiling->GetSpriteData().m_nSize);
    // The ceiling's horizon is H / 2 - focus = 420; its band is the picture's 128 rows.
    EXPECT_NEAR(H - 128.0f, Vertex(pCeiling, 0, 0, 0).y, 1e-3f);
    EXPECT_NEAR(H, Vertex(pCeiling, N - 1, 0, 1).y, 1e-2f);
    // Row 0 is the ceiling's lowest row and so its far edge. Under the floor's rule of narrowing,
    // a 640 wide ceiling would shrink to 640 * (420 - 128) / 420, about 445. The floor's far edge
    // is about 537 wide, so the ceiling has to be extended.
    const float fFarWidth = Vertex(pCeiling, 0, N - 1, 2).x - Vertex(pCeiling, 0, 0, 0).x;
    EXPECT_NEAR(Mgr()->GetDownMinWidth(), fFarWidth, 1e-2f);
    EXPECT_GT(Vertex(pCeiling, N - 1, 0, 1).y - Vertex(pCeiling, N - 1, 0, 0).y,
              Vertex(pCeiling, 0, 0, 1).y - Vertex(pCeiling, 0, 0, 0).y)
        << "the topmost row is the tallest";
    EXPECT_GT(pCeiling->GetCeilingExtension(), 0.0f);
    // The 32 is the floor's own extension. The ceiling made by hand above does not enter the
    // manager's value.
    EXPECT_FLOAT_EQ(32.0f, Mgr()->GetVerMaxOffset()) << "the built ceiling has no grid, so no extension";

    // A horizon at or below the screen's bottom (or top) leaves the band no height to divide by.
    struct SCase
    {
        int nScene;
        int nKind;
        float fFocus;
    };
    // Floor horizons at 480 + focus, so 0 and -120; ceiling horizons at 480 - focus, so 0 and
    // -220. Both the exact zero and the negative side must end in an empty grid.
    for (const SCase& c :
         {SCase{21, CSpriteData::KIND_FLOOR, -480.0f}, SCase{22, CSpriteData::KIND_FLOOR, -600.0f},
          SCase{23, CSpriteData::KIND_CEILING, 480.0f}, SCase{24, CSpriteData::KIND_CEILING, 700.0f}})
    {
        Scene(c.fFocus, {}, false, c.nScene);
        ASSERT_TRUE(Build(c.nScene));
        CRollSceneSprite* pBand = CRollSceneSprite::create("floor.png", c.nKind, "floor_add.png", 1);
        ASSERT_NE(nullptr, pBand);
        EXPECT_EQ(0, pBand->GetSpriteData().m_nSize) << c.nKind << " " << c.fFocus;
        EXPECT_FLOAT_EQ(0.0f, pBand->GetDownMinWidth());
        // The band has to be in the scene for the renderer to visit it. It is taken out again so
        // that it cannot count in the next case's draws.
        m_pParent->addChild(pBand);
        EXPECT_TRUE(DrawBands().empty());
        pBand->removeFromParent();
    }
}

// Follows the scroll offset frame by frame. Drawing writes the texture coordinates from the
// current offset and then advances it, so after a frame the vertices show the offset just used and
// GetOffset() the one for the next frame.
TEST_F(FightBackgroundTest, EachDrawnFrameScrollsTheBandsOnceInOneDrawCall)
{
    Scene(60.0f, {Layer(StructRollSpriteInfo::TYPE_FLOOR, "floor.png", "floor_add.png", 2)});
    ASSERT_TRUE(Build());
    CRollSceneSprite* pFloor = Mgr()->GetFloorSprite();
    ASSERT_NE(nullptr, pFloor);
    EXPECT_FLOAT_EQ(1.0f, pFloor->GetOffset());

    // The batch counter is compared with its value from before the frame, so the check does not
    // depend on what was drawn earlier.
    const unsigned nBatches = engine::Renderer::getInstance()->getDrawnBatches();
    std::vector<engine::DrawRecord> vecDraws = DrawBands();
    ASSERT_EQ(1u, vecDraws.size());
    const engine::DrawRecord& draw = vecDraws[0];
    EXPECT_EQ(static_cast<unsigned>(N * N * 4), draw.vertexCount);
    EXPECT_EQ(pFloor->GetJointTextureName(), draw.textureName);
    EXPECT_EQ(GL_REPEAT, draw.wrapS);
    EXPECT_EQ(GL_REPEAT, draw.wrapT);
    EXPECT_EQ(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED, draw.blend);
    // The two triangles of a cell wind in opposite directions, so with culling on, half of each
    // cell would vanish.
    EXPECT_FALSE(draw.cullFace);
    EXPECT_EQ(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, draw.programName);
    EXPECT_EQ(nBatches + 1, engine::Renderer::getInstance()->getDrawnBatches());
    // The first frame draws from the start offset 1.0, then jumps to -1.0.
    EXPECT_FLOAT_EQ(0.0f, Vertex(pFloor, 0, 0, 0).v);
    EXPECT_FLOAT_EQ(-1.0f, pFloor->GetOffset());
    DrawBands();
    // The near edge has v = 1 - offset: 1 - 1 = 0 in the first frame and 1 - (-1) = 2 in the
    // second. Each frame then adds 0.001 to the offset.
    EXPECT_FLOAT_EQ(2.0f, Vertex(pFloor, 0, 0, 0).v);
    EXPECT_NEAR(-0.999f, pFloor->GetOffset(), 1e-6f);

    // A stopped scene still draws its band but does not scroll it.
    Mgr()->SetSceneState(false);
    EXPECT_EQ(1u, DrawBands().size());
    EXPECT_NEAR(-0.999f, pFloor->GetOffset(), 1e-6f);
    Mgr()->SetSceneState(true);
    DrawBands();
    EXPECT_NEAR(-0.998f, pFloor->GetOffset(), 1e-6f);

    // The ceiling scrolls the other way and wraps to 1.0 below 0.
    CRollSceneSprite* pCeiling =
        CRollSceneSprite::create("floor.png", CSpriteData::KIND_CEILING, "floor_add.png", 1);
    ASSERT_NE(nullptr, pCeiling);
    // Called directly, each RollUV() is one scroll step without a render. The ceiling's offset
    // starts at 1.0 and falls by 0.001.
    pCeiling->RollUV(CSpriteData::KIND_CEILING, N, 0.0f);
    EXPECT_NEAR(0.999f, pCeiling->GetOffset(), 1e-6f);
    int nRolls = 1;
    // The offset falls until it wraps, so the first rise ends the loop; the bound of 2000 keeps a
    // missing wrap from looping for ever. The count starts at 1 for the call above. Going from 1.0
    // to 0 in steps of 0.001 takes about 1000 rolls, and the tolerance of 2 absorbs float
    // rounding.
    for (float fPrevious = 1.0f; pCeiling->GetOffset() < fPrevious && nRolls < 2000; ++nRolls)
    {
        fPrevious = pCeiling->GetOffset();
        pCeiling->RollUV(CSpriteData::KIND_CEILING, N, 0.0f);
    }
    EXPECT_NEAR(1000, nRolls, 2);
    EXPECT_FLOAT_EQ(1.0f, pCeiling->GetOffset());
}

// Checks the values the manager reports for a view as well as those it gives the sprite, first set
// at once and then moved over time.
TEST_F(FightBackgroundTest, ThePictureTakesThePlaceAndZoomOfEachView)
{
    Scene(0.0f, {Picture()});
    ASSERT_TRUE(Build());
    engine::Sprite* pPicture = Mgr()->GetBackgroundSprite();
    ASSERT_NE(nullptr, pPicture);
    EXPECT_EQ(engine::Vec2(10.0f, 100.0f), pPicture->getPosition());

    struct SCase
    {
        int nState;
        int nPlace; // 1..5
    };
    // State numbers are not place numbers: state 1, the battle view, uses place 4 and state 4 uses
    // place 5. The unknown state 9 falls back to place 1.
    for (const SCase& c : {SCase{0, 1}, SCase{1, 4}, SCase{2, 2}, SCase{3, 3}, SCase{4, 5}, SCase{9, 1}})
    {
        const engine::Vec2 ptPlace(10.0f * c.nPlace, 100.0f * c.nPlace);
        EXPECT_EQ(ptPlace, Mgr()->GetBackGroundPos(c.nState)) << c.nState;
        EXPECT_FLOAT_EQ(1.0f + c.nPlace / 10.0f, Mgr()->GetBackGroundScale(c.nState)) << c.nState;
        Mgr()->SetBackGroundState(c.nState, false);
        EXPECT_EQ(ptPlace, pPicture->getPosition()) << c.nState;
        EXPECT_FLOAT_EQ(1.0f + c.nPlace / 10.0f, pPicture->getScale()) << c.nState;
    }

    // Animated, over configuration value 23's seconds; a view already held starts nothing.
    Mgr()->SetBackGroundState(2, true);
    EXPECT_EQ(2, EventMgr()->GetExeEventCount());
    // Longer than the 0.5 s set in SetUp(), so the move has arrived.
    Run(0.6);
    EXPECT_EQ(engine::Vec2(20.0f, 200.0f), pPicture->getPosition());
    EXPECT_FLOAT_EQ(1.2f, pPicture->getScale());
    Mgr()->SetBackGroundState(2, true);
    EXPECT_EQ(0, EventMgr()->GetExeEventCount());
    EXPECT_EQ(0, EventMgr()->GetEventCount());
}

// The row is read from a written table file, unlike the rows Scene() puts together. The fallback
// works on each coordinate by itself: place 2 has x = 0 and y = 7 and becomes (30, 7), while place
// 3 has no columns and becomes (30, 40). A speed of 0 is reported as 1.
TEST_F(FightBackgroundTest, PlacesTwoAndThreeOfTheReadRowFallBackToPlaceOne)
{
    WriteData("SceneConfig",
              {{"id", "speed", "bg1", "bg1x1", "bg1y1", "bg1x2", "bg1y2", "bg1x4", "bg1y4", "scale1"},
               {"5", "0", "sky.png", "30", "40", "0", "7", "0", "0", "1"}});
    ASSERT_TRUE(CTableDataMgr::m_pInstance->ReadTable(TABLE_SCENE_SHOW, new CTableSceneShow(),
                                                      "Data/SceneConfig.tab"));
    ASSERT_TRUE(Build());
    EXPECT_FLOAT_EQ(1.0f, Mgr()->GetSpeed());
    EXPECT_EQ(engine::Vec2(30.0f, 7.0f), Mgr()->GetBackGroundPos(2));
    EXPECT_EQ(engine::Vec2(30.0f, 40.0f), Mgr()->GetBackGroundPos(3));
    EXPECT_EQ(engine::Vec2(0.0f, 0.0f), Mgr()->GetBackGroundPos(1)) << "place 4 keeps its 0";
}

// -60.9 has to give -60; rounding down would give -61. Values outside the 16-bit range stop at its
// limits and do not wrap.
TEST_F(FightBackgroundTest, TheFocusIsTruncatedTowardZeroIntoSixteenBits)
{
    struct SCase
    {
        int nScene;
        float fFocus;
        int nExpected;
    };
    for (const SCase& c :
         {SCase{31, 60.9f, 60}, SCase{32, -60.9f, -60}, SCase{33, 1e9f, 32767}, SCase{34, -1e9f, -32768}})
    {
        Scene(c.fFocus, {}, false, c.nScene);
        ASSERT_TRUE(Build(c.nScene));
        EXPECT_EQ(c.nExpected, Mgr()->GetFocus()) << c.fFocus;
    }
}

// The scene has its quake flag set, so the refused shake comes from the missing picture and not
// from the flag. With no picture row the getters answer with neutral values: place (0, 0), zoom 1
// and an empty name.
TEST_F(FightBackgroundTest, WithoutAPictureRowViewsShadeAndQuakeDoNothing)
{
    EXPECT_FALSE(Mgr()->CreateScene(m_pParent, SCENE)) << "no scene row";
    Scene(0.0f, {Layer(StructRollSpriteInfo::TYPE_FLOOR, "floor.png")}, true);
    ASSERT_TRUE(Build());
    EXPECT_EQ(engine::Vec2(0.0f, 0.0f), Mgr()->GetBackGroundPos(2));
    EXPECT_FLOAT_EQ(1.0f, Mgr()->GetBackGroundScale(2));
    EXPECT_EQ("", Mgr()->GetBackGroundPic());
    Mgr()->SetBackGroundState(2, true);
    Mgr()->SetBackgroundDark();
    EXPECT_EQ(0, EventMgr()->GetExeEventCount());
    EXPECT_EQ(CSceneMgr::SHADE_NORMAL, Mgr()->GetShadeState());
    EXPECT_FALSE(Mgr()->PlayCurSceneShake());
}

TEST_F(FightBackgroundTest, TheShadeDarkensOverHalfASecondAndFadesBack)
{
    Scene(0.0f, {Picture()});
    ASSERT_TRUE(Build());
    Mgr()->SetBackgroundDark();
    // The darkening program is in use from the request on, before any time has passed, with a
    // factor of 0.
    const engine::DrawRecord* pDraw = PictureDraw();
    ASSERT_NE(nullptr, pDraw);
    EXPECT_EQ(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP_DARKEN, pDraw->programName);
    EXPECT_FLOAT_EQ(0.0f, pDraw->floatUniforms.at("fFac"));

    // fFac = k * 2 * t with k = 0.4 from configuration value 49, on the frame's own dt.
    struct SStep
    {
        float dt;
        int nState;
        float fFac;
    };
    // The time adds up across the steps: 0.4 * 2 * 0.125 = 0.1, then 0.4 * 2 * 0.375 = 0.3. At 0.5
    // s the factor reaches 0.4 and stays there, however long the next frame is. These time steps
    // are exact in binary, so the sum meets 0.5 exactly.
    const SStep aSteps[] = {{0.125f, CSceneMgr::SHADE_TO_DARK, 0.1f},
                            {0.25f, CSceneMgr::SHADE_TO_DARK, 0.3f},
                            {0.125f, CSceneMgr::SHADE_DARK, 0.4f},
                            {1.0f, CSceneMgr::SHADE_DARK, 0.4f}};
    for (const SStep& step : aSteps)
    {
        // Calls the manager directly so that the test, not the frame loop, sets the dt.
        Mgr()->FrameOnMove(step.dt);
        EXPECT_EQ(step.nState, Mgr()->GetShadeState());
        pDraw = PictureDraw();
        ASSERT_NE(nullptr, pDraw);
        EXPECT_NEAR(step.fFac, pDraw->floatUniforms.at("fFac"), 1e-5f);
    }
    Mgr()->SetBackgroundNormal();
    Mgr()->FrameOnMove(0.25f);
    EXPECT_EQ(CSceneMgr::SHADE_TO_NORMAL, Mgr()->GetShadeState());
    // Halfway back: 0.4 - 0.4 * 2 * 0.25 = 0.2.
    EXPECT_NEAR(0.2f, PictureDraw()->floatUniforms.at("fFac"), 1e-5f);
    // A new request restarts the timer from any state.
    Mgr()->SetBackgroundNormal();
    // The second request put the timer back to 0, so this quarter second gives 0.2 again. Had the
    // timer run on, the fade would already be over.
    Mgr()->FrameOnMove(0.25f);
    EXPECT_NEAR(0.2f, PictureDraw()->floatUniforms.at("fFac"), 1e-5f);
    Mgr()->FrameOnMove(0.25f);
    EXPECT_EQ(CSceneMgr::SHADE_NORMAL, Mgr()->GetShadeState());
    pDraw = PictureDraw();
    EXPECT_EQ(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, pDraw->programName);
    // Once back to normal the plain program is in use, and the factor is no longer passed.
    EXPECT_EQ(0u, pDraw->floatUniforms.count("fFac"));
}

// Goes through the three outcomes of a shake: no action row, a full quake with a skin in the
// picture's place, and an arena fight. In each the picture ends up visible in the battle view,
// state 1.
TEST_F(FightBackgroundTest, TheQuakeHidesThePictureUntilItsSkinHasShaken)
{
    Scene(0.0f, {Picture()}, true);
    ASSERT_TRUE(Build());
    engine::Sprite* pPicture = Mgr()->GetBackgroundSprite();
    engine::Node* pHolder = pPicture->getParent();

    // Without action 101 the quake ends at once, else the picture would stay hidden.
    EXPECT_FALSE(Mgr()->PlayCurSceneShake());
    EXPECT_TRUE(pPicture->isVisible());
    EXPECT_EQ(1, Mgr()->GetBackGroundState());
    EXPECT_EQ(Mgr()->GetBackGroundPos(1), pPicture->getPosition());
    EXPECT_EQ(1u, pHolder->getChildrenCount());

    AddQuakeAction();
    EXPECT_TRUE(Mgr()->PlayCurSceneShake());
    EXPECT_FALSE(pPicture->isVisible());
    EXPECT_EQ(2u, pHolder->getChildrenCount()) << "the skin beside the picture";
    // Still inside the half second of the quake movement. The next run brings the total to 0.8 s,
    // which is past its end.
    Run(0.3);
    EXPECT_FALSE(pPicture->isVisible());
    Run(0.5);
    EXPECT_TRUE(pPicture->isVisible());
    EXPECT_EQ(1, Mgr()->GetBackGroundState());
    EXPECT_EQ(Mgr()->GetBackGroundPos(1), pPicture->getPosition());
    EXPECT_EQ(1u, pHolder->getChildrenCount()) << "the skin is gone";

    // An arena fight never quakes: it jumps to the battle view.
    CPlayer::m_pInstance = new CPlayer();
    // The current dungeon slot holds 501, and that row's scene type marks the fight as an arena
    // one. Both entries are needed for the arena branch.
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 501)->SetSceneType(CPlayer::FUBEN_TYPE_ARENA);
    CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_CUR_FUBEN, 501);
    // Leaves the battle view first; otherwise the jump back to it would not show in the position.
    Mgr()->SetBackGroundState(2, false);
    EXPECT_TRUE(Mgr()->PlayCurSceneShake());
    EXPECT_TRUE(pPicture->isVisible());
    EXPECT_EQ(1u, pHolder->getChildrenCount());
    EXPECT_EQ(Mgr()->GetBackGroundPos(1), pPicture->getPosition());
    EXPECT_EQ(0, EventMgr()->GetExeEventCount());
}

// A move may outlast the event that started it. If a later view did not stop it, the old move
// would go on writing its position and zoom over the new ones.
TEST_F(FightBackgroundTest, ALaterViewStopsTheMoveStillOnItsWay)
{
    // The move to the quake's view takes 2 s; the quake is over after 0.5 s.
    Config(EConfig_HeroMoveTime, "2");
    AddQuakeAction();
    Scene(0.0f, {Picture()}, true);
    ASSERT_TRUE(Build());
    engine::Sprite* pPicture = Mgr()->GetBackgroundSprite();
    // Starts away from the quake's view so that the shake has a real move to make.
    Mgr()->SetBackGroundState(2, false);

    EXPECT_TRUE(Mgr()->PlayCurSceneShake());
    // After 1 s the quake is over, but its 2 s move would be only halfway. The picture must
    // already stand at the battle view.
    Run(1.0);
    ASSERT_TRUE(pPicture->isVisible());
    EXPECT_EQ(Mgr()->GetBackGroundPos(1), pPicture->getPosition());
    EXPECT_FLOAT_EQ(Mgr()->GetBackGroundScale(1), pPicture->getScale());
    // Runs past the time the old move would have ended, to show that it writes nothing later on.
    Run(2.0);
    EXPECT_EQ(Mgr()->GetBackGroundPos(1), pPicture->getPosition()) << "the battle view holds";
    EXPECT_FLOAT_EQ(Mgr()->GetBackGroundScale(1), pPicture->getScale());

    // Back at a view it already holds while a move leaves it: the move stops there.
    Mgr()->SetBackGroundState(3, true);
    // No frame has passed since the move to view 3 began, so the picture still stands at place 1.
    // The call must cancel that move even though there is no distance to cover.
    Mgr()->SetBackGroundState(1, true);
    Run(2.5);
    EXPECT_EQ(Mgr()->GetBackGroundPos(1), pPicture->getPosition());
}

// Builds the same scene three times without clearing in between. The child counts must stay the
// same, since a build that left its old nodes behind would add to them each time.
TEST_F(FightBackgroundTest, RepeatedBuildsReplaceTheirSpritesTierAndPlayerLayout)
{
    // The tier layer needs an article row under the scene's id.
    AddTableRecord<CArticleData>(TABLE_ARTICLE, SCENE)->SetArticleInfo(StructArticleInfo{"sky.png"});
    StructRollSpriteInfo tier = Layer(StructRollSpriteInfo::TYPE_ARTICLE_TIER, "sky.png");
    Scene(0.0f, {Layer(StructRollSpriteInfo::TYPE_FLOOR, "floor.png"), Picture(), tier});
    for (int nBuild = 0; nBuild < 3; ++nBuild)
    {
        ASSERT_TRUE(Build());
        // The background's root, the tier's root and the player layout.
        EXPECT_EQ(3u, m_pParent->getChildrenCount()) << nBuild;
        EXPECT_EQ(1u, Mgr()->GetFloorSprite()->getParent()->getChildrenCount());
        EXPECT_EQ(1u, Mgr()->GetBackgroundSprite()->getParent()->getChildrenCount());
    }
    engine::Widget* pPanel = Mgr()->GetPlayerLayout()->getWidgetChildByTag(2);
    ASSERT_NE(nullptr, pPanel);
    for (int nTag : {3, 5, 6})
        EXPECT_FALSE(engine::Widget::seekWidgetByTag(pPanel, nTag)->isVisible()) << nTag;

    // Taken before ClearSprite(), because afterwards the manager no longer gives out the sprite
    // whose parent this is.
    engine::Node* pFloorHolder = Mgr()->GetFloorSprite()->getParent();
    Mgr()->ClearSprite();
    EXPECT_EQ(nullptr, Mgr()->GetFloorSprite());
    EXPECT_EQ(nullptr, Mgr()->GetBackgroundSprite());
    EXPECT_EQ(nullptr, Mgr()->GetArticleRoot());
    EXPECT_EQ(0u, pFloorHolder->getChildrenCount());
    EXPECT_EQ(1u, m_pParent->getChildrenCount()) << "only the background's root stays";
    EXPECT_EQ(0, Mgr()->GetArticleCount());
}

// Adds article rows to the scene and drives the article step frame by frame. Slots are made while
// the scene is built, so Articles() fills its rows before it calls Build().
class FightArticleTest : public FightBackgroundTest
{
protected:
    // One article row: fade 0.5 s, pre-roll fPrestrain, and the given articles.
    void Articles(float fPrestrain, const std::vector<StructArticleInfo>& vecArticles, bool bUpLayer = true)
    {
        CArticleData* pRow = AddTableRecord<CArticleData>(TABLE_ARTICLE, SCENE);
        pRow->SetFadeOut(0.5f);
        pRow->SetPrestrain(fPrestrain);
        for (const StructArticleInfo& article : vecArticles)
            pRow->SetArticleInfo(article);
        StructRollSpriteInfo tier = Layer(StructRollSpriteInfo::TYPE_ARTICLE_TIER, "sky.png");
        tier.bUpLayer = bUpLayer;
        Scene(60.0f, {tier});
        ASSERT_TRUE(Build());
    }
    static StructArticleInfo Article(float fCreateTime, float fLoop, float fDieSize = 1.0f)
    {
        StructArticleInfo article;
        article.strPicture = "sky.png";
        article.fCreateSize = 0.5f;
        article.fDieSize = fDieSize;
        // The first cycle does not use this speed: its steps start at fAddSpeed and run 0.01, 0.02
        // and so on. From the second cycle on, fSpeed is the starting step.
        article.fSpeed = 0.02f;
        article.fAddSpeed = 0.01f;
        article.fCreateTime = fCreateTime;
        article.fLoop = fLoop;
        article.fX = 3.0f;
        article.fY = 4.0f;
        return article;
    }
    engine::Widget* Slot(int i) const { return Mgr()->GetArticleSlot(i).pSlot; }
    // Frames of the article step; dt is not what they advance by.
    void Steps(int nCount)
    {
        // One call counts as 1/60 s for the articles, whatever dt says. The value 1.0 is
        // deliberately far from that, so a step that used dt would make the tests fail.
        for (int i = 0; i < nCount; ++i)
            Mgr()->FrameOnMove(1.0f);
    }
};

// Anchor and position name the same point, (320, 540) in a 640 x 960 window. Scaling the slot
// therefore moves its article away from or towards the vanishing point.
TEST_F(FightArticleTest, SlotsScaleAboutTheVanishingPoint)
{
    Articles(0.0f, {Article(1.0f, 1.0f)});
    ASSERT_EQ(1, Mgr()->GetArticleCount());
    engine::Widget* pSlot = Slot(0);
    ASSERT_NE(nullptr, pSlot);
    // (H / 2 + focus) / H as a float: 540 / 960, not 0.
    EXPECT_FLOAT_EQ(540.0f / 960.0f, pSlot->getAnchorPoint().y);
    EXPECT_FLOAT_EQ(0.5f, pSlot->getAnchorPoint().x);
    EXPECT_EQ(engine::Vec2(320.0f, 540.0f), pSlot->getPosition());
    EXPECT_FLOAT_EQ(0.5f, pSlot->getScale());
    EXPECT_FALSE(pSlot->isVisible());
    ASSERT_NE(nullptr, Mgr()->GetArticleSlot(0).pSprite);
    EXPECT_EQ(engine::Vec2(3.0f, 4.0f), Mgr()->GetArticleSlot(0).pSprite->getPosition());
    EXPECT_EQ(Mgr()->GetArticleRoot(), pSlot->getParent());
}

TEST_F(FightArticleTest, AnArticleGrowsDiesAndComesBackAfterItsLoop)
{
    // Shows after 1 s (60 steps), grows from 0.5 by a step rising 0.01 a frame.
    Articles(0.0f, {Article(1.0f, 0.5f)});
    Steps(59);
    EXPECT_FALSE(Slot(0)->isVisible());
    Steps(1);
    EXPECT_TRUE(Slot(0)->isVisible());
    EXPECT_FLOAT_EQ(0.5f, Slot(0)->getScale());
    // Kept to compare with the order the article gets when it comes back.
    const int nFirstZ = Slot(0)->getLocalZOrder();
    EXPECT_EQ(CSceneMgr::TIER_START, nFirstZ);
    Steps(1);
    EXPECT_FLOAT_EQ(0.51f, Slot(0)->getScale());
    // Steps 0.01, 0.02, ...: past 1.0 after 10 frames of growth the slot dies.
    int nFrames = 0;
    // The steps 0.01 to 0.10 add up to 0.55 and take the scale from 0.5 to 1.05, past the die size
    // of 1.0. The bound of 100 ends the loop if the article never dies.
    while (Slot(0)->isVisible() && nFrames < 100)
    {
        Steps(1);
        ++nFrames;
    }
    ASSERT_LT(nFrames, 100);
    EXPECT_TRUE(Mgr()->GetArticleSlot(0).bWaiting);
    EXPECT_FLOAT_EQ(0.5f, Slot(0)->getScale());
    EXPECT_FLOAT_EQ(0.02f, Mgr()->GetArticleSlot(0).fStep) << "later cycles start at the row's speed";
    // Back after the loop's 0.5 s (30 steps), behind the orders handed out before.
    Steps(29);
    EXPECT_FALSE(Slot(0)->isVisible());
    Steps(1);
    EXPECT_TRUE(Slot(0)->isVisible());
    // Orders count downwards, so an article that appears later, and is therefore farther away, is
    // drawn behind the older ones.
    EXPECT_LT(Slot(0)->getLocalZOrder(), nFirstZ);

    // While the scene is stopped nothing moves.
    const float fScale = Slot(0)->getScale();
    // The article's clock is a global array entry. It has to stand still too, or the article would
    // jump ahead when the scene resumes.
    const float fTime = g_fMyJiTime[0];
    Mgr()->SetSceneState(false);
    Steps(5);
    EXPECT_FLOAT_EQ(fScale, Slot(0)->getScale());
    EXPECT_FLOAT_EQ(fTime, g_fMyJiTime[0]);
}

// The pre-roll happens inside the first FrameOnMove(), ahead of that frame's normal step. A die
// size of 5 keeps the early article alive through all its growth.
TEST_F(FightArticleTest, ThePreRollGrowsEarlyArticlesOnTheFirstFrame)
{
    // Pre-roll 0.5 s: 30 steps before the first frame's own.
    Articles(0.5f, {Article(0.2f, 1.0f, 5.0f), Article(2.0f, 1.0f, 5.0f)});
    Steps(1);
    // The pre-roll time is used up, so later frames do not repeat it.
    EXPECT_FLOAT_EQ(0.0f, Mgr()->GetPrestrainTime());
    // 0.2 s is reached at step 12: 19 pre-roll steps grow it by 0.01 + 0.02 + ... + 0.19.
    const CSceneMgr::SArticleSlot& early = Mgr()->GetArticleSlot(0);
    EXPECT_TRUE(Slot(0)->isVisible()) << "shown by the first normal step";
    // Steps 12 to 30 are 19 growth steps adding 0.01 * 190 = 1.9, which gives 2.4. The normal step
    // hands 2.4 to the widget and then adds 0.20 to fScale, so the stored scale runs one step
    // ahead of the widget's.
    EXPECT_NEAR(0.5f + 0.01f * (19 * 20 / 2) + 0.2f, early.fScale, 1e-3f);
    EXPECT_NEAR(0.5f + 0.01f * (19 * 20 / 2), Slot(0)->getScale(), 1e-3f);
    EXPECT_FALSE(Slot(1)->isVisible());
    EXPECT_FLOAT_EQ(0.5f, Mgr()->GetArticleSlot(1).fScale);
}

TEST_F(FightArticleTest, ArticleOrdersAreRenumberedInOrderWhenTheTierRunsOut)
{
    // Nothing dies here, so only the third article's appearance hands out an order.
    Articles(0.0f, {Article(0.0f, 0.0f, 100.0f), Article(0.1f, 0.0f, 100.0f), Article(0.2f, 0.0f, 100.0f)});
    // Seven steps are about 0.117 s: past the second article's 0.1 s and short of the third's 0.2
    // s.
    Steps(7);
    ASSERT_TRUE(Slot(0)->isVisible());
    ASSERT_TRUE(Slot(1)->isVisible());
    ASSERT_FALSE(Slot(2)->isVisible());
    // Forces the counter so low that the next order handed out sets off the renumbering.
    g_nTier = -420000000;
    // Thirteen steps in all, past the twelve that the third article's 0.2 s needs.
    Steps(6);
    ASSERT_TRUE(Slot(2)->isVisible());
    // Earlier articles above later ones, all above the restarted tier.
    EXPECT_GT(Slot(0)->getLocalZOrder(), Slot(1)->getLocalZOrder());
    EXPECT_GT(Slot(1)->getLocalZOrder(), Slot(2)->getLocalZOrder());
    EXPECT_GT(Slot(2)->getLocalZOrder(), CSceneMgr::TIER_START);
    // The counter goes on from just below TIER_START, so orders handed out later fall beneath the
    // renumbered articles.
    EXPECT_EQ(CSceneMgr::TIER_START - 1, g_nTier);
}

} // namespace

namespace
{

// The repository's sample scene, read from res/Data as the game reads it.
TEST_F(FightBackgroundTest, TheSampleForestSceneBuildsAndQuakesFromTheRepositorysResources)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    pTables->CreateTable(TABLE_CONFIG, nullptr); // the fixture's own values go
    ASSERT_TRUE(pTables->ReadTable(TABLE_CONFIG, new CTableConfig(), "Data/Config.tab"));
    ASSERT_TRUE(pTables->ReadTable(TABLE_ACTION, new CTableAction(), "Data/Action.tab"));
    ASSERT_TRUE(pTables->ReadTable(TABLE_ARTICLE, new CTableArticleData(), "Data/Sceneprice.tab"));
    ASSERT_TRUE(pTables->ReadTable(TABLE_SCENE_SHOW, new CTableSceneShow(), "Data/SceneConfig.tab"));

    ASSERT_TRUE(Mgr()->CreateScene(m_pParent, 1));
    CRollSceneSprite* pFloor = Mgr()->GetFloorSprite();
    ASSERT_NE(nullptr, pFloor);
    // A joined texture needs both pictures to match in height and format; a name of 0 would mean
    // that the band fell back to the plain picture.
    ASSERT_NE(0u, pFloor->GetJointTextureName()) << "the floor and its side picture share a height";
    EXPECT_EQ(N, pFloor->GetSpriteData().m_nSize);
    ASSERT_NE(nullptr, Mgr()->GetBackgroundSprite());
    EXPECT_EQ(1, Mgr()->GetArticleCount());
    ASSERT_NE(nullptr, Mgr()->GetArticleSlot(0).pSprite);
    ASSERT_NE(nullptr, Mgr()->GetPlayerLayout());
    EXPECT_EQ(1u, DrawBands().size());

    EXPECT_TRUE(Mgr()->PlayCurSceneShake());
    EXPECT_FALSE(Mgr()->GetBackgroundSprite()->isVisible());
    // Well past the quake's half second, so the skin is gone and the picture is back.
    Run(1.0);
    EXPECT_TRUE(Mgr()->GetBackgroundSprite()->isVisible());
    EXPECT_EQ(1, Mgr()->GetBackGroundState());
    EXPECT_EQ(Mgr()->GetBackGroundPos(1), Mgr()->GetBackgroundSprite()->getPosition());

    // The quake's action and the reward holders' pop name armatures, bones and movements
    // the repository holds.
    for (int nAction : {CSceneMgr::QUAKE_ACTION, 102})
    {
        const CActionData* pAction = FindRecord<CActionData>(TABLE_ACTION, nAction);
        ASSERT_NE(nullptr, pAction) << nAction;
        // The armature file has to be loaded before its data can be looked up, and the lookup goes
        // by the name FindName() takes from the file path.
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(pAction->GetBoneFile()));
        auto pArmature =
            engine::ArmatureDataManager::getInstance()->getArmatureData(FindName(pAction->GetBoneFile()));
        ASSERT_NE(nullptr, pArmature) << nAction;
        EXPECT_NE(nullptr, pArmature->findBone(pAction->GetBoneName())) << nAction;
        // findMovement() returns an index, so 0 is a valid hit and a negative value means that the
        // movement is missing.
        EXPECT_GE(pArmature->findMovement(pAction->GetAttack()), 0) << nAction;
    }
}

} // namespace
