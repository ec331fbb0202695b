#pragma once

#include <cstdint>
#include <string>

// The player's numbers for the current login, addressed by slot number (0 to 43). Every
// subsystem reads and writes them through CPlayer::GetDynamicData(). All slots are signed
// 32-bit values, except that slots 4 and 5 together hold the gold as one unsigned 64-bit
// value (low word in slot 4), slots 15 and 41 are flags, and the text of slot 22 (the
// player's signature, filled by the login replies) is kept as a string beside the slots.
// Only the level and the stamina have setters with side effects. Main thread only.
class CDynamicData
{
public:
    static constexpr int SLOT_COUNT = 44;

    enum ESlot
    {
        SLOT_LEVEL = 0,
        SLOT_EXP = 1,
        SLOT_THEW = 2, // stamina
        SLOT_RESERVED_3 = 3,
        SLOT_GOLD_LOW = 4,
        SLOT_GOLD_HIGH = 5,
        SLOT_RUNE = 6,
        SLOT_RESERVED_7 = 7,
        SLOT_FIGHT_KIND = 8, // dungeon type tab; 7 PvP, 8 crusade while set up
        SLOT_CUR_FUBEN = 9,  // current stage id, -1 none
        SLOT_CUR_MAP = 10,   // current dungeon map id, -1 none
        SLOT_FRIEND_POINT = 11,
        SLOT_FREE_DRAW_TIME = 12,
        SLOT_THEW_GIFT_GOT = 13,   // today
        SLOT_THEW_GIFT_GIVEN = 14, // today
        SLOT_ACCEPT_FRIEND = 15,   // flag
        SLOT_THEW_BUY = 16,        // today
        SLOT_GOLD_BUY = 17,        // today
        SLOT_FUBEN_RESET_BUY = 18, // today
        SLOT_VIP_LEVEL = 19,
        SLOT_LOGIN_RESERVED = 20,
        SLOT_NEWBIE_STEP = 21,
        SLOT_SIGNATURE = 22, // text, see GetSignature
        SLOT_VIP_EXP = 23,
        SLOT_ARENA_ENTRIES = 24, // today
        SLOT_FINAL_ENTRIES = 25, // tournament, today
        SLOT_COUPON = 26,
        SLOT_BOX1_FOLLOWS = 27, // a treasure box follows round 1
        SLOT_BOX2_FOLLOWS = 28, // ... round 2
        SLOT_FIGHT_RESERVED_29 = 29,
        SLOT_FIGHT_RESERVED_30 = 30,
        SLOT_BOX1_VALUE = 31,
        SLOT_BOX2_VALUE = 32,
        SLOT_BOX1_WON = 33,
        SLOT_BOX2_WON = 34,
        SLOT_RELIVE_COUNT = 35,    // relives used in the current fight
        SLOT_SHOW_RIGHT_ITEM = 36, // last show-the-right-answer tool used
        SLOT_SHOW_RIGHT_NUM = 37,
        SLOT_REMOVE_TWO_ITEM = 38, // last remove-two-wrong-answers tool used
        SLOT_REMOVE_TWO_NUM = 39,
        SLOT_TOOL_RUNE = 40,      // rune spent on answer tools in the fight
        SLOT_LAST_FIGHT_WON = 41, // flag
        SLOT_NOVICE_QUESTIONS = 42,
        SLOT_RESERVED_43 = 43,
    };

    CDynamicData();

    // A slot outside 0 to 43 reads 0 and is not written. Slots 4 and 5 are the two words of
    // the gold; slot 22 holds no number (its text is GetSignature).
    int GetSlot(int nSlot) const;
    void SetSlot(int nSlot, int nValue);
    // Adds to a slot, held at the int range instead of wrapping.
    void AddSlot(int nSlot, int nDelta);

    // Slots 0 to 34 but the reserved 3 and 7 back to their initial values; slots 35 to 43 keep
    // theirs.
    void ClearDynamicData();

    // Stores the level. A rise from a level above 0 reports a level-up to the analytics
    // bridge; level 200 closes the new-player exam; "update_open" is posted every time.
    void SetCurLevel(int nLevel);
    int GetCurLevel() const { return m_nSlot[SLOT_LEVEL]; }
    // Stores the stamina and lets the stage list redraw it.
    void SetCurThew(int nThew);
    int GetCurThew() const { return m_nSlot[SLOT_THEW]; }

    // The gold as the server sends it; adding saturates at the top and spending more than is
    // held is refused, so the value never wraps through 0.
    uint64_t GetGold() const;
    void SetGold(uint64_t uGold);
    void AddGold(uint64_t uGold);
    bool SpendGold(uint64_t uGold);

    const std::string& GetSignature() const { return m_strSignature; }
    void SetSignature(const std::string& strText) { m_strSignature = strText; }

    bool GetAcceptFriendApply() const { return (m_nSlot[SLOT_ACCEPT_FRIEND] & 0xFF) != 0; }
    void SetAcceptFriendApply(bool bAccept) { m_nSlot[SLOT_ACCEPT_FRIEND] = bAccept ? 1 : 0; }
    bool GetLastFightWon() const { return (m_nSlot[SLOT_LAST_FIGHT_WON] & 0xFF) != 0; }
    void SetLastFightWon(bool bWon) { m_nSlot[SLOT_LAST_FIGHT_WON] = bWon ? 1 : 0; }

    // Typed readers of the slots most Parts use.
    int GetExp() const { return m_nSlot[SLOT_EXP]; }
    int GetRune() const { return m_nSlot[SLOT_RUNE]; }
    int GetFightKind() const { return m_nSlot[SLOT_FIGHT_KIND]; }
    int GetCurFubenId() const { return m_nSlot[SLOT_CUR_FUBEN]; }
    int GetCurMapId() const { return m_nSlot[SLOT_CUR_MAP]; }
    int GetVipLevel() const { return m_nSlot[SLOT_VIP_LEVEL]; }
    int GetReliveCount() const { return m_nSlot[SLOT_RELIVE_COUNT]; }

private:
    static bool IsSlot(int nSlot) { return nSlot >= 0 && nSlot < SLOT_COUNT; }
    static int InitialValue(int nSlot);

    int32_t m_nSlot[SLOT_COUNT];
    std::string m_strSignature;
};
