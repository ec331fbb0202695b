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
class CCardWholeBodyUI;
class CEffectCombinEvent;
class CStandCard;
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
    // The opponent's stand layouts by its card count 1 to 5 (205 down to 201; 0 otherwise).
    static int GetPvpStandLayout(int nCardCount);

    CStandUI();
    ~CStandUI() override;

    bool DoDataExchange() override;
    // Stops the bobbing, unbinds the round blinkers and stops the three fly-word rows.
    bool ReleaseUI() override;
    // Shows the marks of a PvP fight or of any other.
    void OnShowPanel() override;

    // Places the heroes by the stand layout of the line-up's card count.
    void LoadPlayerStandPos();
    // Places the monsters by a stand layout (the round's stand id), or the opponent's cards
    // by the layout of their count.
    void LoadMobStandPos(int nLayout);
    void LoadPvpMobStandPos(int nCount);
    int GetMobStandLayout() const { return m_nMobStandLayout; }
    int GetHeroStandLayoutId() const { return m_nHeroStandLayout; }
    // A panel to its place (and its scale, when asked); the slot's card widget is made once.
    void SetCardInfo(const CStandCard* pPlace, engine::Widget* pPanel, bool bScale);
    // The stand place of the slot in the layout row; null when either is missing.
    static const CStandCard* GetStandInfo(int nLayout, int nPos);
    engine::Vec2 GetInitCardPos(int nPos) const;
    // The monster widget on a monster slot's panel; null elsewhere or before.
    CCardWholeBodyUI* FindMonsterCardInfo(int nPos) const;
    // Card pictures: the monster's armature or full-body picture, the hero's head and stars,
    // the bar backgrounds and element pictures; nothing for a missing widget or record.
    void SetCardPictureByID(int nCardId, int nPos);
    void SetCardPicture(int nPos);
    void SetCardHead(int nPos);
    void SetCardStart(int nPos);
    bool SetPlayerBloodBgPic(int nCardId, int nPos);
    bool SetMobBloodPic(int nCardId, int nPos);
    bool SetMobPropertyPic(int nCardId, int nPos);
    static int GetCardPropByItemID(int nCardId);
    // Hero widget pictures (hero slots with a widget; a card id needs its record): the rim is
    // hidden, the head frame and the element bead take a frame or the card element's.
    void SetCardRim(int nCardId, int nPos);
    void SetCardPictureCircle(const std::string& strFrame, int nPos);
    void SetCardPictureCircle(int nCardId, int nPos);
    void SetCardColour(const std::string& strFrame, int nPos);
    void SetCardColour(int nCardId, int nPos);
    // Stars 0 to 5 of a monster slot's star row; -1 takes the record's first stars. At most
    // six are shown.
    void ShowMobStarLevel(int nCardId, int nPos, int nStars);
    // One monster slot's panel and the monster container become visible; false outside 7 to 11.
    bool OpenStandUI(int nPos);
    void SetActivityRound(int nRound);
    // The hero's waiting place, saved when the heroes came in.
    engine::Vec2 getPlayerCardOrignPosition(int nPos) const;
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
    // The activity countdown runs while the mark is set.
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
    // The end of a card action that carried a panel away: the panel and its buff icons are
    // hidden; nothing for another event or one that is gone.
    void OnCardMoveToActionEnd(int nId);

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
    // Places a panel; nothing outside 1 to 11.
    void SetCardPos(const engine::Vec2& pt, int nPos);
    // Nothing is kept to clear: the panels stay where they are.
    void ClearCardPos() {}
    // A hero panel's health-bar background (hero slots), a monster panel's element bead,
    // round background and round text (monster slots); null otherwise.
    engine::Widget* GetPlayerBloodbgView(int nPos) const;
    engine::Widget* GetMobPropView(int nPos) const;
    engine::Widget* GetMobActiveRoundBgImg(int nPos) const;
    engine::Text* GetMobActiveSkillRoundText(int nPos) const;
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
    bool DoEventAdd() override;

    // --- touch
    // Texts of the touches.
    static constexpr int TEXT_CANNOT_CAST = 122;
    static constexpr int TEXT_ANGER_MISSING = 146;
    static constexpr int TEXT_TIPS_NAME = 172;
    static constexpr int TEXT_TIPS_ANGER = 173;
    static constexpr int TEXT_TIPS_PERFECT = 174;
    static constexpr int TEXT_TIPS_TEXT = 175;
    static constexpr int TEXT_EXIT_TITLE = 41;
    static constexpr int TEXT_EXIT = 40;
    static constexpr int TEXT_EXIT_QUIZ_ACTIVITY = 192;
    static constexpr int TEXT_EXIT_ARENA = 246;
    static constexpr int EFFECT_ACTIVE_SKILL = 92;
    // A hero panel: a tap casts the anger skill of a full-anger hero, a long press shows
    // its tips; began and cancelled count as well as ended.
    void ClickStandPanel(engine::Ref* pSender, engine::TouchEventType eType);
    // A monster panel: a tap marks the priority target, a second tap removes the mark.
    void ClickMobStandPanel(engine::Ref* pSender, engine::TouchEventType eType);
    // The exit button offers the forced exit on touch began.
    void ClickBtnExit(engine::Ref* pSender, engine::TouchEventType eType);
    // A press held for configuration 223 seconds shows the tips.
    void ActiveSkillTipsShowLogic(float dt);
    void ShowActiveSkillTips(int nSlot);
    void HideActiveSkillTips();
    void PlayCardActiveSkillEffect(int nSlot);
    void SelMobTarget(int nSlot);
    void ClearMobTarget();
    void CardActiveSkillAngerPrompt(int nSlot);
    void OnHideActiveSkillTipsEnd(int nId);
    int GetLongPressSlot() const { return m_nLongPressSlot; }
    bool IsTipsOpen() const { return m_bTipsOpen; }
    // The game-clock milliseconds of the last anger-skill tap taken, for the whole program.
    static unsigned GetLastActiveSkillTouch() { return s_uLastActiveSkillTouch; }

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
    // The same cast to the centred active-skill place.
    bool HeroCardPlayActiveCastAction(int nPos, int nBeadClass, float fSeconds);
    // For a hero whose card record names an armature file: a new armature of that file,
    // attached to nothing, moves to the cast target after the slot's cast home is saved.
    // False when there is no file, target or armature.
    bool HeroCardArmaturePlayCastAction(int nPos, int nBeadClass, float fSeconds);
    // Stores or replaces the hero slot's cast home with its panel's place.
    void SaveHeroCardCastPos(int nPos);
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
    // --- the exchange moves
    // The heroes walk in along the hero-entry row of the line-up's card count, then all
    // drop into their waiting places, whose end moves the answer screen's beads in.
    void HeroShowRules();
    void AllHeroMoveDown();
    void PlayActionCallBack(int nId);
    void AllHeroMoveDownCallBack(int nId);
    // The hero-entry row of a line-up card count 1 to 6 (rows 5, 4, 3, 2, 1, 17; 0 otherwise).
    static int GetHeroAppearRow(int nCardCount);
    // The heroes rise after the bead choice, those of the bead's set further.
    void MoveUpHeroCardAfterChoseProp(int nProp);
    void PlaySelectedCardEffect(int nProp);
    // The heroes drop into the fight after the answer (a move of duration 0 after the move
    // time), those of the bead's set further.
    void MoveDownHeroCardEnterFight(int nDrop, int nProp);
    // After the answer's effect: every hero panel moves down; the sixth move's end starts
    // the exchange.
    void MoveDownHeroCardOnAnswerEffectDone(int nDrop);
    // The exchange starts: the skill trigger's uses, both sides' buffs, the staged attacks.
    void OnMoveDownHeroCardAedEnd(int nId);
    // --- set pieces
    // The first exchange's fight-begin effect (153 for an activity stage with an activity
    // type, else 128); its end opens the bead choice unless a boss or opponent talent starts.
    // False when it cannot be played.
    bool PlayFightBeginEffect();
    void PlayFightBeginEffectCallBack(int nId);
    bool PlayBossAnswerTalent();
    void PlayBossFallEndEffect(int nPos);
    // The round wave (nothing starts it): effect 156, a wait, the round number's words.
    void PlayFightBeginEffectWaitEffectCallBack(int nId);
    void PlayBattleWaveEffectCallBack(int nId);
    void PlayBattleWaveEffectWaitEffectCallBack(int nId);
    void PlayBattleWaveLeftActionCallBack(int nId);
    void PlayBattleWaveRightActionCallBack(int nId) { (void)nId; }
    void PlayBattleWaveLeftActionWaitEffectCallBack(int nId);
    // The treasure box between two rounds: its effect, the question drawn, the author head's
    // action whose end asks the question over the falling box.
    void PlayAppearTreaBoxEffect();
    bool SetViewAuthorHead(const std::string& strHead);
    void OnAuthorHeadEffectStart(int nId);
    void OnAuthorHeadEffectEnd(int nId);
    void ShowTreaBoxSprite();
    void RemoveTreaBoxSprite();
    void OnTreaBoxFallEnd(int nId);
    bool IsTreaBoxShown() const { return m_pTreaBox != nullptr; }
    // The battle manager's treasure-box index: 0 the first box, any other value the second.
    int GetTreaBoxIndex() const;
    void RemoveTreaBox() { RemoveTreaBoxSprite(); }
    // The box's drop after a right answer; its end starts the next round.
    void PlayRandTreaBoxEffect();
    // The activity countdown (every frame) and the PvP countdown (every second); each ends
    // the fight by force when it runs out.
    void UpDataActivityCountDown(float dt);
    void showPVPRemainTime();
    void MoveTime(float dt);
    void FrameOnMovePerSecond(float dt) override;
    int GetPvpSeconds() const { return m_nPvpSeconds; }
    // The running scene into "screenshot.png", then screen 163.
    bool saveScreenShop();
    // The casting heroes line up centred over the hero row: the slot's target, (0, 0) for a
    // hero that does not cast.
    engine::Vec2 GetHeroCardCastMoveTo(int nPos, int nProp) const;
    engine::Vec2 GetHeroCardActiveCastMoveTo(int nPos, int nProp) const;
    // The hero row box, measured once the heroes have come in.
    void SaveHeroCardSizePosInfo();
    int GetHeroRowLeft() const { return m_nRowLeft; }
    int GetHeroRowRight() const { return m_nRowRight; }
    void SetHeroRowBox(int nLeft, int nRight, int nWidth, int nHeight, int nY);
    // Undoes the rise after the bead choice at once.
    void RevertMoveUpHeroCardAfterChoseProp(int nProp);
    // The monsters' layout of a fight state: 0, 2 stand, 1 choosing, 3 fighting, 4 anger
    // skill. Living monsters scale and move to their places; the first scale's end restarts
    // the bobbing.
    void SetMobStandInfo(int nState);
    void SetMobStandInfoImme(int nState);
    void SetMobStandInfoEnd(int nId);
    int GetMobStandInfo() const { return m_nMobStandState; }
    bool IsHeroAway(int nPos) const;

    // Drops: the counts read n, or "0" for n of 0 or less; in PvP fights the money count
    // shows the remaining time and is left alone.
    void ShowItemDropNums(int n);
    void ShowCardDropNums(int n);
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
    // The heroes' heads fade back in, the bobbing stops and the treasure box goes.
    void ForceExit();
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
    static unsigned s_uLastActiveSkillTouch;
    // The hero's anger skill during the answer, when the skill may be released then.
    void CastDuringAnswer(int nSlot);
    int m_nLongPressSlot = 0;
    float m_fLongPressTime = 0.0f;
    bool m_bTipsOpen = false;

    // Streak panel controls, looked up when used: the scene's layouts may lack them.
    engine::Widget* FindStreakCtrl(int nTag) const;

    engine::Widget* Ctrl(int nTag) const;
    // Makes the slot's hero widget on its panel once.
    void SaveHeroCardInfo(int nPos, engine::Widget* pPanel);
    void SaveMonsterCardInfo(int nPos, const CStandCard* pPlace, engine::Widget* pPanel);
    // The place of a monster slot for a fight state in the monster layout; null when none.
    const CStandCard* MobStatePlace(int nState, int nPos) const;
    void MoveMobPosTo(const CStandCard* pPlace, engine::Widget* pPanel);
    // The slot's bar and the bars of the panel copies its card actions show.
    void SetBarPercent(int nPos, float fPercent);
    // The enemy slot's round text and background; false when either is missing.
    bool FindRoundCtrls(int nPos, engine::Text*& pText, engine::Widget*& pBg) const;
    // Raises a hero panel and moves it to the target after saving its place; a (0, 0) target
    // is no cast.
    bool CastHeroTo(int nPos, const engine::Vec2& ptTarget, float fSeconds);
    engine::Widget* DropCtrl(int nTag) const;

    engine::Widget* m_pSpecialEffects = nullptr;
    float m_fActivityTime = 0.0f;
    int m_nActivityFight = 0;
    int m_nAngerShown = 0;
    int m_nTotalHurtPos = 0;
    int m_nTotalHurt = 0;
    bool m_bGray[HERO_SLOT_COUNT + 1] = {};
    CCardUI* m_pHeroCard[HERO_SLOT_COUNT + 1] = {};
    CCardWholeBodyUI* m_pMobCard[CARD_SLOT_COUNT + 1] = {};
    int m_nMobStandLayout = 0;
    int m_nHeroStandLayout = 0;
    // The hero row box.
    int m_nRowLeft = 10000;
    int m_nRowRight = -10000;
    int m_nRowCardWidth = 0;
    int m_nRowCardHeight = 0;
    int m_nRowY = 0;
    engine::Vec2 m_ptWaitPlace[HERO_SLOT_COUNT + 1];
    bool m_bHasWaitPlace[HERO_SLOT_COUNT + 1] = {};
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
    engine::Node* m_pTreaBox = nullptr;
    int m_nPvpSeconds = 0;
    int m_nConAnswerEffectId = 0;
};
