/*
 * Takes one chat line from a text field and sends it to the channel currently set in the talk
 * helper. That type, and for private lines the target name, must be set before ButCallSend runs.
 * After a send touch the panel gives way to the chat panel, whether or not a line went out.
 * Closing only hides the input.
 */
#include "UI/social/TalkSpeakUI.h"

#include "engine/TextField.h"

#include "UI/framework/InputStrategy.h"
#include "UI/framework/PromptHelper.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/CommondSend.h"
#include "social/TalkHelper.h"
#include "tables/ConfigMgr.h"

bool CTalkSpeakUI::DoDataExchange()
{
    BindCtrl(m_pContainer, 4);
    BindCtrl(m_pSend, m_pContainer, 31);
    BindCtrl(m_pClose, m_pContainer, 32);
    BindCtrl(m_pField, m_pContainer, 33);
    // The input helper becomes a child of the root, and the same constant is its tag and the
    // second argument of addChild. DoEventAdd relies on it being created here.
    m_pInput = CInputStrategy::create();
    if (m_pInput != nullptr && m_pRoot != nullptr)
    {
        m_pInput->setTag(INPUT_LAYER_TAG);
        m_pRoot->addChild(m_pInput, INPUT_LAYER_TAG);
    }
    return true;
}

bool CTalkSpeakUI::DoEventAdd()
{
    if (m_pInput != nullptr && m_pField != nullptr)
    {
        // The listener captures the plain pointer, not this, so the helper has to live as long as
        // the field can still be touched.
        CInputStrategy* pInput = m_pInput;
        pInput->PushInput(m_pField);
        m_pField->addTouchEventListener([pInput](engine::Ref* pSender, engine::TouchEventType eType)
                                        { pInput->OnClickInputEdit(pSender, eType); });
    }
    return AddTouchEvents<CTalkSpeakUI>(
        {{m_pSend, &CTalkSpeakUI::ButCallSend}, {m_pClose, &CTalkSpeakUI::ButCallClose}});
}

void CTalkSpeakUI::OnShowPanel()
{
    // A private line leaves the container without touches; every show takes them again.
    if (m_pContainer != nullptr)
        m_pContainer->setTouchEnabled(true);
}

void CTalkSpeakUI::SetMailContent(const std::string& strText)
{
    if (m_pField != nullptr)
        m_pField->setString(strText);
}

std::string CTalkSpeakUI::GetMailContent() const
{
    return m_pField != nullptr ? m_pField->getString() : std::string();
}

void CTalkSpeakUI::ButCallSend(engine::Ref*, engine::TouchEventType eType)
{
    CTalkHelper* pTalks = Logic() != nullptr ? Logic()->GetTalkHelper() : nullptr;
    // A talk helper can only come from an existing Logic(), so the code below uses Logic() without
    // testing it again.
    if (!IsTouchEnded(eType) || pTalks == nullptr)
        return;
    const std::string strText = GetMailContent();
    // World and third-channel lines carry the player's own name as the last argument; a private
    // line carries the target's name there.
    const std::string strRole = ThePlayer() != nullptr ? ThePlayer()->GetRoleName() : std::string();
    if (!strText.empty())
    {
        switch (pTalks->GetCurTalkType())
        {
            case ETalkType_World:
            {
                const long long nNow =
                    Logic()->GetTimeMgr() != nullptr ? Logic()->GetTimeMgr()->GetDeviceTime() : 0;
                const long long nInterval = Logic()->GetConfigMgr() != nullptr
                                                ? Logic()->GetConfigMgr()->GetInt(EConfig_ChatWorldInterval)
                                                : 0;
                // The comparison is strict: with an interval of 30 and a last line at 1000, time
                // 1030 is refused and 1031 is sent. The cast to a signed type keeps the difference
                // negative if the clock was set back; unsigned, it would wrap to a huge value and
                // pass.
                if (nNow - static_cast<long long>(pTalks->GetLastWorldTime()) > nInterval)
                {
                    CCommondSend::SendChat(strText, ETalkType_World, strRole);
                    // Recorded only after a send, so refused attempts don't lengthen the wait.
                    pTalks->SetLastWorldTime(static_cast<uint64_t>(nNow));
                }
                else if (Logic()->GetPromptHelper() != nullptr)
                    Logic()->GetPromptHelper()->PromptInfo(EPrompt_ChatSend);
                pTalks->SetCurTalkType(ETalkType_World);
                // Page 0 is requested after a refusal too, so the chat panel gets current lines
                // either way.
                CCommondSend::SendChatMessageOnePage(ETalkType_World, 0);
                break;
            }
            case ETalkType_Third:
                CCommondSend::SendChat(strText, ETalkType_Third, strRole);
                break;
            case ETalkType_Private:
                CCommondSend::SendChat(strText, ETalkType_Private, m_strPrivateName);
                pTalks->SetCurTalkType(ETalkType_Private);
                CCommondSend::SendChatMessageOnePage(ETalkType_Private, 0);
                if (m_pContainer != nullptr)
                    m_pContainer->setTouchEnabled(false);
                break;
            default:
                break;
        }
    }
    SetMailContent(" ");
    HidePanelDirect(EUIType_TalkSpeakUI);
    // Showing the chat panel runs its OnShowPanel, which rebuilds the list from the stored lines.
    ShowPanelDirect(EUIType_TalkUI);
}

void CTalkSpeakUI::ButCallClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_TalkSpeakUI);
}
