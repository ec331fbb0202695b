/*
 * Implements the parts of a card row that need more than a plain assignment: bounded arrays, maps
 * keyed by star, flat parameter lists and the talent list. Getters that find nothing return 0, so
 * a caller can't tell a missing entry from a stored zero.
 */
#include "tables/CardParam.h"

#include "Support/Utility.h"

CCardParam::CCardParam()
{
    // Neither array has an initialiser in the class, so without these loops unset properties and
    // slots would hold indeterminate values.
    for (float& f : m_fProp)
        f = 0.0f;
    for (int& n : m_nAdvanceEquip)
        n = 0;
}

bool CCardParam::SetCardPropValue(int nIndex, float fValue)
{
    if (nIndex < 0 || nIndex >= PROP_COUNT)
        return false;
    m_fProp[nIndex] = fValue;
    return true;
}

float CCardParam::GetCardPropValue(int nIndex) const
{
    if (nIndex < 0 || nIndex >= PROP_COUNT)
        return 0.0f;
    return m_fProp[nIndex];
}

void CCardParam::SetHpGrowCoefficient(int nStar, float fValue)
{
    m_mapHpGrow.Emplace(nStar, fValue);
}

void CCardParam::SetAtkGrowCoefficient(int nStar, float fValue)
{
    m_mapAtkGrow.Emplace(nStar, fValue);
}

float CCardParam::GetHpGrowCoefficient(int nStar) const
{
    const float* pValue = m_mapHpGrow.Find(nStar);
    return pValue == nullptr ? 0.0f : *pValue;
}

float CCardParam::GetAtkGrowCoefficient(int nStar) const
{
    const float* pValue = m_mapAtkGrow.Find(nStar);
    return pValue == nullptr ? 0.0f : *pValue;
}

void CCardParam::SetCardSplitParam(int nItemId, int nNum)
{
    m_vSplit.push_back(nItemId);
    m_vSplit.push_back(nNum);
}

int CCardParam::GetCardSplitItemID() const
{
    // Valid only while exactly one pair is stored: a second SetCardSplitParam call makes the size
    // 4, and both getters then return 0.
    return m_vSplit.size() == 2 ? m_vSplit[0] : 0;
}

int CCardParam::GetCardSplitItemNum() const
{
    return m_vSplit.size() == 2 ? m_vSplit[1] : 0;
}

void CCardParam::SetCardMergeNeedParam(int nItemId, int nNum, int nMoney)
{
    m_vMergeNeed.push_back(nItemId);
    m_vMergeNeed.push_back(nNum);
    m_vMergeNeed.push_back(nMoney);
}

int CCardParam::GetCardMergeNeedItemID() const
{
    // One call stores three values; a second makes the size 6, and all three merge getters fall
    // back to 0.
    return m_vMergeNeed.size() == 3 ? m_vMergeNeed[0] : 0;
}

int CCardParam::GetCardMergeNeedItemNum() const
{
    return m_vMergeNeed.size() == 3 ? m_vMergeNeed[1] : 0;
}

int CCardParam::GetCardMergeNeedMoney() const
{
    return m_vMergeNeed.size() == 3 ? m_vMergeNeed[2] : 0;
}

void CCardParam::SetCardEvolutionNeedParam(int nStar, int nItemId, int nNum, int nMoney)
{
    SCardEvolutionNeed need;
    need.nMoney = nMoney;
    need.nItemId = nItemId;
    need.nItemNum = nNum;
    m_mapEvolutionNeed.Emplace(nStar, need);
}

int CCardParam::GetCardEvolutionNeedItemID(int nStar) const
{
    const SCardEvolutionNeed* pNeed = m_mapEvolutionNeed.Find(nStar);
    return pNeed == nullptr ? 0 : pNeed->nItemId;
}

int CCardParam::GetCardEvolutionNeedItemNum(int nStar) const
{
    const SCardEvolutionNeed* pNeed = m_mapEvolutionNeed.Find(nStar);
    return pNeed == nullptr ? 0 : pNeed->nItemNum;
}

int CCardParam::GetCardEvolutionNeedMoney(int nStar) const
{
    const SCardEvolutionNeed* pNeed = m_mapEvolutionNeed.Find(nStar);
    return pNeed == nullptr ? 0 : pNeed->nMoney;
}

void CCardParam::SetCardAdvanceNeedEquip(int nSlot, int nEquipId)
{
    if (nSlot < 0 || nSlot >= ADVANCE_EQUIP_COUNT)
        return;
    m_nAdvanceEquip[nSlot] = nEquipId;
}

int CCardParam::GetCardAdvanceNeedEquip(int nSlot) const
{
    if (nSlot < 0 || nSlot >= ADVANCE_EQUIP_COUNT)
        return 0;
    return m_nAdvanceEquip[nSlot];
}

void CCardParam::SetCardSource(const std::string& strText)
{
    std::vector<std::string> vPieces;
    SplitString(strText, vPieces, '|');
    // The set drops repeated ids and sorts them, so pieces 7, 3 and 7 leave 3 and 7. Ids from
    // earlier calls stay.
    for (const std::string& strPiece : vPieces)
        m_setOrigin.insert(StringToInt(strPiece));
}

void CCardParam::PushAnswerTalent(int nId)
{
    // Dropping ids of 0 and below keeps 0 free to mean "no talent" in the getters.
    if (nId > 0)
        m_vAnswerTalent.push_back(nId);
}

int CCardParam::GetAnswerTalent() const
{
    return m_vAnswerTalent.size() == 1 ? m_vAnswerTalent[0] : 0;
}

int CCardParam::GetRandomAnswerTalent() const
{
    // Must come before the draw: an empty list would give the range 0 to -1 and has no element to
    // return.
    if (m_vAnswerTalent.empty())
        return 0;
    // The bounds are the first and last valid index; three talents give Random(0, 2).
    int nIndex = Random(0, static_cast<int>(m_vAnswerTalent.size()) - 1);
    return m_vAnswerTalent[nIndex];
}
