#pragma once

#include <map>
#include <vector>

// Where an item came from; only written to the debug log.
enum EItemSource
{
    EItemSource_Default = 0,
    EItemSource_CardSplit = 1, // the split of a second copy of a card
    EItemSource_Other = 2,
    EItemSource_GM = 3,
};

// The answer-tool kinds of the item table's "answer" column.
enum EATConsItemType
{
    EATConsItemType_None = 0,
    EATConsItemType_RemoveTwoWrong = 1,
    EATConsItemType_ShowRight = 2,
};

// The player's item bag: the count of each item and the order in which the item kinds first
// arrived. After every change the card red dot is recomputed; after every gain the scripts
// learn the item's new total. Main thread only.
class CPropsContainer
{
public:
    CPropsContainer() = default;

    // Counts saturate at the int range rather than wrap. An item stays in the bag whatever
    // its count, until DeleteProps takes its last unit.
    void AddProps(int nItemId, int nCount, EItemSource eSource);
    // False, and nothing changes, for an item that is absent or held fewer times than asked.
    bool DeleteProps(int nItemId, int nCount);

    int GetPropsNum(int nItemId) const;
    int GetItemCount() const { return static_cast<int>(m_vItemOrder.size()); }
    // The id at that place of the arrival order; 0 outside it.
    int GetItemId(int nIndex) const;

    // The first item in ascending id order whose record has the answer-tool kind: its count
    // and its id; 0 when there is none.
    int GetATItemNums(EATConsItemType eKind) const;
    int GetATItemID(EATConsItemType eKind) const;

    void DeletePropsFormVector(int nItemId);
    void ClearPropsContainer();

private:
    // The entry of the first item of that answer-tool kind, or end.
    std::map<int, int>::const_iterator FindATItem(EATConsItemType eKind) const;

    std::vector<int> m_vItemOrder;
    std::map<int, int> m_mapItemCount;
};
