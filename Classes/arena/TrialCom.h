#pragma once

#include <string>
#include <vector>

// The saved crusade state of one of the player's cards.
struct STrialCardInfo
{
    int nCardId = 0;
    int nHp = 0;
    int nAnger = 0;
    int nReserved = 0; // always 0
};

// A captain or an opponent card of a check point.
struct STrialCardParam
{
    int nCardId = 0;
    int nLevel = 0;
    int nStar = 0;
};

// The saved crusade state of one of the opponent's five cards.
struct STrialCheckPointCardInfo
{
    int nCardId = 0;
    int nHp = 0;
    int nAnger = 0;
    int nMaxHp = 0;
};

// The crusade state: the ladder of fifteen check points with their captains, the opponent
// viewed or challenged last, and the health and anger that the player's cards and the
// opponent's five cards carry from one crusade fight to the next. Indices outside their
// ranges are refused: setters do nothing, getters give null or 0.
class CTrialCom
{
public:
    static constexpr int CHECK_POINT_COUNT = 15;
    static constexpr int CHECK_POINTS_PER_CHAPTER = 5;
    static constexpr int CHAPTER_COUNT = 3;
    static constexpr int OPPONENT_CARD_COUNT = 5;
    static constexpr int QUESTION_CLASS_COUNT = 8;
    static constexpr int CRUSADE_FUBEN_ID = 6001;

    CTrialCom() { Reset(); }

    // Forgets the crusade; the viewed check point keeps its value.
    void Reset();

    bool GetLoaded() const { return m_bLoaded != 0; }
    void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded ? 1 : 0; }

    // Restarts used today; an open map redraws its restart button.
    void SetResetCount(int nCount);
    int GetResetCount() const { return m_nResetCount; }

    void SetCheckPoint(int nCheckPoint) { m_nCheckPoint = nCheckPoint; }
    int GetCheckPoint() const { return m_nCheckPoint; }
    void SetNextReward(int nNextReward) { m_nNextReward = nNextReward; }
    int GetNextReward() const { return m_nNextReward; }
    void SetViewCheckPoint(int nCheckPoint) { m_nViewCheckPoint = nCheckPoint; }
    int GetViewCheckPoint() const { return m_nViewCheckPoint; }
    // Clamped to the three chapters.
    void SetChapter(int nChapter);
    int GetChapter() const { return m_nChapter; }
    void SetOpponentLevel(int nLevel) { m_nOpponentLevel = nLevel; }
    int GetOpponentLevel() const { return m_nOpponentLevel; }
    void SetOpponentName(const std::string& strName) { m_strOpponentName = strName; }
    const std::string& GetOpponentName() const { return m_strOpponentName; }
    // The player's crusade coins (currency 7).
    void SetCrusadeCoin(int nCoin) { m_nCrusadeCoin = nCoin; }
    int GetCrusadeCoin() const { return m_nCrusadeCoin; }

    // Captains of check points 0 to 14; a card id of 0 or less is refused.
    void SetCheckPointCaptain(int nIndex, int nCardId, int nLevel, int nStar);
    const STrialCardParam* GetCheckPointCaptainByIndex(int nIndex) const;
    void ResetCheckPointCaptain();

    // The opponent's cards 0 to 4; a card id of 0 or less is refused.
    void SetCheckPointCard(int nIndex, int nCardId, int nLevel, int nStar);
    const STrialCardParam* GetCheckPointCardByIndex(int nIndex) const;
    void ResetCheckPointCard();

    // The saved states of the opponent's cards 0 to 4; a card id of 0 or less is refused.
    void SetCheckPointCardInfo(int nIndex, int nCardId, int nHp, int nAnger, int nMaxHp);
    const STrialCheckPointCardInfo* GetCheckPointCardInfoByIndex(int nIndex) const;
    void ResetCheckPointCardInfo();
    // The first opponent state of that card; null for 0 or less or none.
    const STrialCheckPointCardInfo* GetCheckPointCardInfoByCardItemId(int nCardId) const;
    // Health and anger of an existing opponent state; nothing when none holds the card.
    void UpdateCheckPointCardInfo(int nCardId, int nHp, int nAnger);

    // The opponent's correct rate in percent of question classes 1 to 8 (0 for others).
    void SetCheckPointCorrectRate(int nClass, int nRate);
    int GetCheckPointCorrectRateByType(int nClass) const;
    void ResetCheckPointCorrectRate();

    // Appends a state for a card the player owns; nothing for any other card.
    void SetMyCardInfo(int nCardId, int nHp, int nAnger);
    // The first state of that card; null for 0 or less or none.
    const STrialCardInfo* GetMyCardInfoByCardId(int nCardId) const;
    // Updates the first state of an owned card, or appends one when it has none.
    void UpdateMyCardInfo(int nCardId, int nHp, int nAnger);
    void ResetMyCardInfo() { m_vecMyCardInfo.clear(); }
    // The own states in arrival order.
    const std::vector<STrialCardInfo>& GetMyCardInfos() const { return m_vecMyCardInfo; }

    // Saves the health and anger of a crusade fight's cards: slots 1 to 6 as own cards, 7 to
    // 11 into the opponent's existing states; every card with no health when the fight ran
    // to its round limit.
    void UpdateBattleData(bool bRoundLimit);

    // The stage of crusade fights.
    static int GetFubenId() { return CRUSADE_FUBEN_ID; }

private:
    static bool IsOwned(int nCardId);
    STrialCardInfo* FindMyCardInfo(int nCardId);

    unsigned char m_bLoaded = 0;
    int m_nResetCount = 0;
    int m_nCheckPoint = 0;
    int m_nNextReward = 0;
    std::vector<STrialCardInfo> m_vecMyCardInfo;
    STrialCardParam m_CheckPointCaptain[CHECK_POINT_COUNT];
    STrialCardParam m_CheckPointCard[OPPONENT_CARD_COUNT];
    STrialCheckPointCardInfo m_CheckPointCardInfo[OPPONENT_CARD_COUNT];
    int m_nChapter = 0;
    int m_nOpponentLevel = 0;
    std::string m_strOpponentName;
    int m_nViewCheckPoint = 0;
    int m_CheckPointCorrectRate[QUESTION_CLASS_COUNT] = {};
    int m_nCrusadeCoin = 0;
};
