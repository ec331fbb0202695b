/*
 * Hangs an animated armature on a widget in place of its picture and keeps a record of it, keyed
 * by widget. The add methods go through Attach, which drops the old armature, creates and records
 * the new one and sets the widget's destruction callback; after that it is only scaled and placed.
 * Each record owns one armature reference and one loader reference of its file, given back
 * together in OnWidgetDel or the destructor. PlayArmatureAction runs one-off actions, and
 * OnActionEnd brings the default action back.
 */
#include "cards/CardArmatureMgr.h"

#include "engine/Armature.h"
#include "engine/ImageView.h"
#include "engine/Widget.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "tables/CardParam.h"

const std::string CCardArmatureMgr::m_sDefaultAction;

namespace
{
// Fight positions up to this one are the player's heroes.
const int LAST_HERO_POS = 6;

// Null once the game logic is gone; loading then fails and unloading does nothing, so callers need
// no test of their own.
CAniEffArmatureLoadMgr* LoadMgr()
{
    return Logic() != nullptr ? Logic()->GetAniEffArmatureLoadMgr() : nullptr;
}

// Guards the play calls: a null armature, missing data and an empty or unknown name all count as
// no movement.
bool HasMovement(engine::Armature* pArmature, const std::string& strName)
{
    const engine::ArmatureData* pData = pArmature != nullptr ? pArmature->getArmatureData() : nullptr;
    return pData != nullptr && !strName.empty() && pData->findMovement(strName) >= 0;
}

engine::Widget* Child(engine::Widget* pParent, const char* szName)
{
    return pParent != nullptr ? pParent->getWidgetChildByName(szName) : nullptr;
}
} // namespace

CCardArmatureMgr::~CCardArmatureMgr()
{
    for (auto& entry : m_mapArmature)
    {
        // The armature may stay on its widget; its one-off action must not call back here.
        entry.second.pArmature->getAnimation()->setMovementEventCallFunc(nullptr);
        UnLoadArmatureInfo(entry.second.strFile);
        entry.second.pArmature->release();
    }
    m_mapArmature.clear();
}

bool CCardArmatureMgr::LoadArmatureInfo(const std::string& strFile)
{
    CAniEffArmatureLoadMgr* pLoad = LoadMgr();
    return pLoad != nullptr && !strFile.empty() && pLoad->Load(strFile);
}

void CCardArmatureMgr::UnLoadArmatureInfo(const std::string& strFile)
{
    if (CAniEffArmatureLoadMgr* pLoad = LoadMgr())
        pLoad->UnLoad(strFile, 0.0f);
}

// The loader reference is taken before creation and given back if creation fails, so a non-null
// result comes with exactly one reference that its record must return later.
engine::Armature* CCardArmatureMgr::CreateArmature(const std::string& strFile)
{
    if (!LoadArmatureInfo(strFile))
        return nullptr;
    engine::Armature* pArmature = engine::Armature::create(FindName(strFile));
    // A file without the armature it is named after keeps no reference.
    if (pArmature == nullptr)
        UnLoadArmatureInfo(strFile);
    return pArmature;
}

engine::Armature* CCardArmatureMgr::Attach(engine::Widget* pWidget, const std::string& strFile,
                                           const std::string& strAction)
{
    if (pWidget == nullptr)
        return nullptr;
    // Must come before the new record is stored: overwriting the map entry would lose the old
    // armature's reference and its file's. The old armature is therefore gone even when the new
    // one cannot be made.
    DelArmature(pWidget);
    engine::Armature* pArmature = CreateArmature(strFile);
    if (pArmature == nullptr)
        return nullptr;
    // Reached only when the armature exists, so a failed creation does not empty the widget's
    // picture.
    if (Screens() != nullptr)
        Screens()->LoadCtrlEmptyTexture(pWidget);
    pArmature->retain();
    m_mapArmature[pWidget] = SArmatureInfo{pArmature, strFile, strAction, pWidget};
    pWidget->addChild(pArmature);
    if (HasMovement(pArmature, strAction))
        pArmature->getAnimation()->play(strAction, -1, -1);
    // The widget keeps one destruction callback: the screen manager's, which forgets its
    // pending picture loads and then drops the armature; without the manager it is dropped
    // here.
    pWidget->setDestructCallback(
        [](engine::Widget* pGone)
        {
            if (Screens() != nullptr)
                Screens()->OnWidgetDesCallBack(pGone);
            else if (Logic() != nullptr && Logic()->GetCardArmatureMgr() != nullptr)
                Logic()->GetCardArmatureMgr()->OnWidgetDel(pGone);
        });
    return pArmature;
}

bool CCardArmatureMgr::AddArmature(engine::Widget* pWidget, const std::string& strFile,
                                   const std::string& strAction, float fScale, int nOffset)
{
    engine::Armature* pArmature = Attach(pWidget, strFile, strAction);
    if (pArmature == nullptr)
        return false;
    pArmature->setScale(fScale);
    // For a widget of 200 by 300 and an offset of 20 the armature sits at (100, 170).
    const engine::Size size = pWidget->getContentSize();
    pArmature->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f + static_cast<float>(nOffset)));
    return true;
}

bool CCardArmatureMgr::AddHeroCardArmature(engine::Widget* pWidget, const std::string& strFile,
                                           const std::string& strAction)
{
    engine::Armature* pArmature = Attach(pWidget, strFile, strAction);
    if (pArmature == nullptr)
        return false;
    // A widget of 200 by 300 and an armature of 100 by 200 give scales 2 and 1.5; the axes are
    // independent, so proportions may change.
    const engine::Size size = pWidget->getContentSize();
    const engine::Size own = pArmature->getContentSize();
    // An armature without extent on an axis keeps its own scale there.
    pArmature->setScaleX(own.width > 0.0f ? size.width / own.width : 1.0f);
    pArmature->setScaleY(own.height > 0.0f ? size.height / own.height : 1.0f);
    pArmature->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    return true;
}

bool CCardArmatureMgr::AddCloneArmature(int nPos, engine::Widget* pWidget)
{
    // Tested before the range below, which would otherwise turn -1 into a failure.
    if (nPos == -1)
        return true;
    if (nPos <= LAST_HERO_POS || ThePlayer() == nullptr)
        return false;
    const CCardData* pCard = ThePlayer()->GetBattleHelper()->GetCardData(nPos);
    const CCardParam* pRecord =
        pCard != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID()) : nullptr;
    if (pRecord == nullptr || pRecord->GetArmatureFile().empty())
        return false;
    engine::ImageView* pImage = GetImageView(nPos, pWidget);
    if (pImage == nullptr)
        return false;
    return AddArmature(pImage, pRecord->GetArmatureFile(), pRecord->GetArmatureAction(),
                       pRecord->GetArmatrueScale(), pRecord->GetArmatureOffset());
}

engine::Armature* CCardArmatureMgr::GetArmature(engine::Widget* pWidget) const
{
    auto it = m_mapArmature.find(pWidget);
    return it != m_mapArmature.end() ? it->second.pArmature : nullptr;
}

void CCardArmatureMgr::PlayArmatureAction(engine::Widget* pWidget, const std::string& strAction)
{
    engine::Armature* pArmature = GetArmature(pWidget);
    if (pArmature == nullptr)
        return;
    if (!HasMovement(pArmature, strAction))
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog(std::string("PlayArmatureAction can not find action"));
        return;
    }
    // The loop makes the end of a round arrive as MOVEMENT_LOOP_COMPLETE, the one event
    // OnActionEnd acts on. The callback captures this manager, so it is cleared wherever a record
    // is dropped.
    pArmature->getAnimation()->play(strAction, -1, 1);
    pArmature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* pArm, engine::MovementEventType eType, const std::string& strMovement)
        { OnActionEnd(pArm, eType, strMovement); });
}

void CCardArmatureMgr::OnActionEnd(engine::Armature* pArmature, engine::MovementEventType eType,
                                   const std::string& strMovement)
{
    if (eType != engine::MOVEMENT_LOOP_COMPLETE || pArmature == nullptr)
        return;
    const std::string strDefault = GetArmatureDefaultAction(pArmature);
    // The callback stays set after the default action is back, so rounds of that action are
    // reported here too and must be left looping.
    if (strMovement == strDefault)
        return;
    if (HasMovement(pArmature, strDefault))
        pArmature->getAnimation()->play(strDefault, -1, -1);
    else
        pArmature->getAnimation()->stop();
}

void CCardArmatureMgr::OnWidgetDel(engine::Widget* pWidget)
{
    auto it = m_mapArmature.find(pWidget);
    if (it == m_mapArmature.end())
        return;
    // Copied and erased first, so the record is out of the map before the armature is touched. The
    // record's reference keeps the armature alive through removeFromParent and stop, so release
    // has to come last.
    SArmatureInfo info = it->second;
    m_mapArmature.erase(it);
    UnLoadArmatureInfo(info.strFile);
    info.pArmature->getAnimation()->setMovementEventCallFunc(nullptr);
    info.pArmature->removeFromParent();
    info.pArmature->getAnimation()->stop();
    info.pArmature->release();
}

// Searches by value because the map is keyed by widget. The result may refer into a record and is
// then good only until that record is erased.
const std::string& CCardArmatureMgr::GetArmatureDefaultAction(engine::Armature* pArmature) const
{
    for (const auto& entry : m_mapArmature)
    {
        if (entry.second.pArmature == pArmature)
            return entry.second.strDefaultAction;
    }
    return m_sDefaultAction;
}

// Positions outside 1 to 6, zero and negatives included, take the second path. A missing panel on
// the way, or a last child that is not an image view, gives null.
engine::ImageView* CCardArmatureMgr::GetImageView(int nPos, engine::Widget* pWidget)
{
    engine::Widget* pLast = nPos >= 1 && nPos <= LAST_HERO_POS
                                ? Child(Child(Child(pWidget, "Panel_20"), "Panel_38"), "ImageView_22")
                                : Child(Child(pWidget, "Panel_160"), "juese1_0");
    return dynamic_cast<engine::ImageView*>(pLast);
}
