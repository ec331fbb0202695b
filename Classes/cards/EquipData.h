#pragma once

// One equipment slot of a card.
class CEquipData
{
public:
    void ResetEquipData()
    {
        m_nEquipId = 0;
        m_nLevel = 0;
    }

    int m_nEquipId = 0; // 0 = empty
    int m_nLevel = 0;   // strengthening level
};
