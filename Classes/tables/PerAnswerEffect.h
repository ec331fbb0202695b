#pragma once

#include <memory>
#include <vector>

#include "tables/TableBaseInfo.h"

// The function a perfect-answer skill effect adds to the skill.
struct SPerAnswerAddFunc
{
    int nFuncType = 0;
    int nCamp = 0;
    std::vector<int> vTargets;
    int nNum = 0;
    std::vector<float> vData;
};

// A perfect-answer skill effect, named by a card's perfect skill effect id.
class CPerAnswerEffect : public CTableBaseInfo
{
public:
    // Creates the added function once and returns it.
    SPerAnswerAddFunc* CreatePerAnswerAddFunc();
    // Null when the effect adds no function.
    const SPerAnswerAddFunc* GetPerAnswerAddFunc() const { return m_pAddFunc.get(); }

    void SetEffectPrepare(int n) { m_nEffectPrepare = n; }
    int GetEffectPrepare() const { return m_nEffectPrepare; }
    void SetPreparePoint(int n) { m_nPreparePoint = n; }
    int GetPreparePoint() const { return m_nPreparePoint; }
    void SetEffect(int n) { m_nEffect = n; }
    int GetEffect() const { return m_nEffect; }
    void SetEffectPoint(int n) { m_nEffectPoint = n; }
    int GetEffectPoint() const { return m_nEffectPoint; }

private:
    int m_nEffectPrepare = 0;
    int m_nPreparePoint = 0;
    int m_nEffect = 0;
    int m_nEffectPoint = 0;
    std::unique_ptr<SPerAnswerAddFunc> m_pAddFunc;
};
