#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// The style of one kind of floating combat word (FlyWord.tab, id = kind).
class CFlyWord : public CTableBaseInfo
{
public:
    enum EFlyWord
    {
        FLY_WORD_CRITICAL = 2,
        FLY_WORD_HURT = 4,
        FLY_WORD_OTHER = 5,
        // Damage by the caster's element against the target's (fire, thunder, water).
        FLY_WORD_FIRE_FIRE = 8,
        FLY_WORD_FIRE_THUNDER = 9,
        FLY_WORD_FIRE_WATER = 10,
        FLY_WORD_THUNDER_FIRE = 11,
        FLY_WORD_THUNDER_THUNDER = 12,
        FLY_WORD_THUNDER_WATER = 13,
        FLY_WORD_WATER_FIRE = 14,
        FLY_WORD_WATER_THUNDER = 15,
        FLY_WORD_WATER_WATER = 16,
        // The answer streak of the battle scene.
        FLY_WORD_STREAK = 17,
    };

    void SetInfo(std::string_view str) { m_strInfo.assign(str.data(), str.size()); }
    const std::string& GetInfo() const { return m_strInfo; }
    // The bitmap font file.
    void SetEffect(std::string_view str) { m_strEffect.assign(str.data(), str.size()); }
    const std::string& GetEffect() const { return m_strEffect; }
    // An Action.tab id.
    void SetAction(int n) { m_nAction = n; }
    int GetAction() const { return m_nAction; }
    void SetText(std::string_view str) { m_strText.assign(str.data(), str.size()); }
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strInfo;
    std::string m_strEffect;
    int m_nAction = 0;
    std::string m_strText;
};
