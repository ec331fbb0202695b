#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/SharedValue.h"
#include "tables/TableBaseInfo.h"

// One piece of equipment of equip.tab.
class CEquipParam : public CTableBaseInfo
{
public:
    static constexpr int PROP_COUNT = 18;
    static constexpr int DATA_COLUMN_COUNT = 16;

    // The property index that column "data" + n fills (n = 1 to 16), in equip.tab and in
    // equipqianghua.tab; -1 outside. Indices 15 and 16 have no column.
    static int GetDataColumnProp(int n);

    CEquipParam();

    bool SetEquipPropValue(int nIndex, float fValue);
    float GetEquipPropValue(int nIndex) const;

    // "|"-separated stage ids where the piece drops; repeats collapse.
    void SetItemSource(const std::string& strText);
    const std::set<int>& GetItemSource() const { return m_setOrigin.Get(); }

    // Composition materials, one (item id, count) pair per material.
    void PushStuff(int nItemId, int nCount);
    int GetStuff(int i) const;
    int GetStuffCount(int i) const;
    int GetStuffSize() const { return static_cast<int>(m_vStuffId.size()); }

    // The advance materials as one flat list.
    void SetAdvanceStuff(const std::vector<int>& v) { m_vAdvanceStuff = v; }
    const std::vector<int>& GetAdvanceStuff() const { return m_vAdvanceStuff; }

    void SetPart(int n) { m_nPart = n; }
    int GetPart() const { return m_nPart; }
    void SetSourceId(int n) { m_nSourceId = n; }
    int GetSourceId() const { return m_nSourceId; }
    void SetNeedLevel(int n) { m_nNeedLevel = n; }
    int GetNeedLevel() const { return m_nNeedLevel; }
    void SetIcon(std::string_view str) { m_textIcon.SetLike(str); }
    const std::string& GetIcon() const { return m_textIcon.Get(); }
    void SetDesc(std::string_view str) { m_strDesc.assign(str.data(), str.size()); }
    const std::string& GetDesc() const { return m_strDesc; }
    void SetSellPrice(int n) { m_nSellPrice = n; }
    int GetSellPrice() const { return m_nSellPrice; }
    void SetNextId(int n) { m_nNextId = n; }
    int GetNextId() const { return m_nNextId; }
    // Row of equipqianghua.tab that gives the growth per strengthening level.
    void SetGrowthId(int n) { m_nGrowthId = n; }
    int GetGrowthId() const { return m_nGrowthId; }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void SetNeedMoney(int n) { m_nNeedMoney = n; }
    int GetNeedMoney() const { return m_nNeedMoney; }
    void SetQuality(int n) { m_nQuality = n; }
    int GetQuality() const { return m_nQuality; }
    void SetComposeMoney(int n) { m_nComposeMoney = n; }
    int GetComposeMoney() const { return m_nComposeMoney; }
    void SetNameQuality(int n) { m_nNameQuality = n; }
    int GetNameQuality() const { return m_nNameQuality; }

private:
    int m_nPart = -1;
    int m_nSourceId = -1;
    int m_nNeedLevel = 0;
    float m_fProp[PROP_COUNT];
    CSharedText m_textIcon;
    std::string m_strDesc;
    int m_nSellPrice = 0;
    int m_nNextId = 0;
    std::vector<int> m_vAdvanceStuff;
    int m_nGrowthId = 0;
    std::string m_strName;
    int m_nNeedMoney = 0;
    CSharedIdSet m_setOrigin;
    int m_nQuality = 0;
    std::vector<int> m_vStuffId;
    std::vector<int> m_vStuffCount;
    int m_nComposeMoney = 0;
    int m_nNameQuality = 0;
};
