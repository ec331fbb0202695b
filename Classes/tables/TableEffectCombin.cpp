#include "tables/TableEffectCombin.h"

#include <deque>
#include <string>

#include "tables/EffectCombin.h"

namespace
{

struct SPartColumns
{
    std::string strType, strFile, strTriggerTime, strOrder, strCallBack;
};

// The column names of part n (from 1), built the first time a row asks for them: a row
// stops at the first part whose file column is missing, so they are as many as the columns.
const SPartColumns& PartColumns(size_t n)
{
    static std::deque<SPartColumns> s_dqColumns;
    while (s_dqColumns.size() < n)
    {
        const std::string strN = std::to_string(s_dqColumns.size() + 1);
        s_dqColumns.push_back(
            {"Type" + strN, "File" + strN, "TriggerTime" + strN, "Order" + strN, "CallBack" + strN});
    }
    return s_dqColumns[n - 1];
}

} // namespace

CTableBaseInfo* CTableEffectCombin::ReadRow()
{
    int nId = GetInt("Id");
    if (nId == 0)
        return nullptr;
    CEffectCombin* pInfo = new CEffectCombin();
    pInfo->SetId(nId);
    pInfo->SetShake(GetInt("Shake"));
    pInfo->SetShakeDelay(GetFloat("ShakeDelay"));
    pInfo->SetForceNoRotate(GetBool("ForceNoRotate"));
    int nCount = GetInt("Count");
    float fScale = GetFloat("Scale");
    for (int n = 1; n <= nCount; ++n)
    {
        const SPartColumns& columns = PartColumns(static_cast<size_t>(n));
        // "Count" may ask for more parts than the file has columns for.
        if (!HasColumn(columns.strFile))
            break;
        CEffectCombin::SEffect effect;
        effect.nType = GetInt(columns.strType.c_str());
        effect.strFile = GetView(columns.strFile.c_str());
        effect.fTriggerTime = GetFloat(columns.strTriggerTime.c_str());
        effect.nOrder = GetInt(columns.strOrder.c_str());
        effect.bCallBack = GetBool(columns.strCallBack.c_str());
        effect.fScale = fScale;
        pInfo->PushEffect(effect);
    }
    return pInfo;
}
