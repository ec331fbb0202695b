#pragma once

#include <map>

// The saved crusade state of one card.
struct STrialCardInfo
{
    int nCardId = 0;
    int nHp = 0;
    int nAnger = 0;
};

// The crusade state: restarts used today and the saved health and anger of the player's
// cards and of the current check point's enemy cards.
class CTrialCom
{
public:
    CTrialCom() = default;

    // The crusade state arrived (reply 30237) since the last login.
    void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded ? 1 : 0; }
    bool GetLoaded() const { return m_bLoaded != 0; }
    void SetResetCount(int nCount) { m_nResetCount = nCount; }
    int GetResetCount() const { return m_nResetCount; }
    // The player's crusade coins (currency 7).
    void SetCrusadeCoin(int nCoin) { m_nCrusadeCoin = nCoin; }
    int GetCrusadeCoin() const { return m_nCrusadeCoin; }
    // Forgets the crusade progress.
    void Reset();

    // Card ids of 0 or less are not kept.
    void SetMyCardInfo(const STrialCardInfo& info);
    void SetCheckPointCardInfo(const STrialCardInfo& info);
    // Null for card ids of 0 or less and for cards not saved.
    const STrialCardInfo* GetMyCardInfoByCardId(int nCardId) const;
    const STrialCardInfo* GetCheckPointCardInfoByCardItemId(int nCardId) const;
    // Saves the health and anger of the fight's cards (slots 1 to 6 as own cards, 7 to 11 as
    // the check point's); every card is saved with no health when the exchange limit ended it.
    void UpdateBattleData(bool bRoundLimit);
    // The saved states of the player's cards, by card id.
    const std::map<int, STrialCardInfo>& GetMyCardInfos() const { return m_mapMyCards; }

    // The current check point's correct rate in percent for question class 1 to 8; 0 for
    // another class.
    int GetCheckPointCorrectRateByType(int nClass) const
    {
        return nClass >= 1 && nClass <= CHECK_POINT_RATE_COUNT ? m_CheckPointCorrectRate[nClass - 1] : 0;
    }
    static const int CHECK_POINT_RATE_COUNT = 8;
    // The check point's correct rates of question classes 1 to 8.
    int m_CheckPointCorrectRate[CHECK_POINT_RATE_COUNT] = {};

private:
    static const STrialCardInfo* Find(const std::map<int, STrialCardInfo>& mapCards, int nCardId);

    unsigned char m_bLoaded = 0;
    int m_nResetCount = 0;
    int m_nCrusadeCoin = 0;
    std::map<int, STrialCardInfo> m_mapMyCards;
    std::map<int, STrialCardInfo> m_mapCheckPointCards;
};
