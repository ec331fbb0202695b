/*
 * Carries two ids and a rate as unsigned values that start at zero; a negative int passed to a
 * setter wraps, so -1 would become the largest value.
 */
#pragma once

#include "tables/TableBaseInfo.h"

// One card the treasure-box draw shows while it spins (lotteryrare.tab).
class CBoxRandom : public CTableBaseInfo
{
public:
    void SetCardId(unsigned int n) { m_uCardId = n; }
    unsigned int GetCardId() const { return m_uCardId; }
    void SetItemId(unsigned int n) { m_uItemId = n; }
    unsigned int GetItemId() const { return m_uItemId; }
    void SetRate(unsigned int n) { m_uRate = n; }
    unsigned int GetRate() const { return m_uRate; }

private:
    unsigned int m_uCardId = 0;
    unsigned int m_uItemId = 0;
    unsigned int m_uRate = 0;
};
