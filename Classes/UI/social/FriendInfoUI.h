#pragma once

#include "UI/framework/UIBase.h"

class CFriendInfo;

namespace engine
{
class LoadingBar;
class Text;
}

// A friend's detail (screen type 40): name, level, signature, the five line-up cards and the
// correct rate of every question class; mail, remove and back buttons.
class CFriendInfoUI : public CUIBase
{
public:
    static const int CARD_COUNT = 5;
    static const int CLASS_COUNT = 8;

    CFriendInfoUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    // Draws the record and remembers it as the store's detail friend.
    void ShowFriendInfo(const CFriendInfo& info);

private:
    void OnSendMail(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRemove(engine::Ref* pSender, engine::TouchEventType eType);
    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Text* m_pName = nullptr;
    engine::Text* m_pLevel = nullptr;
    engine::Text* m_pSignature = nullptr;
    engine::Widget* m_pCardPanel[CARD_COUNT] = {};
    engine::Text* m_pCardLevel[CARD_COUNT] = {};
    engine::LoadingBar* m_pRateBar[CLASS_COUNT] = {};
    engine::Text* m_pRateText[CLASS_COUNT] = {};
    engine::Widget* m_pSendMail = nullptr;
    engine::Widget* m_pRemove = nullptr;
    engine::Widget* m_pBack = nullptr;
};
