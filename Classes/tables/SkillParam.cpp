/*
 * Gives access to a skill's elements by index and looks up its effect record. Setters go through
 * Element, which creates an element on first write; getters go through FindElement, which creates
 * nothing and returns null for an unset one. Both check the index, so the setters silently ignore
 * a bad index and the getters answer it like an unset element.
 */
#include "tables/SkillParam.h"

#include "tables/ETable.h"
#include "tables/SkillEffect.h"
#include "tables/TableDataMgr.h"

CSkillEffect* CSkillParam::GetSkillEffect() const
{
    // Looked up by id on every call and not cached, so the skill holds no pointer into the other
    // table.
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr)
        return nullptr;
    return pTables->GetData<CSkillEffect>(TABLE_SKILL_EFFECT, m_nSkillEffectId);
}

SkillFuncParam* CSkillParam::Element(int nElement)
{
    if (nElement < 0 || nElement >= ELEMENT_COUNT)
        return nullptr;
    // Created by whichever setter comes first; the later ones fill the same element.
    if (!m_pElement[nElement])
        m_pElement[nElement].reset(new SkillFuncParam());
    return m_pElement[nElement].get();
}

const SkillFuncParam* CSkillParam::FindElement(int nElement) const
{
    if (nElement < 0 || nElement >= ELEMENT_COUNT)
        return nullptr;
    return m_pElement[nElement].get();
}

void CSkillParam::SetSelectCamp(int nElement, int nCamp)
{
    if (SkillFuncParam* pElement = Element(nElement))
        pElement->SetCamp(nCamp);
}

// 0 means no element, but an element created by another setter and never given a camp answers -1,
// its own default.
int CSkillParam::GetSelectCamp(int nElement) const
{
    const SkillFuncParam* pElement = FindElement(nElement);
    return pElement ? pElement->GetCamp() : 0;
}

void CSkillParam::SetSelectNum(int nElement, int nNum)
{
    if (SkillFuncParam* pElement = Element(nElement))
        pElement->SetNum(nNum);
}

int CSkillParam::GetSelectNum(int nElement) const
{
    const SkillFuncParam* pElement = FindElement(nElement);
    return pElement ? pElement->GetNum() : 0;
}

void CSkillParam::SetSelectRange(int nElement, const std::vector<int>& vRange)
{
    if (SkillFuncParam* pElement = Element(nElement))
        pElement->SetRange(vRange);
}

bool CSkillParam::GetSelectRange(int nElement, std::vector<int>& vRange) const
{
    const SkillFuncParam* pElement = FindElement(nElement);
    // On false the caller's vRange keeps its old contents.
    if (pElement == nullptr)
        return false;
    vRange = pElement->GetRange();
    return true;
}

void CSkillParam::AddFuncProp(int nElement, int nFuncType, const std::vector<float>& vValues)
{
    // The element keeps its first function, so a second call for the same index changes nothing.
    if (SkillFuncParam* pElement = Element(nElement))
        pElement->SetFuncData(nFuncType, vValues);
}

const SSkillFuncData* CSkillParam::GetFuncProp(int nElement) const
{
    const SkillFuncParam* pElement = FindElement(nElement);
    return pElement ? pElement->GetFuncData() : nullptr;
}

void CSkillParam::AddChangePropData(int nElement, const std::vector<int>& vProp,
                                    const std::vector<float>& vOdds)
{
    // The result is dropped: lists of unequal length add no pairs, yet the element exists from
    // then on.
    if (SkillFuncParam* pElement = Element(nElement))
        pElement->SetChangePropSkillData(vProp, vOdds);
}

const std::vector<SChangePropData>* CSkillParam::GetChangePropDataList(int nElement) const
{
    const SkillFuncParam* pElement = FindElement(nElement);
    return pElement ? pElement->GetChangePropData() : nullptr;
}

const SkillFuncParam* CSkillParam::GetSkillFunParam(int nElement) const
{
    return FindElement(nElement);
}
