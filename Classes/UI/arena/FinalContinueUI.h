#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

// The tournament continue offer (screen type 105), over the battle when every hero has
// fallen: this fight's and today's damage, the price of a continue and the continues left;
// the player pays rune or gold to go on, or quits the fight.
class CFinalContinueUI : public CUIBase
{
public:
    CFinalContinueUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

private:
    void _RuneChallenge(engine::Ref* pSender, engine::TouchEventType eType);
    void _MoneyChallenge(engine::Ref* pSender, engine::TouchEventType eType);
    void _Exit(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Text* m_pCurHurt = nullptr;
    engine::Text* m_pTotalHurt = nullptr;
    engine::Text* m_pPrice = nullptr;
    engine::Text* m_pContinueNum = nullptr;
    engine::Widget* m_pRune = nullptr;
    engine::Widget* m_pGold = nullptr;
    engine::Widget* m_pExit = nullptr;
};
