#pragma once

#include <string>
#include <vector>

class CPropertyPicture;

// The skill trigger of the quiz: turns an answer, which the answer screen judged right, wrong
// or perfect, into the heroes' skill uses for the chosen bead and then the monsters' or the
// opponent's turn; starts a hero's anger skill; and is the one place where quiz and element
// pictures are looked up. Keeps no state; reads the answer state and the combo from the answer
// screen and does nothing without it. Main thread only.
class CAnswerMgr
{
public:
    CAnswerMgr() = default;

    // --- the skill trigger (element set = a bead's colour, 1 to 7)

    // Every living hero of the set, slot order: the perfect-answer skill on a perfect answer,
    // the common skill otherwise, times the combo's hit multiplier; once no monster lives the
    // remaining heroes strike the corpse and, in the last round, the fight finishes.
    void PlayerUseSkill(int nProp);
    // A perfect answer's extra skill ("perfectanswer1") of every living hero of the set.
    void PlayerUsePrefectSkill(int nProp);
    // The monsters' turn of a normal fight, in SortMob order.
    void MobUseSkill();
    // The opponent's attack and active skill in PvP and crusade fights.
    void OtherPlayerUseSkill(int nProp);
    void MobUseSkillPVP();
    void UsePVPPerfectSkillOtherPlayer();
    // The damage preview of the set's heroes' common skills, dead heroes included.
    int GetPlayerSkillHurt(int nProp) const;
    // Monsters that may use their active skill first, then by ascending place.
    static bool SortMob(int nPlaceA, int nPlaceB);

    // A hero's anger skill (battle slot 1 to 6); false when the hero, its active skill or the
    // skill record is missing.
    bool UseActiveSkill(int nSlot);
    static bool IsChangeQuestionSkill(int nSkill);
    // Four element sets drawn over the first non-empty bead-change list of the skill's two
    // elements; empty when it has none.
    static std::vector<int> GetChangePropList(int nSkill);
    static int GetChangeQuestionProp(int nSkill);

    // --- pictures and option texts: "" when the row is missing or the table not loaded

    // The element bead ('image2') of an element row.
    std::string GetPlayerHeadBeadPic(int nElement) const;
    // The head frame ('image3') of a grade row (card quality + 1).
    std::string GetPlayerHeadPicBg(int nRow) const;
    // The full-body card frame ('image7') of a grade row.
    std::string GetCardFramePic(int nRow) const;
    std::string GetPropertyImage(int nProp) const;       // 'image' of a bead's element set
    std::string GetBeadSideImage(int nProp) const;       // 'side'
    std::string GetPlayerBloodBgPic(int nElement) const; // 'image4'
    std::string GetMobBloodPic(int nElement) const;      // 'image5'
    std::string GetFightBg(int nElement) const;          // 'image8'
    std::string GetMobRoungBg(int nElement) const;       // 'roundbg'
    // The picture of a question class (answer-type 'image').
    std::string GetAnswerTypeImage(int nClass) const;
    // Entry i (from 1) of a text or picture answer set.
    std::string GetAnswerText(int nSet, int nIndex) const;
    std::string GetAnswerImagePath(int nSet, int nIndex) const;
    // The entries of a text or picture answer set; 0 when the set is missing.
    int GetTextNums(int nSet) const;
    int GetImageNums(int nSet) const;

private:
    static const CPropertyPicture* FindRow(int nRow);
    // Enemy places of the round whose slot holds a living card, in SortMob order; false, after
    // finishing the fight, when no hero is alive.
    static bool CollectMobs(std::vector<int>& vPlaces);
};
