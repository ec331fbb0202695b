#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Text;
}

// The player menu of the chat (screen type 147), opened by touching another player's name:
// befriend, talk privately, block or unblock.
class CTalkPrivateUI : public CUIBase
{
public:
    CTalkPrivateUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    void SetPlayerInfo(int nLevel, const std::string& strName);
    void ShowName(const std::string& strName);
    void ShowLev(int nLevel);
    const std::string& GetPlayerName() const { return m_strName; }
    int GetPlayerLevel() const { return m_nLevel; }

private:
    void ButCallAdd(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallPrivate(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallShield(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallOpen(engine::Ref* pSender, engine::TouchEventType eType);
    void ButCallClose(engine::Ref* pSender, engine::TouchEventType eType);
    // Shield or lift: swaps the two buttons and sends 273 while the store holds the line.
    void Shield(bool bShield);

    engine::Widget* m_pContainer = nullptr;
    engine::Widget* m_pAdd = nullptr;
    engine::Widget* m_pPrivate = nullptr;
    engine::Widget* m_pShield = nullptr;
    engine::Widget* m_pLift = nullptr;
    engine::Widget* m_pClose = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pLevel = nullptr;
    int m_nLineIndex = 0;
    int m_nLevel = 0;
    std::string m_strName;
};
