/*
 * Looks up places in one stand layout, whose lists the header's setters fill by appending. Hero
 * cards are found by list index, enemy places and treasure boxes by a linear search on their
 * position number. The returned pointers point into the vectors, so a later append to the same
 * list can invalidate them.
 */
#include "tables/CardStanInfoData.h"

engine::Vec2 STreaboxPos::GetPoint(int i) const
{
    if (i < 0 || i >= static_cast<int>(vPoint.size()))
        return engine::Vec2();
    return vPoint[i];
}

const CStandCard* CCardStanInfoData::GetHeroStandCard(int i) const
{
    // Counts from 1, unlike GetPoint: with 11 cards, 11 gives m_vHero[10], while 0 and 12 give
    // null.
    if (i < 1 || i > static_cast<int>(m_vHero.size()))
        return nullptr;
    return &m_vHero[i - 1];
}

const CStandCard* CCardStanInfoData::FindByPos(const std::vector<CStandCard>& vList, int nPos)
{
    // When two cards share a position, the one appended first wins.
    for (const CStandCard& card : vList)
    {
        if (card.m_nPos == nPos)
            return &card;
    }
    return nullptr;
}

const CStandCard* CCardStanInfoData::GetMonsterFightStandCard(int nPos) const
{
    return FindByPos(m_vMonsterFight, nPos);
}

const CStandCard* CCardStanInfoData::GetMonsterChoseStandCard(int nPos) const
{
    return FindByPos(m_vMonsterChose, nPos);
}

const CStandCard* CCardStanInfoData::GetMonsterActiveSkillStandCard(int nPos) const
{
    return FindByPos(m_vMonsterActiveSkill, nPos);
}

const STreaboxPos* CCardStanInfoData::GetTreaboxPos(int nPos) const
{
    for (const STreaboxPos& pos : m_vTreabox)
    {
        if (pos.nPos == nPos)
            return &pos;
    }
    return nullptr;
}
