#pragma once

#include "Net/HandleBase.h"
#include "tables/ECurrencyType.h"

// Reply functions of the shops (30098 to 30101).
class CShopHandle : public CHandleBase
{
public:
    CShopHandle() = default;

    void RegistAllSysTemHandle() override;

    // Takes the amount from a currency's balance (gold, rune, coupon, the plaza all count,
    // PvP coin, crusade coin), computed in 64 bits and clamped to the balance's range; items
    // and values outside 1 to 7 change nothing. False only without the player record.
    static bool DecMoney(ECurrencyType eCurrency, long long nAmount);

    // 30098: a purchase.
    static bool BuyTaoBao(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
    // 30099: a shop's goods.
    static bool ReflushTaoBao(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                              unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30100: a sale.
    static bool SellItem(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                         void* pBody, unsigned short uLength);
    // 30101: a shop's goods after a paid refresh.
    static bool ReflushGood(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
};
