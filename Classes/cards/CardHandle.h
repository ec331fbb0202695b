#pragma once

#include "Net/HandleBase.h"

// Reply functions of the card protocol (30072 to 30077, 30079 to 30081): confirmations of
// the card and equipment operations, handed to the card rules. Each refuses (false, no
// effect) a missing player record or card rules, a missing or short body (one log line), a
// slot outside 0 to 5 and another id.
class CCardHandle : public CHandleBase
{
public:
    CCardHandle() = default;

    void RegistAllSysTemHandle() override;

    // i32 card, i32 item, i32 item count, i32 level, i32 experience; false for a card not
    // owned.
    static bool Card_AddExp(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    // i32 card.
    static bool Card_Call(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
    // i32 card, i32 stars (1 to 5).
    static bool Card_StarAdd(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 card before the advance; false when the advance result screen cannot be had.
    static bool Card_Advance(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 card, i32 slot.
    static bool Equip_PutOn(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    // i32 card, i32 slot, i32 level, u64 gold.
    static bool Equip_LevelUp(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                              unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 item.
    static bool Piece_Compose(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                              unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 equipment.
    static bool Equip_Compose(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                              unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 card, i32 n, then n i32 slots; the body must hold all n.
    static bool Equip_Quick(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
};
