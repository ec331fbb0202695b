#pragma once

#include <memory>
#include <vector>

#include "tables/SharedValue.h"

// One property change of a skill element: the property and its odds in percent.
struct SChangePropData
{
    int nPropId = 0;
    float fOdds = 0.0f;
};

// The function of a skill element: its type and values.
struct SSkillFuncData
{
    int nFuncType = 0;
    std::vector<float> vValues;
};

// One element of a skill: where it picks its targets and what it does to them.
class SkillFuncParam
{
public:
    void SetCamp(int nCamp) { m_nCamp = nCamp; }
    int GetCamp() const { return m_nCamp; }
    void SetNum(int nNum) { m_nNum = nNum; }
    int GetNum() const { return m_nNum; }
    // Target ranges repeat from skill to skill: they are shared values.
    void SetRange(const std::vector<int>& vRange) { m_range.Set(vRange); }
    const std::vector<int>& GetRange() const { return m_range.Get(); }

    // Set once; later calls leave the first function.
    void SetFuncData(int nFuncType, const std::vector<float>& vValues);
    const SSkillFuncData* GetFuncData() const { return m_pFuncData.get(); }

    // Appends the pairs; lists of different lengths are a data fault shown in a message box.
    bool SetChangePropSkillData(const std::vector<int>& vProp, const std::vector<float>& vOdds);
    const std::vector<SChangePropData>* GetChangePropData() const { return m_pChangeProp.get(); }

private:
    int m_nCamp = -1;
    int m_nNum = 0;
    CSharedIntList m_range;
    std::unique_ptr<SSkillFuncData> m_pFuncData;
    std::unique_ptr<std::vector<SChangePropData>> m_pChangeProp;
};
