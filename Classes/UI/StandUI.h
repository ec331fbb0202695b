#pragma once

#include <vector>

#include "engine/Geometry.h"

#include "UIBase.h"

namespace engine
{
class LoadingBar;
class Widget;
}

// The battle scene with the hero and monster panels (screen type 5).
class CEffectCombinEvent;

class CStandUI : public CUIBase
{
public:
    static const int CARD_SLOT_COUNT = 11;
    static const int HERO_SLOT_COUNT = 6;
    // Layout tags.
    static const int TAG_SPECIAL_EFFECTS = 43;
    static const int TAG_MONSTER_CONTAINER = 44;
    static const int TAG_HERO_CONTAINER = 45;
    static const int TAG_PANEL_BLOOD = 2;

    CStandUI() = default;

    bool DoDataExchange() override;

    // Called by the screen manager each time it makes sure the scene exists; hides the
    // eleven panels and both containers.
    void CloseStandUI();
    // Shows again what the revive offer hid: the six hero panels and both containers. True.
    virtual bool OpenStandUI();

    // The effect layer on which fight effects play; null before the scene is built.
    engine::Widget* GetSpecialEffects() const { return m_pSpecialEffects; }
    // The hero container.
    engine::Widget* GetUI() const { return m_pHeroContainer; }
    engine::Widget* GetMonsterContainer() const { return m_pMonsterContainer; }
    // Null outside 1 to 11.
    engine::Widget* GetCardPanel(int nPos) const;
    engine::Vec2 GetCardPos(int nPos) const;
    engine::Size GetCardSizeByPos(int nPos) const;
    // 1.0 outside 1 to 11.
    float GetCardCurScale(int nPos) const;
    float GetInitCardScale(int nPos) const;
    engine::LoadingBar* GetBloodLoading(int nPos) const;
    // The health bar in percent; 0 outside 1 to 11 or without a bar.
    int GetBloodPercent(int nPos) const;
    // Animated, the bar moves evenly from its value to the new one over configuration
    // float 139 seconds (0.3 when that is 0); otherwise it is set at once.
    void SetBlood(int nPercent, int nPos, bool bAnimate);
    void FrameOnMove(float dt) override;

    // Bind-position points on a card, at its initial scale and at its current scale.
    engine::Vec2 GetCardBindPos(int nPos, int nBindId) const;
    engine::Vec2 GetCardBindPosEx(int nPos, int nBindId) const;
    engine::Vec2 GetPerfectEffectCardBindPos(int nPos, int nBindId) const;

    // A death effect at the slot's bind point 2 on the effect layer (turned over for
    // heroes), played through the scene; null without the layer or for an unknown slot.
    CEffectCombinEvent* PlayDieEffect(int nPos, int nCombinId, float fDelay);

    // Moves a hero panel up to its cast place (raised above the others) after saving its
    // place; false outside the hero slots.
    bool HeroCardPlayCastAction(int nPos, int nBeadClass, float fSeconds);
    // The move back, played through the scene, or null for a slot that never cast.
    CEffectBaseEvent* HeroCardCastBack(int nPos, float fSeconds);
    // Moves every hero panel away from its place back; the end of the last move calls
    // CBattleMgr::FightEventEndCallBack(0). When none had to move the fight goes on at
    // once, so the counter-attacks always start.
    void RestoreAfterPlayerAttack(bool bAnimate);
    void OnRestoreAfterPlayerAttackEnd(int nId);
    bool IsHeroAway(int nPos) const;

    // --- the end of a round and of the fight

    // Effect combination 121 (victory) or the one given (failure) at the screen point of
    // bind position 16 on the effect layer, played through the scene; null without the layer
    // or when it cannot be played.
    virtual CEffectCombinEvent* PlayBattleVictoryEffect();
    virtual CEffectCombinEvent* PlayBattleFailEffect(int nCombinId);
    // The treasure-box drop after a round has ended: the quiz panel starts the next round.
    void OnRandTreaBoxEffectEnd(int nId);
    // 1 in a timed activity fight.
    void SetActivityFight(int nMark) { m_nActivityFight = nMark; }
    int GetActivityFight() const { return m_nActivityFight; }
    // Seconds the activity countdown has counted in this fight.
    void SetActivityUseTime(float fSeconds) { m_fActivityUseTime = fSeconds; }
    float GetActivityUseTime() const { return m_fActivityUseTime; }
    // The stand layout's placements and marks come with the scene's own build; until then
    // these change nothing on the panels.
    void SetSee(bool bSee) { (void)bSee; }
    void SetMobStandInfo(int nState) { (void)nState; }
    void ShowAnger(int nCount) { (void)nCount; }
    void ForceExit() {}
    void RestoreHeroCardAfterFight(bool bAnimate) { (void)bAnimate; }
    void SetCardPictureGray(int nPos, bool bGray) { (void)nPos; (void)bGray; }

private:
    struct SBarEase
    {
        int nPos = 0;
        float fFrom = 0.0f;
        float fTo = 0.0f;
        float fTime = 0.0f;
        float fElapsed = 0.0f;
    };

    engine::Widget* m_pSpecialEffects = nullptr;
    engine::Widget* m_pHeroContainer = nullptr;
    engine::Widget* m_pMonsterContainer = nullptr;
    engine::Widget* m_pCardPanel[CARD_SLOT_COUNT + 1] = {};
    float m_fInitScale[CARD_SLOT_COUNT + 1] = {};
    engine::Vec2 m_ptHeroPlace[HERO_SLOT_COUNT + 1];
    // The slot has a cast home; its panel is raised for a cast.
    bool m_bHasHome[HERO_SLOT_COUNT + 1] = {};
    bool m_bHeroAway[HERO_SLOT_COUNT + 1] = {};
    int m_nRestoreMoves = 0;
    std::vector<SBarEase> m_vecBarEase;
    int m_nActivityFight = 0;
    float m_fActivityUseTime = 0.0f;
};
