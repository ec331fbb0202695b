#pragma once

#include "UI/framework/UIBase.h"

class CCardUI;

namespace engine
{
class Button;
class Layout;
class Text;
}

// A hero's summary from its record alone (screen type 109): head, name, explanation, active
// skill, answer talent and perfect skill, and a button to the card's sources. Whoever shows
// it fills it with RefreshUIByItemID.
class CHeroAbstractUI : public CUIBase
{
public:
    // The kinds of CCardInfoUI::skilltype.
    enum skilltype
    {
        skilltype_Active = 0,
        skilltype_Perfect = 1,
        skilltype_Talent = 2,
    };

    static const int TAG_HEAD = 64;
    static const int TAG_NAME = 65;
    static const int TAG_EXPLAIN = 70;
    static const int TAG_ACTIVE_NAME = 73;
    static const int TAG_ACTIVE_TIPS = 69;
    static const int TAG_TALENT_NAME = 80;
    static const int TAG_TALENT_TIPS = 79;
    static const int TAG_PERFECT_NAME = 98;
    static const int TAG_PERFECT_TIPS = 99;
    static const int TAG_SOURCE = 71;
    static const int TAG_CLOSE = 29;

    CHeroAbstractUI() = default;
    ~CHeroAbstractUI() override;

    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override {}
    void OnHidePanel() override {}
    void RegisterAllMsg() {}

    // Nothing without the card's record.
    void RefreshUIByItemID(int nCardId);
    static int GetNextUpgradeSkill(int nCardId, skilltype eType);

    CCardUI* GetHead() const { return m_pHead; }

private:
    void ShowPair(engine::Text* pName, engine::Text* pTips, const std::string* pNameText,
                  const std::string* pTipsText);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSource(engine::Ref* pSender, engine::TouchEventType eType);

    CCardUI* m_pHead = nullptr;
    engine::Layout* m_pHeadHolder = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pExplain = nullptr;
    engine::Text* m_pActiveName = nullptr;
    engine::Text* m_pActiveTips = nullptr;
    engine::Text* m_pTalentName = nullptr;
    engine::Text* m_pTalentTips = nullptr;
    engine::Text* m_pPerfectName = nullptr;
    engine::Text* m_pPerfectTips = nullptr;
    engine::Button* m_pSource = nullptr;
    engine::Button* m_pClose = nullptr;
    engine::Widget* m_pUnused[2] = {};
};
