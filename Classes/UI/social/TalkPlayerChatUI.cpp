/*
 * Shows one stored chat line as a list row and reports a touch on its sender's name. The owner
 * sets the line index first, because ShowName and JudgePlayerInfo both look the line up in the
 * talk helper by that index. Text, name and time are then filled in separately. Rows are reused
 * for other lines, so nothing shown may depend on what the row held before.
 */
#include "UI/social/TalkPlayerChatUI.h"

#include <cstdio>
#include <ctime>

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/CommondSend.h"
#include "social/TalkHelper.h"

namespace
{
const int TEXT_OWN_PRIVATE = 211;
const int TEXT_OTHER_PRIVATE = 212;

CTalkHelper* Talks()
{
    return Logic() != nullptr ? Logic()->GetTalkHelper() : nullptr;
}

// Without a player object the answer is false, so every name counts as another player's.
bool IsOwnName(const std::string& strName)
{
    return ThePlayer() != nullptr && strName == ThePlayer()->GetRoleName();
}

} // namespace

bool CTalkPlayerChatUI::DoDataExchange()
{
    BindCtrl(m_pName, 63);
    BindCtrl(m_pTime, 64);
    BindCtrl(m_pText, 67);
    if (m_pName != nullptr)
    {
        m_pUnderline = engine::Layout::create();
        m_pUnderline->setBackGroundColorType(engine::BackGroundColorType::SOLID);
        m_pUnderline->setBackGroundColor(engine::Color3B(255, 255, 255));
        m_pUnderline->setContentSize(engine::Size(m_pName->getContentSize().width, 1.0f));
        m_pUnderline->setVisible(false);
        m_pName->addChild(m_pUnderline);
    }
    return true;
}

bool CTalkPlayerChatUI::DoEventAdd()
{
    if (m_pName != nullptr)
        m_pName->setTouchEnabled(true);
    return AddTouchEvent<CTalkPlayerChatUI>(m_pName, &CTalkPlayerChatUI::JudgePlayerInfo);
}

void CTalkPlayerChatUI::ShowTalk(const std::string& strText)
{
    CUIToolHelper::SetCtrlText(m_pText, strText);
}

// In the world channel strName itself is shown. In the private channel it only chooses between the
// two templates, and the name put into the text is the line's partner. Another channel leaves the
// old text in place, without an underline.
void CTalkPlayerChatUI::ShowName(const std::string& strName)
{
    // Hidden before any early return, so a reused row can't keep the underline of its previous
    // line.
    CUIToolHelper::ShowCtrl(m_pUnderline, false);
    const CTalkData* pLine = Talks() != nullptr ? Talks()->GetTalkData(m_nLineIndex) : nullptr;
    if (pLine == nullptr || m_pName == nullptr)
        return;
    const bool bOther = !IsOwnName(strName);
    const int nType = Talks()->GetCurTalkType();
    if (nType == ETalkType_World)
        m_pName->setString(strName);
    else if (nType == ETalkType_Private)
        m_pName->setString(CTextFormat::Format(UIText(bOther ? TEXT_OTHER_PRIVATE : TEXT_OWN_PRIVATE),
                                               {pLine->GetPartnerName()}));
    else
        return;
    if (bOther && m_pUnderline != nullptr)
    {
        // Measured after setString because the width follows the new text.
        m_pUnderline->setContentSize(engine::Size(m_pName->getContentSize().width, 1.0f));
        m_pUnderline->setVisible(true);
    }
}

std::string CTalkPlayerChatUI::TimeText(uint64_t uTime)
{
    // Drops the upper half of the value: 0x10000003C is read as 60 seconds.
    const time_t tTime = static_cast<time_t>(static_cast<uint32_t>(uTime));
    struct tm tmLocal = {};
    if (localtime_r(&tTime, &tmLocal) == nullptr)
        return std::string();
    char szText[32] = {};
    // tm_mon counts from 0, hence the + 1. Only the minutes are padded, so 5 March, 09:07 becomes
    // "3-5  9:07".
    std::snprintf(szText, sizeof(szText), "%d-%d  %d:%02d", tmLocal.tm_mon + 1, tmLocal.tm_mday,
                  tmLocal.tm_hour, tmLocal.tm_min);
    return szText;
}

void CTalkPlayerChatUI::ShowTime(uint64_t uTime)
{
    CUIToolHelper::SetCtrlText(m_pTime, TimeText(uTime));
}

// Sends the sender name from the stored line, not the label's text, which in the private channel
// is a formatted phrase. The player's own name sends nothing.
void CTalkPlayerChatUI::JudgePlayerInfo(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Talks() == nullptr)
        return;
    const CTalkData* pLine = Talks()->GetTalkData(m_nLineIndex);
    if (pLine != nullptr && !IsOwnName(pLine->GetSenderName()))
        CCommondSend::SendSelectName(pLine->GetSenderName());
}
