#pragma once

#include <cstdint>
#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Layout;
class Text;
}

// One row of the chat list (row layout 146): the sender's name (touchable, underlined for
// another player), the time and the text of one stored line.
class CTalkPlayerChatUI : public CUIBase
{
public:
    CTalkPlayerChatUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void SetLineIndex(int nIndex) { m_nLineIndex = nIndex; }
    int GetLineIndex() const { return m_nLineIndex; }
    void ShowTalk(const std::string& strText);
    void ShowName(const std::string& strName);
    void ShowTime(uint64_t uTime);
    engine::Layout* GetUnderline() const { return m_pUnderline; }

    // "month-day  hour:minutes" of the local time of the low 32 bits.
    static std::string TimeText(uint64_t uTime);

private:
    void JudgePlayerInfo(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Text* m_pName = nullptr;
    engine::Text* m_pTime = nullptr;
    engine::Text* m_pText = nullptr;
    engine::Layout* m_pUnderline = nullptr;
    int m_nLineIndex = 0;
};
