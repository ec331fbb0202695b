#pragma once

#include "UI/framework/UIBase.h"

// The hero type of a new role.
enum EPlayerType : int
{
    EPlayerType_Hero0 = 0,
    EPlayerType_Hero1 = 1,
    EPlayerType_Hero2 = 2,
};

// The character creation (screen type 52).
class CCreatePlayerUI : public CUIBase
{
public:
    CCreatePlayerUI() = default;

    // The chosen hero type; the screen manager passes it each time it makes sure the
    // screen exists.
    void ShowPlayerType(EPlayerType eType) { m_ePlayerType = eType; }
    EPlayerType GetPlayerType() const { return m_ePlayerType; }

private:
    EPlayerType m_ePlayerType = EPlayerType_Hero0;
};
