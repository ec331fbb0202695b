#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/Geometry.h"

#include "UI/battle/LoadingBarValueChange.h"
#include "UI/battle/MobASRoundColorChange.h"
#include "UI/battle/TotalHurtShow.h"
#include "UI/framework/UIBase.h"

namespace engine
{
class LoadingBar;
class Text;
class Widget;
} // namespace engine

// The battle scene with the hero and monster panels (screen type 5).
class CCardUI;
class CEffectCombinEvent;
class CFlyWordEffectCombin;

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
    static const int TAG_PANEL_ROUND_TEXT = 5;
    static const int TAG_PANEL_ROUND_BG = 10;
    static const int TEXT_ACTIVE_SKILL_ROUND = 218;
    static const int TAG_COVER = 42;
    static const int TAG_KEZHI = 53;
    static const int TAG_ROUND_TEXT = 198;
    static const int TAG_DROP_PANEL = 332;
    static const int TAG_CARD_DROP = 266;
    static const int TAG_ITEM_DROP = 341;
    static const int TAG_MONEY_DROP = 342;
    static const int TAG_EXIT_BTN = 333;
    static const int TAG_NOT_PVP = 337;
    static const int TAG_PVP = 1573;
    static const int TAG_ACTIVITY_PANEL = 930;
    static const int TAG_ACTIVITY_ROUND = 931;
    static const int TAG_ACTIVITY_MARK = 932;
    static const int TAG_ACTIVITY_COUNTDOWN = 933;
    static const int TAG_ANGER_PANEL = 165;
    static constexpr int ANGER_MARK_COUNT = 8;
    static const int MOB_SLOT_COUNT = 5;
    // Streak panel and its children.
    static const int TAG_STREAK_PANEL = 1417;
    static const int TAG_STREAK_HIDDEN_1 = 1420;
    static const int TAG_STREAK_ANCHOR = 1421;
    static const int TAG_STREAK_HIDDEN_2 = 1422;
    static const int TAG_COMBO_BUFF_PICTURE = 1423;
    static const int TAG_COMBO_BUFF_VALUE = 1424;
    static const int TAG_COMBO_BUFF_FRAME = 1431;
    static const int ACTION_STREAK_WORD = 105;
    static const int TEXT_STREAK_FIRST = 156;
    static const int TEXT_STREAK_SECOND = 157;
    // Hero stand layouts by the line-up's card count 1 to 6.
    static int GetHeroStandLayout(int nCardCount);

    CStandUI();
    ~CStandUI() override;

    bool DoDataExchange() override;
    // Stops the bobbing, unbinds the round blinkers and stops the three fly-word rows.
    bool ReleaseUI() override;
    // Shows the marks of a PvP fight or of any other.
    void OnShowPanel() override;

    // Places the heroes by the stand layout of the line-up's card count.
    void LoadPlayerStandPos();
    void SetSee(bool bSee);
    void ShowExitBtn(bool bShow);
    // The element-restraint chart; null when the layout lacks it.
    engine::Widget* GetKeZhiImage() const { return Ctrl(TAG_KEZHI); }
    void ShowKeZhi(bool bShow);
    // Every lit anger mark hidden, every place shown.
    void InitAngerUI();
    // Lights the first n of the eight anger marks; 0 puts them all out.
    void ShowAnger(int nCount);
    int GetAngerShown() const;
    // The card and item drop counts read "0"; outside PvP fights the money count too.
    void ClearDropNum();
    // "round/max" of the stage's maximum round count ("0/max" for 0 or less).
    void SetRoundNum(int nRound);
    void SetActivityShow(bool bShow);
    void SetActivityTime(float fSeconds) { m_fActivityTime = fSeconds; }
    float GetActivityTime() const { return m_fActivityTime; }
    void SetActivityFight(int nMark) { m_nActivityFight = nMark; }
    int GetActivityFight() const { return m_nActivityFight; }
    // The hero widget on the panel of a hero slot (made when the heroes are placed); null
    // for any other slot or before.
    CCardUI* FindCardInfo(int nPos) const;
    // The hero widget's head fades out or back in over 0.1 s.
    void HeroCardHeadPicFadeOut(int nPos);
    void HeroCardHeadPicFadeIn(int nPos);
    // Hero slots only: the hero is drawn grey (dead) or in colour.
    void SetCardPictureGray(int nPos, bool bGray);
    bool IsCardPictureGray(int nPos) const;
    // Plays the movement on an enemy card's armature (an armature child of its panel); null
    // for hero slots or a card without armature.
    engine::Node* ArmuturePlayAction(int nPos, const std::string& strMovement);
    // For enemy slots 7 to 11 with a fight card whose record has an anger skill: the answers
    // left before it (text 218) on the panel's round text and its background; otherwise both
    // hidden.
    // The round text blinks red at one answer left.
    void ShowMobActiveSkillRound();
    // Enemy slots' round texts and backgrounds: shown for a slot with a fight card when
    // bShow.
    void ShowOrHideSkillRound(bool bShow);
    // The blinker bound to the text starts or stops; nothing for another text.
    void SetMobAsRoundColorStart(engine::Text* pText);
    void SetMobAsRoundColorNone(engine::Text* pText);
    // Null outside 7 to 11.
    CMobASRoundColorChange* FindRoundBlinker(int nPos);
    // The caster's hurt total of a multi-section attack, with the caster's head.
    void ShowTotalHurt(int nPos, int nValue);
    CTotalHurtShow& GetTotalHurtShow() { return m_TotalHurt; }
    int GetTotalHurtPos() const { return m_nTotalHurtPos; }
    int GetTotalHurt() const { return m_nTotalHurt; }
    // Hidden and scaled to 0 / shown at the initial scale; false outside 1 to 11.
    bool HideCard(int nPos);
    bool ShowCard(int nPos);

    // Called by the screen manager each time it makes sure the scene exists; hides the
    // eleven panels and both containers, the hero container back where the heroes were
    // placed.
    void CloseStandUI();
    // Shows again what the revive offer hid: the six hero panels, both containers and the
    // priority-target marker. True.
    virtual bool OpenStandUI();

    // A card-following effect combination at the slot's bind point on the parent, played
    // through the scene; its id, 0 without the panel or the parent.
    int PlayCardFollowEffect(int nPos, int nCombinId, int nBindId, engine::Widget* pParent);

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
    // Animated, the bar eases from its value to the new one (SLoadingBarValueChange);
    // otherwise its easing stops and it is set at once. The percent is held within 0 to
    // 100. True.
    bool SetBlood(int nPercent, int nPos, bool bAnimate);
    int SetvcLoadingbarValue(engine::LoadingBar* pBar, int nPercent, int nPos);
    // The bar's entry, appended on first use; null for a null bar.
    SLoadingBarValueChange* AddvcLoadingbar(engine::LoadingBar* pBar, int nPos);
    void ClearVcLoadingbarState(engine::LoadingBar* pBar);
    void UpdateVcLoadingbar(float dt);
    float GetLoadingBarVCRemain(int nPos) const;
    const std::list<SLoadingBarValueChange>& GetEasedBars() const { return m_listBarEase; }
    // The heroes' bars at once from their fight cards' health (full for a maximum of 0).
    void RefreshHeroCardsBlood();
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
    // The animated way back without the call into the fight flow (the fight is ending).
    void RestoreAfterPlayerAttackEx();
    // Every hero panel back to its waiting place (after the move time when animated).
    void RestoreHeroCardAfterFight(bool bAnimate);
    // The monsters' layout of a fight state: 1 choosing, 3 fighting, 4 anger skill.
    void SetMobStandInfo(int nState) { m_nMobStandState = nState; }
    int GetMobStandInfo() const { return m_nMobStandState; }
    bool IsHeroAway(int nPos) const;

    // Drops: the counts read n, or "0" for n of 0 or less; in PvP fights the money count
    // shows the remaining time and is left alone.
    void ShowItemDropNums(int n);
    void ShowMoneyDrop(int n);
    // The targets of the loot flights; null when the layout lacks them.
    engine::Widget* GetItemDropNum() const { return DropCtrl(TAG_ITEM_DROP); }
    engine::Widget* GetMoneyDropNum() const { return DropCtrl(TAG_MONEY_DROP); }
    // The parent of the flying drop boxes: the effect layer.
    engine::Widget* GetDropLayer() const { return m_pSpecialEffects; }

    // --- the end of a round and of the fight

    // Effect combination 121 (victory) or the one given (failure) at the screen point of
    // bind position 16 on the effect layer, played through the scene; null without the layer
    // or when it cannot be played.
    virtual CEffectCombinEvent* PlayBattleVictoryEffect();
    virtual CEffectCombinEvent* PlayBattleFailEffect(int nCombinId);
    // The treasure-box drop after a round has ended: the quiz panel starts the next round.
    void OnRandTreaBoxEffectEnd(int nId);
    // Seconds the activity countdown has counted in this fight.
    void SetActivityUseTime(float fSeconds) { m_fActivityUseTime = fSeconds; }
    float GetActivityUseTime() const { return m_fActivityUseTime; }
    // The scene's timers and marks of a running fight stop; none runs before the scene's
    // countdowns are built.
    void ForceExit() {}
    // The combo buff display of the streak panel. Playing a combo effect stops the one
    // before; it plays on the streak anchor at the combo offset (configuration string 148,
    // "x|y"); 0 without the anchor or an effect.
    int PlayConAnswerEffect(int nEffect);
    void StopConAnswerEffect();
    // Shows "%d%%" of the buff's single (property, value) pair, value per mille; any other
    // buff, or 0, hides the display.
    void ShowCRBufAttr(int nBuffId);
    void SetCRBufAttrVisible(bool bVisible);
    int GetConAnswerEffectId() const { return m_nConAnswerEffectId; }
    // The streak words over the streak anchor; streak 0 hides the anchor.
    void RefreshContinusRight(int nStreak);
    CFlyWordEffectCombin* GetStreakWords() const { return m_pStreakWords; }
    CFlyWordEffectCombin* GetRoundWaveLeft() const { return m_pRoundWaveLeft; }
    CFlyWordEffectCombin* GetRoundWaveRight() const { return m_pRoundWaveRight; }

private:
    // Streak panel controls, looked up when used: the scene's layouts may lack them.
    engine::Widget* FindStreakCtrl(int nTag) const;

    engine::Widget* Ctrl(int nTag) const;
    // Makes the slot's hero widget on its panel once.
    void SaveHeroCardInfo(int nPos, engine::Widget* pPanel);
    // The slot's bar and the bars of the panel copies its card actions show.
    void SetBarPercent(int nPos, float fPercent);
    // The enemy slot's round text and background; false when either is missing.
    bool FindRoundCtrls(int nPos, engine::Text*& pText, engine::Widget*& pBg) const;
    engine::Widget* DropCtrl(int nTag) const;

    engine::Widget* m_pSpecialEffects = nullptr;
    float m_fActivityTime = 0.0f;
    int m_nActivityFight = 0;
    int m_nAngerShown = 0;
    int m_nTotalHurtPos = 0;
    int m_nTotalHurt = 0;
    bool m_bGray[HERO_SLOT_COUNT + 1] = {};
    CCardUI* m_pHeroCard[HERO_SLOT_COUNT + 1] = {};
    // Where the hero container stood when the heroes were placed.
    engine::Vec2 m_ptHeroContainerHome;
    bool m_bHasContainerHome = false;
    engine::Widget* m_pHeroContainer = nullptr;
    engine::Widget* m_pMonsterContainer = nullptr;
    engine::Widget* m_pCardPanel[CARD_SLOT_COUNT + 1] = {};
    float m_fInitScale[CARD_SLOT_COUNT + 1] = {};
    engine::Vec2 m_ptHeroPlace[HERO_SLOT_COUNT + 1];
    // The slot has a cast home; its panel is raised for a cast.
    bool m_bHasHome[HERO_SLOT_COUNT + 1] = {};
    bool m_bHeroAway[HERO_SLOT_COUNT + 1] = {};
    int m_nRestoreMoves = 0;
    int m_nMobStandState = 0;
    // One entry per bar, never removed; a list keeps the entries in place.
    std::list<SLoadingBarValueChange> m_listBarEase;
    CMobASRoundColorChange m_RoundBlinker[MOB_SLOT_COUNT];
    CTotalHurtShow m_TotalHurt;
    CFlyWordEffectCombin* m_pStreakWords = nullptr;
    CFlyWordEffectCombin* m_pRoundWaveLeft = nullptr;
    CFlyWordEffectCombin* m_pRoundWaveRight = nullptr;
    float m_fActivityUseTime = 0.0f;
    int m_nConAnswerEffectId = 0;
};
