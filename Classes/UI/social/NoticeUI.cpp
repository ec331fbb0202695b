/*
 * Keeps a chain of scrolling lines going. PlayMarquee takes an idle line widget or makes one,
 * SetMarqueeWord pulls a text into it, and MoveRichText starts two tracked effects: the move,
 * ending in MarqueeEnd, and a wait, ending in StartNext. Whichever ends last starts the next line,
 * because PlayMarquee refuses while m_bPlaying is set and MarqueeEnd holds back while a wait tag
 * is pending. A pull that finds nothing breaks the chain until a Notice_Msg message or the next
 * OnShowPanel.
 */
#include "UI/social/NoticeUI.h"

#include "engine/Director.h"
#include "engine/RichText.h"

#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/NoticeHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/framework/WaitEffect.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "social/CommondSend.h"
#include "social/TalkHelper.h"
#include "tables/ConfigMgr.h"
#include "tables/Notice.h"
#include "tables/Prompt.h"

namespace
{
const int PROMPT_NOTICE_CHANNEL = 2;

CEventMgr* Events()
{
    return Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
}

float ScreenWidth()
{
    return engine::Director::getInstance()->getWinSize().width;
}
} // namespace

CNoticeUI::~CNoticeUI()
{
    // The message centre holds a registration for this object, so it must be removed before the
    // object goes. The line texts below were each retained once in CreateRichText.
    if (Logic() != nullptr && Logic()->GetMsgCenterMgr() != nullptr)
        Logic()->GetMsgCenterMgr()->RemoveRegister(this);
    for (SLine& line : m_vLines)
        line.pText->release();
}

bool CNoticeUI::DoDataExchange()
{
    BindCtrl(m_pAnchor, 4231);
    BindCtrl(m_pChat, 4232);
    BindCtrl(m_pBack, 4233);
    CUIToolHelper::ShowCtrl(m_pAnchor, false);
    CUIToolHelper::ShowCtrl(m_pBack, false);
    return true;
}

bool CNoticeUI::DoEventAdd()
{
    return AddTouchEvent<CNoticeUI>(m_pChat, &CNoticeUI::OnChat);
}

bool CNoticeUI::ReleaseUI()
{
    // The flag goes up before the base release, so an end callback that fires during it finds
    // PlayMarquee closed.
    m_bReleased = true;
    return CUIBase::ReleaseUI();
}

void CNoticeUI::OnShowPanel()
{
    PlayMarquee();
    if (Logic() != nullptr && Logic()->GetMsgCenterMgr() != nullptr)
    {
        // Unregistering first keeps a single registration when the screen is shown twice without
        // being hidden.
        Logic()->GetMsgCenterMgr()->UnRegisterMsg("Notice_Msg", this, &CNoticeUI::OnNoticeMsgUpdate);
        Logic()->GetMsgCenterMgr()->RegisterMsg("Notice_Msg", this, &CNoticeUI::OnNoticeMsgUpdate);
    }
}

void CNoticeUI::OnHidePanel()
{
    m_bPlaying = false;
    if (Logic() != nullptr && Logic()->GetMsgCenterMgr() != nullptr)
        Logic()->GetMsgCenterMgr()->UnRegisterMsg("Notice_Msg", this, &CNoticeUI::OnNoticeMsgUpdate);
}

void CNoticeUI::OnNoticeMsgUpdate(CMsgParam&)
{
    // While a line moves or a wait is pending, the message needs no action: the end callbacks pull
    // from the queue anyway.
    if (m_setWaitTags.empty() && !m_bPlaying)
        PlayMarquee();
}

void CNoticeUI::PlayMarquee()
{
    if (m_bPlaying || m_bReleased)
        return;
    SLine* pLine = FindRichText();
    if (pLine == nullptr)
        pLine = CreateRichText();
    if (pLine != nullptr && SetMarqueeWord(*pLine))
        MoveRichText(*pLine);
}

CNoticeUI::SLine* CNoticeUI::FindRichText()
{
    for (SLine& line : m_vLines)
        if (line.bIdle)
            return &line;
    return nullptr;
}

CNoticeUI::SLine* CNoticeUI::CreateRichText()
{
    if (m_pRoot == nullptr)
        return nullptr;
    SLine line;
    line.pText = engine::RichText::create();
    line.pText->retain();
    if (m_pAnchor != nullptr)
        line.pText->setPosition(m_pAnchor->getPosition());
    // Only y is kept from the anchor, and CalPoint reads it back later; x parks the text away from
    // the visible area until it moves.
    line.pText->setPositionX(2.0f * ScreenWidth());
    line.pText->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    line.pText->setVisible(false);
    line.pText->setLocalZOrder(LINE_Z);
    m_pRoot->addChild(line.pText, LINE_Z);
    // push_back may move the pool in memory, so pointers to lines obtained earlier must not be
    // used after this call.
    m_vLines.push_back(line);
    return &m_vLines.back();
}

bool CNoticeUI::SetMarqueeWord(SLine& line)
{
    CPromptHelper* pPrompts = Logic() != nullptr ? Logic()->GetPromptHelper() : nullptr;
    CUIToolHelper* pTool = Logic() != nullptr ? Logic()->GetUIToolHelper() : nullptr;
    if (pPrompts == nullptr || pTool == nullptr)
        return false;
    // The count lives in the prompt helper. Starting from 0, pulls 1 and 2 take a prompt, and pull
    // 3 takes an announcement and resets the count.
    const int nPull = pPrompts->GetNoticePullCount() + 1;
    pPrompts->SetNoticePullCount(nPull);
    // Both records are reset because the widget is reused and MoveTime looks at pPrompt first; a
    // leftover prompt would set the speed of an announcement.
    line.pPrompt = nullptr;
    line.pNotice = nullptr;
    std::string strText;
    bool bFound = false;
    if (nPull >= PROMPT_PULLS)
    {
        // Every announcement pull starts the count again, found or not, so one empty pull
        // does not end the announcements for the rest of the run.
        pPrompts->SetNoticePullCount(0);
        pPrompts->AddTableNotice();
        CNoticeHelper::SNotice notice;
        if (Logic()->GetNoticeHelper() != nullptr && Logic()->GetNoticeHelper()->PopNotice(notice))
        {
            bFound = true;
            line.pNotice = notice.pNotice;
            strText = notice.strText;
        }
    }
    else
    {
        CPromptHelper::SPrompt prompt;
        if (pPrompts->PopNotice(prompt))
        {
            bFound = true;
            line.pPrompt = prompt.pPrompt;
            strText = prompt.strText;
        }
    }
    std::vector<engine::RichElement*> vElements;
    if (!bFound || !pTool->GetFinalText(strText, vElements))
    {
        line.bIdle = true;
        return false;
    }
    line.bIdle = false;
    line.pText->setUserData(line.pPrompt != nullptr ? static_cast<void*>(line.pPrompt)
                                                    : static_cast<void*>(line.pNotice));
    line.pText->removeAllElements();
    for (engine::RichElement* pElement : vElements)
        line.pText->pushBackElement(pElement);
    // The layout has to be built here, as CalPoint and CalNextTime read the content width
    // afterwards.
    line.pText->formatText();
    line.pText->setVisible(true);
    return true;
}

float CNoticeUI::MoveTime(const SLine& line)
{
    if (line.pPrompt != nullptr)
        return line.pPrompt->GetMoveTime();
    return line.pNotice != nullptr ? line.pNotice->GetMoveTime() : 0.0f;
}

void CNoticeUI::CalPoint(const SLine& line, engine::Vec2& ptStart, engine::Vec2& ptEnd, float& fTime) const
{
    const int nWidth = static_cast<int>(line.pText->getContentSize().width);
    const float fScreen = ScreenWidth();
    const float fY = line.pText->getPositionY();
    // The text is anchored at its centre, so it starts and ends half its width outside the screen.
    // With screen width 960, text width 480 and move time 10, it goes from 1200 to -240 in 10 *
    // (0.5 + 1) = 15. Lines with the same move time thus run at the same speed, whatever their
    // length.
    ptStart = engine::Vec2(fScreen + static_cast<float>(nWidth / 2), fY);
    ptEnd = engine::Vec2(-static_cast<float>(nWidth / 2), fY);
    fTime = fScreen > 0.0f ? MoveTime(line) * (static_cast<float>(nWidth) / fScreen + 1.0f) : 0.0f;
}

float CNoticeUI::CalNextTime(const SLine& line) const
{
    const bool bNoticeRecord =
        (line.pPrompt != nullptr && line.pPrompt->GetType() == PROMPT_NOTICE_CHANNEL) ||
        (line.pNotice != nullptr && line.pNotice->GetType() == CNoticeHelper::NOTICE_TYPE_BAR);
    const float fScreen = ScreenWidth();
    if (!bNoticeRecord || fScreen <= 0.0f || Logic() == nullptr || Logic()->GetConfigMgr() == nullptr)
        return 0.0f;
    const int nWidth = static_cast<int>(line.pText->getContentSize().width);
    // This is the time the line needs to travel its own width, scaled by the factor. With the
    // numbers used in CalPoint and a factor of 1 it is 10 * 0.5 = 5, the moment the tail has come
    // in past the right edge.
    return MoveTime(line) * (static_cast<float>(nWidth) / fScreen) *
           Logic()->GetConfigMgr()->GetFloat(EConfig_NoticeNextFactor);
}

void CNoticeUI::MoveRichText(SLine& line)
{
    CUIToolHelper::ShowCtrl(m_pBack, true);
    m_bPlaying = true;
    engine::Vec2 ptStart;
    engine::Vec2 ptEnd;
    float fTime = 0.0f;
    CalPoint(line, ptStart, ptEnd, fTime);
    CEventMgr::PlayTracked(Events(), new CMoveEffect(line.pText, ptStart, ptEnd, fTime, 0.0f, true), this,
                           &CNoticeUI::MarqueeEnd, m_setEffectEvent);
    const int nWait = CEventMgr::PlayTracked(Events(), new CWaitEffect(m_pRoot, CalNextTime(line), false),
                                             this, &CNoticeUI::StartNext, m_setEffectEvent);
    // An id of 0 is treated as no wait started; keeping it as a tag would make MarqueeEnd hold
    // back for a callback that is not coming.
    if (nWait != 0)
        m_setWaitTags.insert(nWait);
}

void CNoticeUI::MarqueeEnd(int nId)
{
    OnEffectEventEnd(nId);
    auto* pEffect = Events() != nullptr ? dynamic_cast<CEffectBaseEvent*>(Events()->FindEvent(nId)) : nullptr;
    // The ended effect is traced to its line through the node it moved, since the lines do not
    // store effect ids.
    for (SLine& line : m_vLines)
    {
        if (pEffect == nullptr || line.pText != pEffect->GetNode())
            continue;
        line.pText->removeAllElements();
        line.pText->setVisible(false);
        line.bIdle = true;
    }
    m_bPlaying = false;
    CUIToolHelper::ShowCtrl(m_pBack, false);
    // With no wait pending nothing else would start the queued lines.
    if (m_setWaitTags.empty() && GetVisible())
        PlayMarquee();
}

void CNoticeUI::StartNext(int nId)
{
    OnEffectEventEnd(nId);
    // The tag is erased before PlayMarquee runs. If the line is still crossing, PlayMarquee
    // returns at once, and MarqueeEnd later finds no tag and starts the next line itself.
    DelWaitTag(nId);
    PlayMarquee();
}

void CNoticeUI::DelWaitTag(int nId)
{
    m_setWaitTags.erase(nId);
}

void CNoticeUI::OnChat(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    if (Logic() != nullptr && Logic()->GetTalkHelper() != nullptr)
        Logic()->GetTalkHelper()->SetTalkOnOff(ETalkOnOffType_On);
    CCommondSend::SendChatOnOff(ETalkOnOffType_On);
    ShowPanelDirect(EUIType_TalkUI);
}
