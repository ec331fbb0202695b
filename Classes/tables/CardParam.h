/*
 * Keeps the values of one card row for lookup by other code. Most are independent fields with a
 * plain setter and getter. Grouped data sits in containers: fixed arrays indexed by property or
 * equip slot, maps keyed by star, and flat int lists for split and merge. The lists and the source
 * set grow with each call, so filling the same object twice is not the same as filling it once.
 */
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/FlatIdMap.h"
#include "tables/SharedValue.h"
#include "tables/TableBaseInfo.h"

// What a card needs to evolve to one star.
struct SCardEvolutionNeed
{
    // The member order differs from the parameter order of SetCardEvolutionNeedParam, which
    // assigns by name; a positional initialiser there would mix up money and item id.
    int nMoney = 0;
    int nItemId = 0;
    int nItemNum = 0;
};

// A card's static data; hero cards (kind 1) and monsters (kind 2) share table 9.
class CCardParam : public CTableBaseInfo
{
public:
    // Valid property indices are 0 to 17. Outside them the setter returns false and stores
    // nothing, and the getter returns 0.
    static const int PROP_COUNT = 18;
    static const int ADVANCE_EQUIP_COUNT = 6;
    // The kind field starts at 0, which matches neither enumerator, so a card whose kind was never
    // set is neither hero nor monster.
    enum ECardKind
    {
        CARD_KIND_HERO = 1,
        CARD_KIND_MONSTER = 2,
    };

    CCardParam();

    bool SetCardPropValue(int nIndex, float fValue);
    float GetCardPropValue(int nIndex) const;

    // The first value given for a star stays.
    void SetHpGrowCoefficient(int nStar, float fValue);
    void SetAtkGrowCoefficient(int nStar, float fValue);
    // Gives 0, not 1, for a star without an entry, so a caller that multiplies by it gets 0.
    float GetHpGrowCoefficient(int nStar) const;
    float GetAtkGrowCoefficient(int nStar) const;

    void SetCardSplitParam(int nItemId, int nNum);
    int GetCardSplitItemID() const;
    int GetCardSplitItemNum() const;

    void SetCardMergeNeedParam(int nItemId, int nNum, int nMoney);
    int GetCardMergeNeedItemID() const;
    int GetCardMergeNeedItemNum() const;
    int GetCardMergeNeedMoney() const;

    // The three values of a star are stored as one entry, so they come from the same call.
    void SetCardEvolutionNeedParam(int nStar, int nItemId, int nNum, int nMoney);
    int GetCardEvolutionNeedItemID(int nStar) const;
    int GetCardEvolutionNeedItemNum(int nStar) const;
    int GetCardEvolutionNeedMoney(int nStar) const;

    void SetCardAdvanceNeedEquip(int nSlot, int nEquipId);
    int GetCardAdvanceNeedEquip(int nSlot) const;

    // 0 stands for the natural size.
    void SetArmatrueScale(float fScale) { m_fArmatureScale = fScale == 0.0f ? 1.0f : fScale; }
    // Can't return 0: the field starts at 1 and the setter turns 0 into 1.
    float GetArmatrueScale() const { return m_fArmatureScale; }

    // "|"-separated stage ids the card comes from.
    void SetCardSource(const std::string& strText);
    const std::set<int>& GetCardSource() const { return m_setOrigin; }

    // Ignores ids of 0 or below but keeps repeats. Pushing 5 twice leaves two entries, so
    // GetAnswerTalent returns 0 while GetRandomAnswerTalent returns 5.
    void PushAnswerTalent(int nId);
    const std::vector<int>& GetAnswerTalents() const { return m_vAnswerTalent; }
    // The talent when the card has exactly one, else 0.
    int GetAnswerTalent() const;
    // Still answers when the card has several talents, and returns 0 when it has none. Each call
    // draws again, so keep the result if it must stay the same.
    int GetRandomAnswerTalent() const;

    void SetHeroType(int n) { m_nHeroType = n; }
    int GetHeroType() const { return m_nHeroType; }
    void SetCardKind(int n) { m_nCardKind = n; }
    int GetCardKind() const { return m_nCardKind; }
    void SetSkill1(int n) { m_nSkill1 = n; }
    int GetSkill1() const { return m_nSkill1; }
    void SetTalentSkill(int n) { m_nTalentSkill = n; }
    int GetTalentSkill() const { return m_nTalentSkill; }
    void SetSkill2(int n) { m_nSkill2 = n; }
    int GetSkill2() const { return m_nSkill2; }
    void SetPerfectAnswer1(int n) { m_nPerfectAnswer1 = n; }
    int GetPerfectAnswer1() const { return m_nPerfectAnswer1; }
    void SetPvpPerfectAnswer1(int n) { m_nPvpPerfectAnswer1 = n; }
    int GetPvpPerfectAnswer1() const { return m_nPvpPerfectAnswer1; }
    void SetPerfectAnswer(int n) { m_nPerfectAnswer = n; }
    int GetPerfectAnswer() const { return m_nPerfectAnswer; }
    void SetMaxLevel(int n) { m_nMaxLevel = n; }
    int GetMaxLevel() const { return m_nMaxLevel; }
    void SetAttr(int n) { m_nAttr = n; }
    int GetAttr() const { return m_nAttr; }
    void SetCost(int n) { m_nCost = n; }
    int GetCost() const { return m_nCost; }
    // Separate from the id set behind GetCardSource; setting one leaves the other unchanged.
    void SetSource(int n) { m_nSource = n; }
    int GetSource() const { return m_nSource; }
    void SetSkillCd(int n) { m_nSkillCd = n; }
    int GetSkillCd() const { return m_nSkillCd; }
    void SetSkillRound(int n) { m_nSkillRound = n; }
    int GetSkillRound() const { return m_nSkillRound; }
    void SetSkillCd2(int n) { m_nSkillCd2 = n; }
    int GetSkillCd2() const { return m_nSkillCd2; }
    void SetSkillRound2(int n) { m_nSkillRound2 = n; }
    int GetSkillRound2() const { return m_nSkillRound2; }
    void SetFirstStar(int n) { m_nFirstStar = n; }
    int GetFirstStar() const { return m_nFirstStar; }
    // The image and armature texts are held as CSharedText, unlike the name and explanation, which
    // are plain strings of this object.
    void SetImage1(std::string_view str) { m_textImage1.SetLike(str); }
    const std::string& GetImage1() const { return m_textImage1.Get(); }
    void SetImage2(std::string_view str) { m_textImage2.SetLike(str); }
    const std::string& GetImage2() const { return m_textImage2.Get(); }
    void SetArmatureFile(std::string_view str) { m_textArmatureFile.SetLike(str); }
    const std::string& GetArmatureFile() const { return m_textArmatureFile.Get(); }
    void SetArmatureAction(std::string_view str) { m_textArmatureAction.SetLike(str); }
    const std::string& GetArmatureAction() const { return m_textArmatureAction.Get(); }
    void SetArmatureOffset(int n) { m_nArmatureOffset = n; }
    int GetArmatureOffset() const { return m_nArmatureOffset; }
    // A float, and independent of the integer hero type and card kind.
    void SetType(float f) { m_fType = f; }
    float GetType() const { return m_fType; }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void SetNameColor(int n) { m_nNameColor = n; }
    int GetNameColor() const { return m_nNameColor; }
    void SetX(float f) { m_fX = f; }
    float GetX() const { return m_fX; }
    void SetY(float f) { m_fY = f; }
    float GetY() const { return m_fY; }
    void SetAdvanceCardId(int n) { m_nAdvanceCardId = n; }
    int GetAdvanceCardId() const { return m_nAdvanceCardId; }
    void SetAdvanceMoney(int n) { m_nAdvanceMoney = n; }
    int GetAdvanceMoney() const { return m_nAdvanceMoney; }
    void SetExplain(std::string_view str) { m_strExplain.assign(str.data(), str.size()); }
    const std::string& GetExplain() const { return m_strExplain; }
    // Stores 0 as given, unlike SetArmatrueScale; only the initial value is 1.
    void SetMonsterScale(float f) { m_fMonsterScale = f; }
    float GetMonsterScale() const { return m_fMonsterScale; }
    void SetPerfectSkillEffect(int n) { m_nPerfectSkillEffect = n; }
    int GetPerfectSkillEffect() const { return m_nPerfectSkillEffect; }
    void SetAtkRevise(float f) { m_fAtkRevise = f; }
    float GetAtkRevise() const { return m_fAtkRevise; }
    // There is no fallback to the ordinary skills here: a card with no value set reads 0, and the
    // caller must handle that.
    void SetPvpSkill1(int n) { m_nPvpSkill1 = n; }
    int GetPvpSkill1() const { return m_nPvpSkill1; }
    void SetPvpSkill2(int n) { m_nPvpSkill2 = n; }
    int GetPvpSkill2() const { return m_nPvpSkill2; }

private:
    int m_nHeroType = 0;
    int m_nCardKind = 0;
    int m_nSkill1 = 0;
    int m_nTalentSkill = 0;
    int m_nSkill2 = 0;
    int m_nPerfectAnswer1 = 0;
    int m_nPvpPerfectAnswer1 = 0;
    int m_nPerfectAnswer = 0;
    int m_nMaxLevel = 0;
    int m_nAttr = 0;
    int m_nCost = 0;
    // Filled with zeros by the constructor, as is m_nAdvanceEquip.
    float m_fProp[PROP_COUNT];
    CFlatIdMap<float> m_mapHpGrow;
    CFlatIdMap<float> m_mapAtkGrow;
    int m_nSource = 0;
    // This field and the next three start at 1, so a card that sets none of them reads 1 rather
    // than 0.
    int m_nSkillCd = 1;
    int m_nSkillRound = 1;
    int m_nSkillCd2 = 1;
    int m_nSkillRound2 = 1;
    int m_nFirstStar = 0;
    CSharedText m_textImage1;
    CSharedText m_textImage2;
    CSharedText m_textArmatureFile;
    CSharedText m_textArmatureAction;
    float m_fArmatureScale = 1.0f;
    int m_nArmatureOffset = 0;
    float m_fType = 0.0f;
    std::string m_strName;
    int m_nNameColor = 0;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    std::set<int> m_setOrigin;
    int m_nAdvanceCardId = 0;
    int m_nAdvanceMoney = 0;
    // Item id, then count. The getters accept only a length of 2.
    std::vector<int> m_vSplit;
    // Item id, count, then money. The getters accept only a length of 3.
    std::vector<int> m_vMergeNeed;
    std::string m_strExplain;
    float m_fMonsterScale = 1.0f;
    CFlatIdMap<SCardEvolutionNeed> m_mapEvolutionNeed;
    int m_nAdvanceEquip[ADVANCE_EQUIP_COUNT];
    std::vector<int> m_vAnswerTalent;
    int m_nPerfectSkillEffect = 0;
    float m_fAtkRevise = 0.0f;
    int m_nPvpSkill1 = 0;
    int m_nPvpSkill2 = 0;
};
