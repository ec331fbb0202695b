#pragma once

#include <map>
#include <vector>

class CCardData;

// Where a card came from; only written to the debug log.
enum EAddCardSource
{
    EAddCardSource_Default = 0,
};

// The cards the player owns, at most one per hero type, the hero cards not owned yet, and
// the main screen's card red dot. The container owns its cards. Main thread only.
class CCardContainer
{
public:
    CCardContainer() = default;
    ~CCardContainer();
    CCardContainer(const CCardContainer&) = delete;
    CCardContainer& operator=(const CCardContainer&) = delete;

    CCardData* GetCardDataByItemType(int nHeroType) const;
    // The owned card of the record's hero type, only when it is that very card id.
    CCardData* GetCardDataByItemID(int nCardId) const;

    // A new card of a hero type already owned is split into its items instead (null is
    // returned); unless silent, the red dot is recomputed.
    CCardData* AddCard(int nCardId, int nLevel, int nStars, bool bSilent, EAddCardSource eSource);

    // Hero cards with a first star only; no duplicate check.
    void LoadNoGetCard(int nCardId);
    // Removes the first entry of the card's hero type.
    void RemoveNoGetCard(int nCardId);
    // The list keeps the order it was loaded in.
    void SortNoGetCard() {}
    void ClearNoGetCard() { m_vNoGetCard.clear(); }
    const std::vector<int>& GetNoGetCardVector() const { return m_vNoGetCard; }

    // Appends the owned card ids in ascending hero-type order.
    void GetCardOIDVector(std::vector<int>& vCardIds) const;
    int GetCardCount() const { return static_cast<int>(m_mapCards.size()); }
    const std::map<int, CCardData*>& GetCardMap() const { return m_mapCards; }

    // Recomputes the red dot and posts "Main_CheckCardState".
    void ChangeCardState();
    bool GetCardState() const { return m_nCardState != 0; }

    // Deletes every owned card; the red dot and the not-yet-owned list stay.
    void ClearCardContainer();

private:
    int m_nCardState = 0;
    std::map<int, CCardData*> m_mapCards;
    std::vector<int> m_vNoGetCard;
};
