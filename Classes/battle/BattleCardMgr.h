#pragma once

#include <map>
#include <vector>

#include "core/BaseMgr.h"

class CCardInfo;

namespace engine
{
class LoadingBar;
}

// The card views of the twelve battle positions.
class CBattleCardMgr : public CBaseMgr
{
public:
    static const int POSITION_COUNT = 12;

    CBattleCardMgr() = default;
    ~CBattleCardMgr() override;
    CBattleCardMgr(const CBattleCardMgr&) = delete;
    CBattleCardMgr& operator=(const CBattleCardMgr&) = delete;

    // A view for each of the positions 1 to 12.
    bool Init() override;
    void Stop() override {}
    // A position that has a view keeps it (the new one is dropped).
    void PushCardInfo(CCardInfo* pInfo);
    CCardInfo* FindCardInfo(int nPos) const;
    std::vector<engine::LoadingBar*> GetLoadingBar(int nPos) const;

private:
    std::map<int, CCardInfo*> m_mapCardInfo;
};
