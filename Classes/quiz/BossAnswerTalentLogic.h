#pragma once

#include <vector>

#include "core/BaseMgr.h"

namespace engine
{
class Armature;
class ImageView;
class Node;
class Sprite;
class Widget;
} // namespace engine

class CAnswerTalent;
class CCardParam;

// Answer talents of the bosses: when a round's fight-begin effect ends, a boss may play one
// of its answer talents against the player. Its model and name show over the battle scene,
// and after the talent's trigger wait it recolours the beads, forces their question class or
// raises the difficulty for the rest of the round.
class CBossAnswerTalentLogic : public CBaseMgr
{
public:
    static constexpr int NONE = -1;
    // Talent kinds a boss plays.
    static constexpr int KIND_CHANGE_BEAD = 1;
    static constexpr int KIND_CHANGE_CLASS = 2;
    static constexpr int KIND_RAISE_DIFF = 4;
    static constexpr int EFFECT_TALENT = 304;
    static constexpr int ACTION_MODEL = 20;
    static constexpr int ACTION_NAME = 21;
    static constexpr int MAX_DIFF = 8;

    CBossAnswerTalentLogic() = default;
    ~CBossAnswerTalentLogic() override;

    // Plays a random answer talent of the card; false when none can play (no battle scene,
    // no card or talent record, a kind it does not know, or data the kind cannot use).
    bool PlayTalent(int nCardId);
    // Forgets the talent in force.
    void Reset();
    // Stops the playing talent; nothing is applied afterwards.
    void ForceExit();
    // Releases the effect panel.
    void LeaveFight();

    // A boss forces the question difficulty (the exam then waits).
    bool ChangeDiffSkillUsed() const { return m_nForcedDiff != NONE; }
    int GetForcedDiff() const { return m_nForcedDiff; }
    // The stage's answer difficulty; 0 without its record.
    int GetCurSceneAnswerDiff() const;
    // The class a boss forces on re-rolled beads: NONE, 0 a random class at each use, or
    // the class.
    int GetForcedQuestionClass() const { return m_nForcedClass; }
    void SetForcedQuestionClass(int nClass) { m_nForcedClass = nClass; }
    // The element sets a bead-changing boss talent gives the used bead; empty while none is
    // in force.
    const std::vector<int>& GetBeadPropList() const { return m_vBeadProps; }
    void SetBeadPropList(const std::vector<int>& vProps) { m_vBeadProps = vProps; }
    const CAnswerTalent* GetCurTalent() const { return m_pCurTalent; }
    // The trigger wait is running.
    bool IsWaiting() const { return m_nTriggerWaitId != 0; }
    engine::Widget* GetEffectPanel() const { return m_pEffectPanel; }

    // Effect steps.
    bool TalentFunc(const CAnswerTalent* pTalent);
    bool TalentFuncChangeBead(const CAnswerTalent* pTalent);
    bool TalentFuncChangeQuesType(const CAnswerTalent* pTalent);
    bool TalentFuncChangeDiff(const CAnswerTalent* pTalent);
    void MoveEffectPanel();
    void TalentEffect();
    void PlayTriggerWait();
    void TalentModel(const CCardParam* pCard);
    void TalentText(const CAnswerTalent* pTalent);
    void StopEffect();
    void DeleteModelImage();
    void DeleteTextImage();

    void OnEffectEnd(int nId);
    void OnModelAniEnd(int nId);
    void OnTextAniEnd(int nId);
    void OnTriggerWaitEnd(int nId);
    void OnWaitEnd(int nId);

private:
    void StopEvent(int& nId);

    int m_nEffectId = 0;
    engine::Sprite* m_pModelImage = nullptr;
    engine::Armature* m_pModelArmature = nullptr;
    engine::ImageView* m_pTextImage = nullptr;
    engine::Widget* m_pEffectPanel = nullptr;
    int m_nForcedDiff = NONE;
    const CAnswerTalent* m_pCurTalent = nullptr;
    std::vector<int> m_vBeadProps;
    int m_nForcedClass = NONE;
    int m_nModelAniId = 0;
    int m_nTextAniId = 0;
    int m_nTriggerWaitId = 0;
};
