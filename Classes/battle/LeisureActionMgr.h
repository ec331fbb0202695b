#pragma once

#include <map>

#include "engine/Vec2.h"

#include "core/BaseMgr.h"

class CLeisureActionSimu;

// Idle bobbing of the five monster panels of the battle scene.
class CLeisureActionMgr : public CBaseMgr
{
public:
    static constexpr int FIRST_MOB_SLOT = 7;
    static constexpr int LAST_MOB_SLOT = 11;
    // Between the first rises of neighbouring slots when all start together.
    static constexpr float START_STEP = 0.1f;

    CLeisureActionMgr();
    ~CLeisureActionMgr() override;
    CLeisureActionMgr(const CLeisureActionMgr&) = delete;
    CLeisureActionMgr& operator=(const CLeisureActionMgr&) = delete;

    // Nothing without the battle scene.
    void PlayAllMobLeisure();
    void StopAllMobLeisure();
    // Monster slots only; nothing without the battle scene.
    void PlayMobLeisure(int nPos);
    void StopMobLeisure(int nPos);
    void SetInitPos(int nPos, const engine::Vec2& pt);

    // Null outside the monster slots.
    CLeisureActionSimu* FindSimu(int nPos) const;

private:
    std::map<int, CLeisureActionSimu*> m_mapSimu;
};
