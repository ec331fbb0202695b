#include "tables/TableEffectCombin.h"

#include <string>

#include "tables/EffectCombin.h"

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
        std::string strN = std::to_string(n);
        // "Count" may ask for more parts than the file has columns for.
        if (!HasColumn("File" + strN))
            break;
        CEffectCombin::SEffect effect;
        effect.nType = GetInt("Type" + strN);
        effect.strFile = GetString("File" + strN);
        effect.fTriggerTime = GetFloat("TriggerTime" + strN);
        effect.nOrder = GetInt("Order" + strN);
        effect.bCallBack = GetBool("CallBack" + strN);
        effect.fScale = fScale;
        pInfo->PushEffect(effect);
    }
    return pInfo;
}
