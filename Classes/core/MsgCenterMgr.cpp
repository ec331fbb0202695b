/*
 * Routes each post to the subscribers of its text key. m_mapModels holds one model per key, made
 * by the first subscription and kept until the destructor deletes it. Every DispatchMsg form looks
 * the key up, wraps a plain value in a parameter and lets the model make the calls.
 */
#include "core/MsgCenterMgr.h"

CMsgCenterMgr::~CMsgCenterMgr()
{
    for (auto& entry : m_mapModels)
        delete entry.second;
    m_mapModels.clear();
}

bool CMsgCenterMgr::AddSubscription(const std::string& strKey,
                                    const CMsgModel::SubscriptionPtr& pSubscription)
{
    // A new key gets a null entry here, and pModel refers to that slot, so the assignment below
    // stores the model in the map.
    CMsgModel*& pModel = m_mapModels[strKey];
    if (pModel == nullptr)
        pModel = new CMsgModel(strKey);
    return pModel->Add(pSubscription);
}

void CMsgCenterMgr::RemoveReceiverEverywhere(const void* pReceiver)
{
    // Models left empty stay in the map, so a handler may call this during a dispatch.
    for (auto& entry : m_mapModels)
        entry.second->RemoveReceiver(pReceiver);
}

CMsgModel* CMsgCenterMgr::FindModel(const std::string& strKey) const
{
    auto it = m_mapModels.find(strKey);
    return it != m_mapModels.end() ? it->second : nullptr;
}

bool CMsgCenterMgr::HasMsgModel(const std::string& strKey) const
{
    return FindModel(strKey) != nullptr;
}

// All subscribers share this one param, so a later one sees what an earlier one changed.
void CMsgCenterMgr::DispatchMsg(const std::string& strKey, CMsgParam& param)
{
    if (CMsgModel* pModel = FindModel(strKey))
        pModel->Dispatch(param);
}

void CMsgCenterMgr::DispatchMsg(const std::string& strKey)
{
    if (CMsgModel* pModel = FindModel(strKey))
    {
        CMsgParam param;
        pModel->Dispatch(param);
    }
}

void CMsgCenterMgr::DispatchMsg(const std::string& strKey, const std::string& strText)
{
    if (CMsgModel* pModel = FindModel(strKey))
    {
        CMsgParam param(strText);
        pModel->Dispatch(param);
    }
}

void CMsgCenterMgr::DispatchMsg(const std::string& strKey, const char* szText)
{
    if (CMsgModel* pModel = FindModel(strKey))
    {
        CMsgParam param(szText);
        pModel->Dispatch(param);
    }
}

void CMsgCenterMgr::DispatchMsg(const std::string& strKey, int nValue)
{
    if (CMsgModel* pModel = FindModel(strKey))
    {
        CMsgParam param(nValue);
        pModel->Dispatch(param);
    }
}

void CMsgCenterMgr::DispatchMsg(const std::string& strKey, void* pObj)
{
    if (CMsgModel* pModel = FindModel(strKey))
    {
        // The pointer's type is lost here; receivers must cast back to the type posted.
        CMsgParam param(pObj);
        pModel->Dispatch(param);
    }
}
