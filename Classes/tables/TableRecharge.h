#pragma once

#include <map>
#include <string>

#include "tables/SerialTable.h"

// vip.tab: the recharge packs, with the pack of each store product id.
class CTableRecharge : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

    // The pack id of a store product id (the first pack that carries it), 0 when none.
    int GetTableRechargeId(const std::string& strProductId) const;

private:
    std::map<std::string, int> m_mapProductPack;
};
