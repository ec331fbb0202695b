#pragma once

#include "arena/AnswerParam.h"
#include "core/BaseSingleTon.h"
#include "core/ObjectPool.h"
#include "core/SingleMgr.h"
#include "game/Player.h"

// The object pools of player objects and answer records; both grow in steps of 50.
class CObjectPoolMgr : public CBaseSingleTon<CObjectPoolMgr>, public CSingleMgr
{
public:
    static const unsigned int DEFAULT_GROW_STEP = 50;

    CObjectPoolMgr() = default;

    AnswerParam* MallocAnswerParam();
    void FreeAnswerParam(AnswerParam* pParam);
    // Sets the answer pool's growth step and creates that many records at once.
    void SetAnswerParamPoolSize(unsigned int nSize);

    CPlayer* MallocPlayer();
    void FreePlayer(CPlayer* pPlayer);

    const CObjectPool<AnswerParam>& GetAnswerParamPool() const { return m_AnswerParamPool; }
    const CObjectPool<CPlayer>& GetPlayerPool() const { return m_PlayerPool; }

private:
    CObjectPool<CPlayer> m_PlayerPool;
    unsigned int m_nPlayerGrowStep = DEFAULT_GROW_STEP;
    CObjectPool<AnswerParam> m_AnswerParamPool;
    unsigned int m_nAnswerParamGrowStep = DEFAULT_GROW_STEP;
};
