#pragma once

#include "UI/framework/UIBase.h"

// A card's details (screen type 17).
class CCardInfoUI : public CUIBase
{
public:
    // What GetNextUpgradeSkill looks for.
    enum skilltype
    {
        skilltype_Active = 0,  // the record's skill2
        skilltype_Perfect = 1, // its perfectanswer
        skilltype_Talent = 2,  // its answer talent
    };

    CCardInfoUI() = default;

    // The skill or talent of the nearest later advance form of the card's hero (advance forms
    // of one hero have consecutive card ids); -1 when none has it.
    static int GetNextUpgradeSkill(int nCardId, int nType);

    // Marks the screen as reopened by the stage list's back button.
    void SetFromFubenList(bool bFrom) { m_bFromFubenList = bFrom; }
    bool IsFromFubenList() const { return m_bFromFubenList; }

    // Fills the screen for the card; the trigger mode says where the back button leads (1
    // card bag, 5 leader picker, 6 member picker; 0 refreshes nothing). Nothing beyond
    // keeping the view mode without the player record or a card record.
    virtual void RefreshUIByItemID(int nCardId, int nTriggerMode);
    // The star-raise staging, after the star-raise reply has been applied.
    virtual void PlayAdvanceEffect();

    int GetItemId() const { return m_nItemId; }
    int GetMode() const { return m_nMode; }

    // 1 improvement view of an owned card; 0 and 2 view only (2 also refuses slot touches).
    int m_nNoSendCardType = 0;

private:
    bool m_bFromFubenList = false;
    int m_nItemId = 0;
    int m_nMode = 0;
};
