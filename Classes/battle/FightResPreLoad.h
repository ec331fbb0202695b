#pragma once

#include <map>
#include <set>
#include <string>

namespace engine
{
class Label;
class ParticleSystem;
class Sprite;
} // namespace engine

class CCardParam;
class CEffectCombin;
class CFlyWord;
class CSkillEffect;

// Loads at fight entry the armatures and particle systems the line-up's skill and answer
// effects will need, so that a skill's first use does not stall, and releases them at the
// fight's end. A name already held is not loaded again; an empty name is ignored.
class CFightResPreLoad
{
public:
    static constexpr float ARMATURE_UNLOAD_DELAY = 0.1f;

    CFightResPreLoad() = default;
    ~CFightResPreLoad();
    CFightResPreLoad(const CFightResPreLoad&) = delete;
    CFightResPreLoad& operator=(const CFightResPreLoad&) = delete;

    // In order: the per-answer card effects, the common skill bullets, the answer effects,
    // the per-answer skill bullets, the common and then the per-answer prepare effects.
    void LoadRes();
    void UnloadRes();

    // Every part of the combination: armature files and particle systems.
    void LoadEffectCombin(int nCombinId);
    void LoadEffectCombin(const CEffectCombin* pRow);
    // A label of the row's bitmap font.
    void LoadFlyWord(int nFlyWordId);
    void LoadFlyWord(const CFlyWord* pRow);
    void PreLoadAllFlyWord();
    // The first hit effect of each element of the line-up's common and per-answer skills.
    void PreLoadCommonHitEffect();
    void PreLoadPerAnswerHitEffect();
    // A sprite of each line-up card's picture.
    void PreLoadCardModelPic();

    const std::set<std::string>& GetArmatures() const { return m_setArmature; }
    const std::map<std::string, engine::ParticleSystem*>& GetParticles() const { return m_mapParticle; }
    const std::map<std::string, engine::Label*>& GetLabels() const { return m_mapLabel; }
    const std::map<std::string, engine::Sprite*>& GetSprites() const { return m_mapSprite; }

private:
    // Calls the visitor with the card record of every line-up position that has one.
    template <class F>
    void ForEachLineUpCard(F visit);
    void LoadArmature(const std::string& strFile);
    void LoadParticle(const std::string& strFile);
    void LoadPerAnswerCardEffect(const CCardParam& card);
    void LoadSkillBullet(int nSkillId);
    void LoadSkillPrepare(int nSkillId);
    void LoadSkillHitEffect(int nSkillId);
    static const CSkillEffect* FindSkillEffect(int nSkillId);

    std::set<std::string> m_setArmature;
    std::map<std::string, engine::ParticleSystem*> m_mapParticle;
    std::map<std::string, engine::Label*> m_mapLabel;
    std::map<std::string, engine::Sprite*> m_mapSprite;
};
