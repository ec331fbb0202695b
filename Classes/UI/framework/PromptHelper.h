#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"

#include "Support/FormatArg.h"

namespace engine
{
class Widget;
}

class CPrompt;
class CPromptBox;

// The id of a row of the prompt table. The rows hold the texts; these are the ids the game
// raises, named after where they are raised.
enum EPrompt : int
{
    EPrompt_None = 0,
    EPrompt_TourContinueRune = 7,
    EPrompt_NoticeText = 8,
    EPrompt_ClientVersionLow = 10,
    EPrompt_LoginAccountError = 11,
    EPrompt_ThewBuy = 12,
    EPrompt_TaskRewardState = 14,
    EPrompt_ThewTooHigh = 14, // the stamina is too high to take a gift
    EPrompt_ShopBuySuccess = 15,
    // Gold short: star raise, advance, chip blend, friend-point draws, tournament continue.
    EPrompt_GoldShort = 17,
    EPrompt_SignatureChanged = 18,
    EPrompt_FriendApplySent = 20,
    EPrompt_FriendApplyRefused = 21,
    EPrompt_FriendCode10 = 35,
    EPrompt_CreateRole = 19,
    EPrompt_CardFeed = 22,
    EPrompt_StarRaiseCheck = 23,
    EPrompt_Equip = 24,
    EPrompt_EquipFormula = 25,
    EPrompt_EquipStrengthen = 26,
    EPrompt_ArenaEntriesUsed = 27, // the arena races of today are used up
    EPrompt_TourEntryCheck = 28,
    EPrompt_EquipAdvance = 29,
    EPrompt_CardAdvanceMax = 32,
    EPrompt_CardAdvanceCheck = 33,
    EPrompt_CardStarMax = 34,
    EPrompt_ThewGiftReceived1 = 36,
    EPrompt_ThewGiftReceived2 = 37,
    EPrompt_ThewGiftSent = 38,
    EPrompt_ThewGiftTaken = 39,
    // Entry checks: arena, activity stages, sweeps, tournament screens and button.
    EPrompt_EntryCheck = 40,
    EPrompt_StageChoice = 41,
    EPrompt_SignInPatch = 42,
    EPrompt_SignIn = 43,
    EPrompt_QueuePick = 44,
    EPrompt_ChallengeConfirm = 45,
    EPrompt_LineUpEmpty = 45, // the line-up in use holds no card
    EPrompt_MailDelete = 46,
    EPrompt_MailSend = 47,
    EPrompt_LoginAccountError2 = 51,
    EPrompt_PasswordChange1 = 54,
    EPrompt_PasswordChange2 = 55,
    EPrompt_PasswordChange3 = 56,
    EPrompt_PlazaAnswer = 60,
    EPrompt_FriendCode11 = 57,
    EPrompt_FriendCode12 = 59,
    EPrompt_FriendSearch = 61,
    EPrompt_FunctionLocked = 63,
    EPrompt_ActivityClosed = 64, // an activity tile out of its window
    EPrompt_Guild = 65,
    EPrompt_PlazaShare = 66,
    EPrompt_PvpBuy = 67,
    EPrompt_PvpCoolDown = 68,
    EPrompt_ChatSend = 69,
    EPrompt_CrusadeReady = 70,
    EPrompt_MoneyCheck = 75,
    EPrompt_NameFilter = 76, // also the refused friend signature
    EPrompt_PvpBuyMax = 77,  // today's PvP challenge purchases are used up
};

// Short messages to the player, driven by the prompt table: a row of channel 1 is a floating
// tip (holds still, fades out, is pushed up once when the next tip arrives; at most three
// stand at a time), a row of channel 2 is queued for the scrolling notice bar. Also feeds the
// notice bar with announcements. Held by the root logic manager; main thread only.
class CPromptHelper : public engine::Ref
{
public:
    // Bytes of a formatted prompt, the terminating zero included.
    static constexpr size_t FORMAT_BUFF_SIZE = 2048;
    static constexpr size_t MAX_TIPS = 3;
    // The depth of the screen layer the tips go on.
    static constexpr int TIP_LAYER_DEPTH = 8;

    struct SPrompt
    {
        CPrompt* pPrompt = nullptr;
        std::string strText;
    };

    CPromptHelper() = default;
    ~CPromptHelper() override;

    // The row's text through the checked formatter with the arguments (a row with none is
    // plain text); an unknown row shows nothing.
    void PromptInfo(EPrompt eId, const CFormatArgs& vecArgs = CFormatArgs());
    void PromptInfo(CPrompt* pPrompt, const std::string& strText);
    void PromptTipsInfo(CPrompt* pPrompt, const std::string& strText);
    void PromptNoticeInfo(CPrompt* pPrompt, const std::string& strText);
    // The row's text with each "^" replaced by the next value, queued whatever its channel.
    void AddNotice(EPrompt eId, const std::vector<std::string>& vecValues);
    void PushNotice(const SPrompt& prompt);
    // The oldest queued notice, else the next standing notice in turn; false when none.
    bool PopNotice(SPrompt& prompt);
    bool PopNomalNotice(SPrompt& prompt);
    bool PopSystemNotice(SPrompt& prompt);
    // Asks the announcement helper for a random announcement from id 1 up.
    void AddTableNotice();

    // Tip mechanics; a tip's id is the id of its fade effect.
    void PushTips(unsigned uId);
    void ControlTipCount();
    void OneByShow();
    void RealPushTips(unsigned uId);
    void MoveTip(int nId);
    void StopMove(unsigned uId);
    void PromptEnd(int nId);
    void RemoveTip(unsigned uId);
    void RemoveTipFromMem(unsigned uId);
    void DestroyTip(int nId);

    const std::list<unsigned>& GetTips() const { return m_listTips; }
    const std::map<unsigned, int>& GetMovedTips() const { return m_mapMovedTips; }
    CPromptBox* GetTipBox(unsigned uId) const;
    size_t GetNoticeCount() const { return m_listNotice.size(); }

    // Advanced at every pull of the notice bar.
    int GetNoticePullCount() const { return m_nNoticePullCount; }
    void SetNoticePullCount(int nCount) { m_nNoticePullCount = nCount; }

    // The tip layout, read on first use and kept.
    engine::Widget* GetTipTemplate();

private:
    std::list<unsigned> m_listTips;
    std::map<unsigned, int> m_mapMovedTips;
    std::map<unsigned, CPromptBox*> m_mapTipBox;
    int m_nSystemNoticeIndex = 0;
    std::list<SPrompt> m_listNotice;
    std::vector<SPrompt> m_vecSystemNotice;
    int m_nNoticePullCount = -1;
    engine::Widget* m_pTipTemplate = nullptr;
};
