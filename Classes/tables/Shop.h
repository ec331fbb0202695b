#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableBaseInfo.h"

// One shop of shop.tab (id = the shop kind): its columns and how its refreshes are paid.
class CShop : public CTableBaseInfo
{
public:
    // Appends to the column list (repeats kept) and to the column set.
    void AddFieldId(int nId);
    int GetFieldCount() const { return static_cast<int>(m_vFieldId.size()); }
    // Column i from 0; 0 outside the list.
    int GetFieldId(int i) const;
    bool ContainField(int nId) const { return m_setFieldId.count(nId) != 0; }

    // The price of the next paid refresh after nRefreshCount refreshes:
    // first price + count x step, clamped to the int range.
    int GetRefreshPrice(int nRefreshCount) const;

    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    // Text id of the refresh confirmation.
    void SetTipId(int n) { m_nTipId = n; }
    int GetTipId() const { return m_nTipId; }
    // Currency of a paid refresh.
    void SetCurrencyType(int n) { m_nCurrency = n; }
    int GetCurencyType() const { return m_nCurrency; }
    void SetInitMoney(int n) { m_nInitMoney = n; }
    int GetInitMoney() const { return m_nInitMoney; }
    void SetAddMoney(int n) { m_nAddMoney = n; }
    int GetAddMoney() const { return m_nAddMoney; }
    // The currency whose amount the shop screen shows, and the item counted as it.
    void SetBuyMoneyType(int n) { m_nBuyMoneyType = n; }
    int GetBuyMoneyType() const { return m_nBuyMoneyType; }
    void SetBuyMoney(int n) { m_nBuyMoney = n; }
    int GetBuyMoney() const { return m_nBuyMoney; }

private:
    std::vector<int> m_vFieldId;
    std::set<int> m_setFieldId;
    std::string m_strName;
    int m_nTipId = 0;
    int m_nCurrency = 0;
    int m_nInitMoney = 0;
    int m_nAddMoney = 0;
    int m_nBuyMoneyType = 0;
    int m_nBuyMoney = 0;
};
