/*
 * Walks the line-up's cards through the skill and effect tables down to file names, then loads
 * each file once and keeps it until UnloadRes. Armatures are counted in the shared loader and only
 * their names are kept here, while particles, labels and sprites are nodes held by a reference of
 * their own. LoadRes covers the bullet, prepare and answer effects; hit effects, fly words and
 * card pictures have their own PreLoad calls. The four containers serve both as the record of what
 * is held and as the check against loading twice.
 */
#include "battle/FightResPreLoad.h"

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/EffectCombin.h"
#include "tables/FlyWord.h"
#include "tables/PerAnswerEffectEx.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"

namespace
{
// The effects of an answer: right, wrong, the perfect ones and the answer's end.
const int ANSWER_COMBINS[] = {104, 105, 103, 106, 123};
// The two part types that can be preloaded; LoadEffectCombin passes over parts of another type.
const int ARMATURE_PART = 1;
const int PARTICLE_PART = 0;

CAniEffArmatureLoadMgr* ArmatureLoader()
{
    return Logic() != nullptr ? Logic()->GetAniEffArmatureLoadMgr() : nullptr;
}
} // namespace

CFightResPreLoad::~CFightResPreLoad()
{
    // The loader's counts go with the root that owns both; only the held nodes are ours.
    for (auto& entry : m_mapParticle)
        entry.second->release();
    // After UnloadRes the maps are empty, so these loops do not release a node twice.
    for (auto& entry : m_mapLabel)
        entry.second->release();
    for (auto& entry : m_mapSprite)
        entry.second->release();
}

// Positions run from MIN_POS to MAX_POS inclusive. An empty position, or a card without a table
// record, is skipped, so visitors can take a valid record for granted. Without a player nothing is
// visited.
template <class F>
void CFightResPreLoad::ForEachLineUpCard(F visit)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    for (int nPos = CBattleQueue::MIN_POS; nPos <= CBattleQueue::MAX_POS; ++nPos)
    {
        CCardData* pCard = pPlayer->GetBattleQueue()->GetBattleCardData(nPos);
        const CCardParam* pRecord =
            pCard != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID()) : nullptr;
        if (pRecord != nullptr)
            visit(*pRecord);
    }
}

void CFightResPreLoad::LoadRes()
{
    // Each pass goes over the whole line-up before the next starts, so one kind of effect is
    // loaded for all cards first. Effects shared between passes cost only a lookup the second
    // time.
    ForEachLineUpCard([this](const CCardParam& card) { LoadPerAnswerCardEffect(card); });
    ForEachLineUpCard([this](const CCardParam& card) { LoadSkillBullet(card.GetSkill1()); });
    for (int nCombin : ANSWER_COMBINS)
        LoadEffectCombin(nCombin);
    ForEachLineUpCard([this](const CCardParam& card) { LoadSkillBullet(card.GetPerfectAnswer()); });
    ForEachLineUpCard([this](const CCardParam& card) { LoadSkillPrepare(card.GetSkill1()); });
    ForEachLineUpCard([this](const CCardParam& card) { LoadSkillPrepare(card.GetPerfectAnswer()); });
}

// Gives back everything held, including what the separate PreLoad calls added. The containers end
// up empty, so the object can be filled again for another fight.
void CFightResPreLoad::UnloadRes()
{
    // The name set holds only files whose Load succeeded, once each, so every UnLoad here matches
    // one earlier Load.
    if (CAniEffArmatureLoadMgr* pLoader = ArmatureLoader())
        for (const std::string& strFile : m_setArmature)
            pLoader->UnLoad(strFile, ARMATURE_UNLOAD_DELAY);
    m_setArmature.clear();
    for (auto& entry : m_mapParticle)
        entry.second->release();
    m_mapParticle.clear();
    for (auto& entry : m_mapLabel)
        entry.second->release();
    m_mapLabel.clear();
    for (auto& entry : m_mapSprite)
        entry.second->release();
    m_mapSprite.clear();
    // Comes last because the nodes must let go of their textures first; a texture still used by a
    // held sprite or label would not count as unused.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Takes two lookups: the skill record gives the effect id, and that id gives the effect row. Null
// when either is missing, which the callers treat as nothing to load.
const CSkillEffect* CFightResPreLoad::FindSkillEffect(int nSkillId)
{
    const CSkillParam* pSkill = FindRecord<CSkillParam>(TABLE_SKILL, nSkillId);
    return pSkill != nullptr ? FindRecord<CSkillEffect>(TABLE_SKILL_EFFECT, pSkill->GetSkillEffectId())
                             : nullptr;
}

// The route is card, perfect-answer skill, then that skill's perfect effect row. A prepare effect
// of 0 or less skips the row's main effect as well.
void CFightResPreLoad::LoadPerAnswerCardEffect(const CCardParam& card)
{
    const CSkillParam* pSkill = FindRecord<CSkillParam>(TABLE_SKILL, card.GetPerfectAnswer1());
    const CPerAnswerEffectEx* pRow =
        pSkill != nullptr
            ? FindRecord<CPerAnswerEffectEx>(TABLE_PER_ANSWER_EFFECT_EX, pSkill->GetPerfectEffect())
            : nullptr;
    if (pRow == nullptr || pRow->GetEffectPrepare() <= 0)
        return;
    LoadEffectCombin(pRow->GetEffectPrepare());
    LoadEffectCombin(pRow->GetEffect());
}

void CFightResPreLoad::LoadSkillBullet(int nSkillId)
{
    if (const CSkillEffect* pEffect = FindSkillEffect(nSkillId))
        LoadEffectCombin(pEffect->GetCastEffect());
}

void CFightResPreLoad::LoadSkillPrepare(int nSkillId)
{
    if (const CSkillEffect* pEffect = FindSkillEffect(nSkillId))
    {
        // Either id may be 0, which LoadEffectCombin ignores, so a skill with a single prepare
        // effect needs no special case.
        LoadEffectCombin(pEffect->GetPrepareEffect());
        LoadEffectCombin(pEffect->GetPrepareEffect2());
    }
}

void CFightResPreLoad::LoadSkillHitEffect(int nSkillId)
{
    const CSkillEffect* pEffect = FindSkillEffect(nSkillId);
    // The null test sits in the loop condition, so a skill without an effect row ends the loop
    // before the first element. Elements without an entry are skipped one by one.
    for (int nElement = 0; pEffect != nullptr && nElement < CSkillEffect::ELEMENT_COUNT; ++nElement)
        if (const SSkillElementEffect* pElement = pEffect->GetElementEffect(nElement))
            LoadEffectCombin(pElement->nEffectId);
}

void CFightResPreLoad::LoadEffectCombin(int nCombinId)
{
    if (nCombinId != 0)
        LoadEffectCombin(FindRecord<CEffectCombin>(TABLE_EFFECT_COMBIN, nCombinId));
}

void CFightResPreLoad::LoadEffectCombin(const CEffectCombin* pRow)
{
    // A null row ends the loop at once, so an id that is not in the table loads nothing.
    for (int i = 0; pRow != nullptr && i < pRow->GetEffectCount(); ++i)
    {
        const CEffectCombin::SEffect* pPart = pRow->GetEffect(i);
        if (pPart->nType == ARMATURE_PART)
            LoadArmature(pPart->strFile);
        else if (pPart->nType == PARTICLE_PART)
            LoadParticle(pPart->strFile);
    }
}

void CFightResPreLoad::LoadArmature(const std::string& strFile)
{
    CAniEffArmatureLoadMgr* pLoader = ArmatureLoader();
    // The set test also keeps the loader's count at one per file, however many skills share it;
    // UnloadRes gives back just one.
    if (strFile.empty() || m_setArmature.count(strFile) != 0 || pLoader == nullptr)
        return;
    // A file the loader refuses counted nothing, so it must not be counted off later.
    if (pLoader->Load(strFile))
        m_setArmature.insert(strFile);
}

void CFightResPreLoad::LoadParticle(const std::string& strFile)
{
    if (strFile.empty() || m_mapParticle.count(strFile) != 0)
        return;
    // A file that yields no particle system leaves no entry, so a later request tries it again.
    if (engine::ParticleSystem* pParticle = engine::ParticleSystem::create(strFile))
    {
        // The map needs its own reference, since the node is not added to any parent here.
        // UnloadRes or the destructor releases it.
        pParticle->retain();
        m_mapParticle[strFile] = pParticle;
    }
}

void CFightResPreLoad::LoadFlyWord(int nFlyWordId)
{
    LoadFlyWord(FindRecord<CFlyWord>(TABLE_FLY_WORD, nFlyWordId));
}

void CFightResPreLoad::LoadFlyWord(const CFlyWord* pRow)
{
    // Keyed by font file and not by row id, so rows sharing a font share one label. The label's
    // text is empty; it exists to hold the font.
    if (pRow == nullptr || pRow->GetEffect().empty() || m_mapLabel.count(pRow->GetEffect()) != 0)
        return;
    if (engine::Label* pLabel = engine::Label::createWithBMFont(pRow->GetEffect(), ""))
    {
        pLabel->retain();
        m_mapLabel[pRow->GetEffect()] = pLabel;
    }
}

void CFightResPreLoad::PreLoadAllFlyWord()
{
    CTableDataMgr* pTables = Tables();
    const int nCount = pTables != nullptr ? pTables->GetDataCount(TABLE_FLY_WORD) : 0;
    // Walks by row index, not by id. Without tables the count is 0, so the null pointer is never
    // used; an entry of another type becomes null in the cast and is ignored.
    for (int i = 0; i < nCount; ++i)
        LoadFlyWord(dynamic_cast<const CFlyWord*>(pTables->GetDataByIndex(TABLE_FLY_WORD, i)));
}

void CFightResPreLoad::PreLoadCommonHitEffect()
{
    ForEachLineUpCard([this](const CCardParam& card) { LoadSkillHitEffect(card.GetSkill1()); });
}

void CFightResPreLoad::PreLoadPerAnswerHitEffect()
{
    ForEachLineUpCard([this](const CCardParam& card) { LoadSkillHitEffect(card.GetPerfectAnswer()); });
}

void CFightResPreLoad::PreLoadCardModelPic()
{
    ForEachLineUpCard(
        [this](const CCardParam& card)
        {
            // Returning from the visitor skips this card only; the remaining positions are still
            // visited.
            if (card.GetImage1().empty())
                return;
            // The full file name is the key, so cards with the same picture share one sprite.
            const std::string strFile = CUIManager::GetIconFullFile(card.GetImage1());
            if (m_mapSprite.count(strFile) != 0)
                return;
            if (engine::Sprite* pSprite = engine::Sprite::create(strFile))
            {
                pSprite->retain();
                m_mapSprite[strFile] = pSprite;
            }
        });
}
