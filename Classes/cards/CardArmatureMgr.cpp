#include "cards/CardArmatureMgr.h"

#include "engine/Armature.h"
#include "engine/Widget.h"

#include "Support/Utility.h"
#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"

namespace
{
CAniEffArmatureLoadMgr* LoadMgr()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetAniEffArmatureLoadMgr() : nullptr;
}

} // namespace

CCardArmatureMgr::~CCardArmatureMgr()
{
    while (!m_mapArmature.empty())
        OnWidgetDel(m_mapArmature.begin()->first);
}

bool CCardArmatureMgr::AddArmature(engine::Widget* pWidget, const std::string& strFile,
                                   const std::string& strAction, float fScale, int nOffset)
{
    if (pWidget == nullptr || strFile.empty())
        return false;
    OnWidgetDel(pWidget);
    CAniEffArmatureLoadMgr* pLoad = LoadMgr();
    if (pLoad == nullptr || !pLoad->Load(strFile))
        return false;
    engine::Armature* pArmature = engine::Armature::create(FindName(strFile));
    if (pArmature == nullptr)
    {
        pLoad->UnLoad(strFile, 0.0f);
        return false;
    }
    pArmature->retain();
    pArmature->setScale(fScale);
    const engine::Size size = pWidget->getContentSize();
    pArmature->setPosition(engine::Vec2(size.width / 2, static_cast<float>(nOffset)));
    pWidget->addChild(pArmature);
    if (!strAction.empty())
        pArmature->getAnimation()->play(strAction);
    m_mapArmature[pWidget] = SCardArmature{pArmature, strFile};
    // A widget keeps one destruction callback: the screen manager's, which forgets the
    // widget's pending picture loads and then drops its armature; without the manager the
    // armature is dropped here.
    pWidget->setDestructCallback(
        [](engine::Widget* pGone)
        {
            if (CUIManager::m_pInstance != nullptr)
            {
                CUIManager::m_pInstance->OnWidgetDesCallBack(pGone);
                return;
            }
            CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
            if (pLogic != nullptr && pLogic->GetCardArmatureMgr() != nullptr)
                pLogic->GetCardArmatureMgr()->OnWidgetDel(pGone);
        });
    return true;
}

void CCardArmatureMgr::OnWidgetDel(engine::Widget* pWidget)
{
    auto it = m_mapArmature.find(pWidget);
    if (it == m_mapArmature.end())
        return;
    SCardArmature entry = it->second;
    m_mapArmature.erase(it);
    entry.pArmature->getAnimation()->stop();
    entry.pArmature->removeFromParent();
    entry.pArmature->release();
    if (CAniEffArmatureLoadMgr* pLoad = LoadMgr())
        pLoad->UnLoad(entry.strFile, 0.0f);
}

engine::Armature* CCardArmatureMgr::GetArmature(engine::Widget* pWidget) const
{
    auto it = m_mapArmature.find(pWidget);
    return it != m_mapArmature.end() ? it->second.pArmature : nullptr;
}
