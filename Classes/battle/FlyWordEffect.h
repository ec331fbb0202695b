#pragma once

#include <string>

#include "engine/Geometry.h"

#include "UI/framework/WaitEffect.h"
#include "tables/FlyWord.h"

namespace engine
{
class TextBMFont;
}

// One floating word over a card (event type 12): a bitmap-font label styled by a FlyWord.tab
// row, shown when its start delay is over and moved by the row's card action; the end of
// that action removes the label and ends the effect. A word whose motion cannot be made
// ends at once.
class CFlyWordEffect : public CWaitEffect
{
public:
    CFlyWordEffect(engine::Node* pParent, const engine::Vec2& ptPos, int nValue, CFlyWord::EFlyWord eKind,
                   float fDelay, bool bFlag);
    CFlyWordEffect(engine::Node* pParent, const engine::Vec2& ptPos, const std::string& strText,
                   CFlyWord::EFlyWord eKind, float fDelay, bool bFlag);
    ~CFlyWordEffect() override;

    void SetScale(float fScale);
    void SetPos(const engine::Vec2& pt);
    // Moves the word by dy (a card stacks its words this way).
    void OffsetYPos(float fDy);
    engine::Size GetSize() const;
    const engine::Vec2& GetPos() const { return m_ptPos; }

    void StartPlay() override;
    // Cancels the wait; a running motion is stopped (its end removes the label), otherwise
    // the label goes at once.
    void StopPlay() override;
    // Removes the label and ends the effect (once).
    virtual void EndPlay(int nId);

    // The text shown: the creator's, else the row's fixed text, else the value with the
    // kind's sign.
    static std::string MakeText(const CFlyWord* pRow, CFlyWord::EFlyWord eKind, int nValue,
                                const std::string& strText);
    engine::TextBMFont* GetLabel() const { return m_pLabel; }
    int GetValue() const { return m_nValue; }
    CFlyWord::EFlyWord GetKind() const { return m_eKind; }

private:
    void MakeLabel();
    void OnActionEnd(int nId);

    engine::TextBMFont* m_pLabel = nullptr;
    engine::Vec2 m_ptPos;
    int m_nValue = 0;
    CFlyWord::EFlyWord m_eKind;
    CFlyWord m_row;
    bool m_bHasRow = false;
    std::string m_strText;
    float m_fScale = 1.0f;
    int m_nActionId = 0;
    bool m_bActionFlag;
    bool m_bEnded = false;
};
