#pragma once

class CAnswerTalent;
class CAnswerUI;

// Effect kinds of the answer talents (the talent record's "effect1").
enum EAnswerTalentEffect
{
    EAnswerTalentEffect_ChangeBead = 1,
    EAnswerTalentEffect_ChangeQuesType = 2,
    // Boss talents only: no skill object answers for it.
    EAnswerTalentEffect_IncDifficulty = 4,
    EAnswerTalentEffect_ChangeOneEasyQues = 5,
    EAnswerTalentEffect_ChangeOneQuestion = 6,
    EAnswerTalentEffect_RemoveTwoWrong = 7,
    EAnswerTalentEffect_ShowRight = 8,
};

// One answer-talent skill: checks the answer screen's phase and asks the screen or the
// question selection to do the visible work.
class CATSkillBase
{
public:
    CATSkillBase() = default;
    virtual ~CATSkillBase() = default;
    CATSkillBase(const CATSkillBase&) = delete;
    CATSkillBase& operator=(const CATSkillBase&) = delete;

    // Non-zero when the skill was applied.
    virtual int UseSkill(int nTalentId) = 0;

    // The talent's record; null when missing.
    const CAnswerTalent* GetTalent(int nTalentId) const;
    // The answer screen is choosing a bead, or answering; false without the screen.
    bool IsChoseQuestionTypeState() const;
    bool IsAnswerQuestionState() const;

protected:
    static CAnswerUI* AnswerScreen();
};
