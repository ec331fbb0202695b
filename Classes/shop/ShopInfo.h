#pragma once

#include <cstdint>

// One shop's state in the player record: its paid refresh count and its last refresh time
// (Unix seconds). The goods replies fill it.
class CShopInfo
{
public:
    CShopInfo() = default;

    void SetFlushCount(int nCount) { m_nFlushCount = nCount; }
    int GetFlushCount() const { return m_nFlushCount; }
    void AddFlushCount() { ++m_nFlushCount; }
    void InitFlushCount(int nCount) { SetFlushCount(nCount); }
    void SetFlushTime(uint64_t uTime) { m_uFlushTime = uTime; }
    uint64_t GetFlushTime() const { return m_uFlushTime; }
    void InitFlushTime(uint64_t uTime) { SetFlushTime(uTime); }

private:
    int m_nFlushCount = 0;
    uint64_t m_uFlushTime = 0;
};
