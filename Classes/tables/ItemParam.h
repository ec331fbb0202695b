#pragma once

#include <set>
#include <string>
#include <string_view>

#include "tables/SharedValue.h"
#include "tables/TableBaseInfo.h"

// The item table's "type" column. 4 never occurs in the table: as a bag tab it stands for
// equipment together with equipment pieces.
enum EItemType : int
{
    EItemType_Normal = 1,
    EItemType_Piece = 2,   // card pieces, drawn with the bead of their element
    EItemType_CardExp = 3, // ordinary items that may be fed to cards
    EItemType_Equip = 4,
    EItemType_EquipPiece = 5, // compounded into equipment
};

// One item of item.tab: materials, consumables, card pieces and equipment pieces.
class CItemParam : public CTableBaseInfo
{
public:
    // "|"-separated stage ids where the item drops; repeats collapse.
    void SetItemSource(const std::string& strText);
    const std::set<int>& GetItemSource() const { return m_setOrigin.Get(); }

    void SetStuff(int nItemId, int nCount)
    {
        m_nStuffId = nItemId;
        m_nStuffCount = nCount;
    }
    int GetStuff() const { return m_nStuffId; }
    int GetStuffCount() const { return m_nStuffCount; }

    void SetType(int n) { m_nType = n; }
    int GetType() const { return m_nType; }
    void SetIcon(std::string_view str) { m_textIcon.SetLike(str); }
    const std::string& GetIcon() const { return m_textIcon.Get(); }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void SetDesc(std::string_view str) { m_strDesc.assign(str.data(), str.size()); }
    const std::string& GetDesc() const { return m_strDesc; }
    void SetSellPrice(int n) { m_nSellPrice = n; }
    int GetSellPrice() const { return m_nSellPrice; }
    void SetQuality(int n) { m_nQuality = n; }
    int GetQuality() const { return m_nQuality; }
    void SetAttr(int n) { m_nAttr = n; }
    int GetAttr() const { return m_nAttr; }
    void SetComposeMoney(int n) { m_nComposeMoney = n; }
    int GetComposeMoney() const { return m_nComposeMoney; }
    void SetCardExp(int n) { m_nCardExp = n; }
    int GetCardExp() const { return m_nCardExp; }
    void SetNameQuality(int n) { m_nNameQuality = n; }
    int GetNameQuality() const { return m_nNameQuality; }
    void SetAnswerToolKind(int n) { m_nAnswerToolKind = n; }
    int GetAnswerToolKind() const { return m_nAnswerToolKind; }
    void SetNextId(int n) { m_nNextId = n; }
    int GetNextId() const { return m_nNextId; }
    void SetAutoSell(int n) { m_nAutoSell = n; }
    int GetAutoSell() const { return m_nAutoSell; }
    void SetOriginText(std::string_view str) { m_textOriginText.SetLike(str); }
    const std::string& GetOriginText() const { return m_textOriginText.Get(); }

private:
    int m_nType = 0;
    CSharedText m_textIcon;
    std::string m_strName;
    std::string m_strDesc;
    int m_nSellPrice = 0;
    CSharedIdSet m_setOrigin;
    int m_nQuality = 0;
    int m_nAttr = 0;
    int m_nStuffId = 0;
    int m_nStuffCount = 0;
    int m_nComposeMoney = 0;
    int m_nCardExp = 0;
    int m_nNameQuality = 0;
    int m_nAnswerToolKind = 0;
    int m_nNextId = 0;
    int m_nAutoSell = 0;
    CSharedText m_textOriginText{" "};
};
