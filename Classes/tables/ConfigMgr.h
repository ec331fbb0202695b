#pragma once

#include <string>

// Row ids of the configuration table that the code reads.
enum EConfigType : int
{
    EConfig_FlyWordMax = 1,
    // The answer screen and the exchange moves.
    EConfig_QuestionOptionDelay = 5, // float: seconds between a question and its options
    EConfig_LastBeadInDelay = 9,     // float: extra start delay of the bead chosen last time
    EConfig_ChosenHeroOffsetX = 13,  // float: the chosen-hero effect's offset on the hero
    EConfig_ChosenHeroOffsetY = 14,
    EConfig_AnswerTimeLimit = 19,     // float: seconds to answer
    EConfig_WrongMoveDown = 20,       // int: points the heroes and the screen drop after a wrong answer
    EConfig_RightMoveDown = 21,       // int: the same after a right or perfect answer
    EConfig_ActiveSkillMoveDown = 22, // int: the same for an anger skill
    EConfig_TopicPanelMove = 24,      // float: rise of the question panel
    EConfig_TopicPanelUpTime = 25,    // float: seconds of that rise
    EConfig_ClassPicRotation = 28,    // float: the bead class picture's start angle
    EConfig_ClassPicTurn = 29,        // float: its turn after the move-in, and the turn's seconds
    EConfig_ClassPicTurnTime = 30,
    EConfig_BossAppearBindSet = 31,  // int: bind-position set of the boss-appear effect
    EConfig_BeadBgTurnTime = 73,     // float: seconds of one turn of a bead's background
    EConfig_RecommendBeadLevel = 94, // int: players below this level see the recommended bead
    EConfig_RecommendOffsetX = 120,  // int: the recommended-bead mark's offset
    EConfig_RecommendOffsetY = 121,
    EConfig_OtherPanelMoveDown = 152, // float: the opponent panel's drop after an answer
    EConfig_PerfectWindow = 215,      // float: seconds within which a right answer is perfect
    EConfig_ComboWordParamA = 216,    // float: parameters of the combo floating words
    EConfig_ComboWordWait = 217,      // float: the wait before them
    EConfig_PerfectEffectDelay = 218, // float: the perfect effect's start delay
    EConfig_ComboWordParamB = 219,
    EConfig_LeaveFightTimeScale = 17,
    EConfig_EnterFightTimeScale = 18,
    EConfig_HeroMoveTime = 23,    // float: seconds of the exchange moves (cards, quiz panels, monster
                                  // layouts) and of the fight background's moves and zooms
    EConfig_LogoSeconds = 26,     // wall-clock seconds the logo stays
    EConfig_ShopFlushPoints = 32, // "|"-separated ids of rows, each an "hour|minute" shop refresh
    EConfig_IconGold = 37,        // currency icons
    EConfig_IconRune = 38,
    EConfig_FriendPointText = 42,    // helper friend points, "|": non-friend, friend
    EConfig_DrawFriendPrice = 43,    // gold of one friend draw
    EConfig_DrawRunePrice = 44,      // rune of one rune draw
    EConfig_DrawRuneTenPrice = 45,   // rune of ten rune draws
    EConfig_DrawFreeHours = 46,      // hours between free rune draws
    EConfig_DrawCardBack = 47,       // string: the frame on the back of the flipping card
    EConfig_DrawFriendTenPrice = 48, // gold of ten friend draws
    EConfig_SceneDarkFactor = 49,    // float: how far the fight background's shade darkens it
    EConfig_DropMoveTime = 50,
    EConfig_NoticeNextFactor = 51, // float: share of a notice line's move before the next may start
    EConfig_BlinkTime = 52,
    EConfig_HeroAttackDelayStep = 53,
    EConfig_StarPictureFirst = 54, // star pictures: one star, up to six stars at 59
    EConfig_SignInPatchPrice = 60, // price of a late sign-in
    EConfig_MobFallOffset = 61,    // float: height above its place a monster falls in from
    EConfig_MobFallTime = 62,      // float: seconds of a monster's fall
    EConfig_SceneShadeFadeTime = 64,
    EConfig_DrawFlightTime = 67,  // float: seconds of a drawn icon's flight
    EConfig_DrawPause = 68,       // float: seconds before the next drawn item's flight
    EConfig_CardBagCapacity = 70, // owned cards the bag holds
    EConfig_TimeLog = 71,
    EConfig_MailSystemSender = 72,    // the sender shown for a system mail without one
    EConfig_MailKeepDays = 74,        // days a mail stays in the box
    EConfig_MailTakenKeepDays = 75,   // days a system mail stays once its attachments are taken
    EConfig_ArenaEntriesDay = 76,     // arena races a day
    EConfig_FinalEntriesDay = 77,     // tournament fights a day
    EConfig_CreatePlayerPicture = 78, // picture of the role creation
    EConfig_DesignWidth = 83,
    EConfig_DesignHeight = 84,
    EConfig_ThewGiftAmount = 85,       // the stamina a gift carries, shown in prompts 36 and 37
    EConfig_ThewGiftTakeMax = 86,      // gifts that may be taken a day
    EConfig_ThewGiftGiveMax = 87,      // gifts that may be given a day
    EConfig_CreatePlayerRise = 88,     // points the role creation rises while typing
    EConfig_CreatePlayerMoveTime = 89, // seconds of that move
    EConfig_IconCoupon = 90,
    EConfig_CardLevelUpEffectX = 91, // where a card row's level-up and feeding effects play
    EConfig_CardLevelUpEffectY = 92,
    EConfig_FlyWordStep = 93,     // rise between stacked floating words
    EConfig_FubenItemScale = 95,  // scale of a touched chapter item
    EConfig_MailBoxCapacity = 96, // mails the box holds
    EConfig_CardAddExpEffectX = 97,
    EConfig_CardAddExpEffectY = 98,
    EConfig_GoldWordLife = 99,    // the gold purchase's floating text: life, move, fade
    EConfig_AttrWordStartX = 100, // the card detail's attribute words: start and end points
    EConfig_AttrWordStartY = 101,
    EConfig_AttrWordEndX = 102,
    EConfig_AttrWordEndY = 103,
    EConfig_GoldWordMoveTime = 104,
    EConfig_GoldWordMoveDelay = 105,
    EConfig_GoldWordStartOpacity = 106,
    EConfig_GoldWordEndOpacity = 107,
    EConfig_GoldWordFadeTime = 108,
    EConfig_GoldWordFadeDelay = 109,
    EConfig_AttrWordStep = 110, // delay between the card detail's attribute words
    EConfig_FlyEquipStep = 111, // the advance's flying slot icons: delay step, target, time, scale
    EConfig_FlyEquipX = 112,
    EConfig_FlyEquipY = 113,
    EConfig_FlyEquipTime = 114,
    EConfig_FlyEquipScale = 115,
    EConfig_CardEffectX = 116, // where the star-raise and advance effects play on the card
    EConfig_CardEffectY = 117,
    EConfig_LevelUpEffectX = 118, // where the level-up effect plays
    EConfig_LevelUpEffectY = 119,
    EConfig_FlyWordScale = 122,  // scale of a floating word over a card
    EConfig_ItemBagGap = 123,    // points between the bag's icons and rows
    EConfig_DropBoxClosed = 124, // drop animations: pictures, times, scales and offsets
    EConfig_DropBoxOpened = 125,
    EConfig_DropBoxOpenFade = 126,
    EConfig_DropRiseTime = 127,
    EConfig_DropRiseHeight = 128,
    EConfig_DropLootScale = 129,
    EConfig_DropBoxRest = 130,
    EConfig_DropBoxFlight = 131,
    EConfig_DropLootOffsetX = 132,
    EConfig_DropLootOffsetY = 133,
    EConfig_DropLootEndScale = 134,
    EConfig_MopUpWait = 135,       // seconds between the steps of a sweep result
    EConfig_MopUpScrollTime = 136, // seconds the sweep result list scrolls to its end
    EConfig_FeedStartDelay = 137,  // seconds a feeding press waits before it repeats
    EConfig_FeedInterval = 138,    // seconds between repeated feeds
    EConfig_BloodEaseTime = 139,
    EConfig_ActivityClosedTint = 140, // "r|g|b" of a closed activity tile
    EConfig_RoundBlinkTime = 141,     // blink interval of a monster's last answer before its skill
    EConfig_AtkReviseLow = 142,       // attack revisions marked as strong and as very strong
    EConfig_AtkReviseHigh = 143,
    EConfig_ComboEffectOffset = 148,  // "x|y" offset of the combo effect on the streak anchor
    EConfig_StarRankMedalFirst = 149, // medals of the star ranking's first three places
    EConfig_RechargeTotalTime = 159,
    EConfig_RechargeIntervals = 160, // "|"-separated polling intervals of the recharge
    EConfig_ThewCeiling = 163,       // stamina ceiling of the fight results
    EConfig_IconExp = 200,
    EConfig_IconThew = 201,
    EConfig_BossModelY = 203,       // float: height of a boss talent's model in its panel
    EConfig_CardShowScale = 210,    // float: the revealed card's scale; 1 when not above 0
    EConfig_MailTitleLength = 211,  // width of a player's mail title (a CJK ideograph counts two)
    EConfig_MailPlayerIcon = 212,   // the icon of a player's mail
    EConfig_AngerTapInterval = 214, // float: seconds between two anger-skill taps
    EConfig_StreakWordStep = 220,   // delay step of the streak words
    EConfig_IconPlazaCoin = 221,
    EConfig_HurtShowTime = 222,      // seconds the hurt total stays
    EConfig_LongPressTime = 223,     // float: seconds of a long press on a hero
    EConfig_ChatWorldInterval = 225, // seconds between two world chat messages
    // The fight result screen's timing, floats in seconds: the wait before the count-ups, the
    // gold and experience count-up, the bar's count-up, the wait before the card rows, a row's
    // fade-in, between two rows, the wait before the rewards, between two reward holders.
    EConfig_FightOverStepWait = 226,
    EConfig_FightOverCountTime = 227,
    EConfig_FightOverBarTime = 228,
    EConfig_FightOverRowWait = 229,
    EConfig_FightOverRowFade = 230,
    EConfig_FightOverRowStagger = 231,
    EConfig_FightOverRewardWait = 232,
    EConfig_FightOverRewardStagger = 233,
    EConfig_PvpDailyChallenges = 301, // PvP challenges of a day
    EConfig_PvpCoolDown = 302,        // minutes between two PvP challenges
    EConfig_PvpBuyPrice = 303,        // rune price of one bought PvP challenge
    EConfig_PvpClearCDPrice = 304,    // rune price of clearing the PvP cool-down
    EConfig_PvpFightMinutes = 305,    // minutes a PvP fight may last
    EConfig_PvpHurtRatio = 306,       // damage factor of PvP and crusade fights
    EConfig_PvpCureRatio = 307,       // heal factor of PvP and crusade fights
    EConfig_PvpStunRatio = 308,       // stun chance factor of PvP and crusade fights
    EConfig_AnswerRateBase = 309,     // right answers every player is credited with, against 100 more
    EConfig_TrialResetsVip = 399,     // crusade restarts a day from VIP level 7 up
    EConfig_TrialResets = 400,        // crusade restarts a day below VIP level 7
    EConfig_IconPvpCoin = 401,
    EConfig_IconCrusadeCoin = 402,
    EConfig_IconItem = 403,
    EConfig_LineUpSwipeDistance = 420, // a longer swipe switches the line-up
    EConfig_SignInFrameFirst = 421,    // frame pictures 1 to 13 of the sign-in calendar, to 433
};

// Typed reader of the configuration table (table 1), readable once ReadAllTable has run.
// A missing row reads as 0, 0.0, false or "". Also keeps the three server switch values.
class CConfigMgr
{
public:
    static const int SERVER_SWITCH_COUNT = 3;

    CConfigMgr() = default;

    int GetInt(int nId) const;
    int GetInt(EConfigType eId) const { return GetInt(static_cast<int>(eId)); }
    float GetFloat(int nId) const;
    float GetFloat(EConfigType eId) const { return GetFloat(static_cast<int>(eId)); }
    bool GetBool(int nId) const;
    bool GetBool(EConfigType eId) const { return GetBool(static_cast<int>(eId)); }
    std::string GetString(int nId) const;
    std::string GetString(EConfigType eId) const { return GetString(static_cast<int>(eId)); }

    // The client version: row 1 of the version table, "0.0.0.0" without it.
    std::string GetVersion() const;

    // The server sets all three at once.
    void SetServerSwitch(int nFirst, int nSecond, int nThird);
    // 0 outside 0 to 2.
    int GetServerSwitch(int nIndex) const;

private:
    int m_nServerSwitch[SERVER_SWITCH_COUNT] = {0, 0, 0};
};
