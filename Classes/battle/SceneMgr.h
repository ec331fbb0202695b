#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Vec2.h"

#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"
#include "tables/ArticleData.h"
#include "tables/SceneShow.h"

namespace engine
{
class Node;
class Sprite;
class Widget;
}

class CRollSceneSprite;

// The view of a fight, shared with the battle scene; each has its background place and zoom.
enum EFightState : int
{
    EFightState_Quake = 0,    // the quake at the start of a fight
    EFightState_Battle = 1,   // after the quake, after each fought round and each fight event
    EFightState_Question = 2, // the player chose a bead
    EFightState_Answer = 3,   // the right or wrong answer display goes on
    EFightState_Anger = 4,    // a hero's active skill
};

// Article slots of a scene.
constexpr int SCENE_ARTICLE_SLOTS = 20;
// Per slot: time before its first appearance and time waiting between cycles; and the
// z-order of the next appearing article, counting down.
extern float g_fMyTime[SCENE_ARTICLE_SLOTS];
extern float g_fMyJiTime[SCENE_ARTICLE_SLOTS];
extern int g_nTier;

// Builds and animates the background behind a fight from one scene-configuration row: a
// rolling floor and ceiling, a picture that moves and zooms with the view of the fight, a
// dark shade while the sides fight, a quake when a fight starts, and a tier of articles
// that grow from the vanishing point in cycles. Articles advance by fixed steps per frame,
// so a slow device runs the background slower rather than skipping.
class CSceneMgr : public CBaseSingleTon<CSceneMgr>, public CSingleMgr
{
public:
    // Shade states: normal, dark, fading to dark, fading back.
    enum
    {
        SHADE_NORMAL = 0,
        SHADE_DARK = 1,
        SHADE_TO_DARK = 2,
        SHADE_TO_NORMAL = 3,
    };
    // Seconds of one article step, whatever the frame took.
    static constexpr float ARTICLE_STEP = 0.0167f;
    static constexpr int TIER_START = 420000000;
    // The action the quake plays on the background's skin.
    static constexpr int QUAKE_ACTION = 101;

    struct SArticleSlot
    {
        engine::Widget* pSlot = nullptr;
        engine::Sprite* pSprite = nullptr;
        float fScale = 0.0f;
        float fStep = 0.0f;
        bool bWaiting = false;
        bool bReorder = true;
    };

    CSceneMgr();
    ~CSceneMgr() override;
    CSceneMgr(const CSceneMgr&) = delete;
    CSceneMgr& operator=(const CSceneMgr&) = delete;

    // The background of a scene-configuration row on the layer; false when the row is missing.
    bool CreateScene(engine::Node* pLayer, int nSceneId);
    // Removes the floor, ceiling, picture, article tier and player layout of the last build.
    void ClearSprite();

    void SetBackGroundState(int nState, bool bAnimate);
    void SetBackGroundPosition(int nState, bool bAnimate);
    void SetBackGroundScale(int nState, bool bAnimate);
    // The picture's place and zoom in a view state; (0, 0) and 1 without a picture row.
    engine::Vec2 GetBackGroundPos(int nState) const;
    float GetBackGroundScale(int nState) const;
    std::string GetBackGroundPic() const;

    void SetBackgroundDark();
    void SetBackgroundNormal();

    // The quake at the start of a fight; false when none plays.
    bool PlayCurSceneShake();
    void OnSceneShakeEnd(int nId);

    bool GetSceneState() const { return m_bSceneState; }
    void SetSceneState(bool bRoll) { m_bSceneState = bRoll; }

    float GetDownMinWidth() const;
    float GetVerMaxOffset() const;
    float GetSpeed() const { return m_fSpeed; }
    int16_t GetFocus() const { return m_nFocus; }
    // The floor's side extension.
    float GetDownOffset() const { return m_fDownOffset; }

    void FrameOnMove(float dt) override;

    int GetSceneId() const { return m_nSceneId; }
    engine::Node* GetLayer() const { return m_pLayer; }
    // The view state set last.
    int GetBackGroundState() const { return m_nViewState; }
    int GetShadeState() const { return m_nShadeState; }
    float GetShadeTimer() const { return m_fShadeTimer; }
    engine::Node* GetRootNode() const { return m_pRoot; }
    CRollSceneSprite* GetFloorSprite() const { return m_pFloor; }
    CRollSceneSprite* GetCeilingSprite() const { return m_pCeiling; }
    engine::Sprite* GetBackgroundSprite() const { return m_pBackground; }
    int GetArticleCount() const { return m_nArticleCount; }
    float GetPrestrainTime() const { return m_fPrestrain; }
    const SArticleSlot& GetArticleSlot(int nIndex) const { return m_aSlots[nIndex]; }
    engine::Widget* GetArticleRoot() const { return m_pTierRoot; }
    engine::Widget* GetPlayerLayout() const { return m_pPlayerLayout; }
    int GetQuakeId() const { return m_nQuakeId; }

private:
    void CreateNode();
    void CreateSceneArticle(int nId);
    void ChanceSence();
    void RemoveArticles();
    void ProcBgStateChange(float dt);
    void PrestrainSence();
    void SetSpriteOrder(int nIndex);
    void RoolArticle(int nIndex);
    // Gives the slots new z-orders above TIER_START in their present order.
    void RenumberSlots();
    // Stops the picture's move or zoom of the id while it runs.
    void StopViewEffect(int& nId);
    // Adds a sprite to a holder and keeps a reference in the member.
    template <class T>
    void Keep(T*& pMember, T* pSprite, engine::Node* pHolder);

    // Not owned.
    engine::Node* m_pLayer = nullptr;
    // Retained from here on: every node below may outlive the layer it was added to.
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pFloorHolder = nullptr;
    engine::Node* m_pCeilingHolder = nullptr;
    engine::Node* m_pBgHolder = nullptr;
    CRollSceneSprite* m_pCeiling = nullptr;
    CRollSceneSprite* m_pFloor = nullptr;
    engine::Sprite* m_pBackground = nullptr;

    float m_fSpeed = 1.0f;
    int16_t m_nFocus = 0;
    float m_fDownOffset = 0.0f;
    int m_nSceneId = 0;
    bool m_bQuake = false;
    bool m_bHasPictureRow = false;
    StructRollSpriteInfo m_pictureRow;
    int m_nViewState = EFightState_Quake;

    int m_nShadeState = SHADE_NORMAL;
    float m_fShadeTimer = 0.0f;
    bool m_bSceneState = true;
    int m_nQuakeId = 0;
    int m_nMoveId = 0;
    int m_nScaleId = 0;

    std::vector<StructArticleInfo> m_vArticles;
    int m_nArticleCount = 0;
    float m_fFadeTime = 0.0f;
    float m_fPrestrain = 0.0f;
    bool m_bUpLayer = false;
    SArticleSlot m_aSlots[SCENE_ARTICLE_SLOTS];
    engine::Widget* m_pTierRoot = nullptr;
    engine::Widget* m_pPlayerLayout = nullptr;
    engine::Widget* m_apPlayerControls[3] = {nullptr, nullptr, nullptr};
};
