#pragma once

#include <set>
#include <vector>

#include "UI/framework/UIBase.h"

class CMsgParam;
class CNotice;
class CPrompt;

namespace engine
{
class RichText;
}

// The scrolling notice bar (screen type 27, resident): one line at a time crosses the screen
// from the right edge to the left, taken from the prompt helper's notice queue and, every
// third pull, from the announcements. It also carries the chat button.
class CNoticeUI : public CUIBase
{
public:
    // Pulls from the prompt helper before an announcement pull.
    static constexpr int PROMPT_PULLS = 3;
    static constexpr int LINE_Z = 4;

    // One pooled line widget and the record of the line it shows.
    struct SLine
    {
        engine::RichText* pText = nullptr;
        CPrompt* pPrompt = nullptr;
        CNotice* pNotice = nullptr;
        bool bIdle = true;
    };

    CNoticeUI() = default;
    ~CNoticeUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    bool ReleaseUI() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    void OnNoticeMsgUpdate(CMsgParam& param);
    void PlayMarquee();
    // The start point, end point and move time of a laid-out line.
    void CalPoint(const SLine& line, engine::Vec2& ptStart, engine::Vec2& ptEnd, float& fTime) const;
    // The delay after which the next line may start.
    float CalNextTime(const SLine& line) const;

    bool IsPlaying() const { return m_bPlaying; }
    const std::set<int>& GetWaitTags() const { return m_setWaitTags; }
    const std::vector<SLine>& GetLines() const { return m_vLines; }

private:
    SLine* FindRichText();
    SLine* CreateRichText();
    bool SetMarqueeWord(SLine& line);
    void MoveRichText(SLine& line);
    void MarqueeEnd(int nId);
    void StartNext(int nId);
    void DelWaitTag(int nId);
    void OnChat(engine::Ref* pSender, engine::TouchEventType eType);
    // The move time of the line's record.
    static float MoveTime(const SLine& line);

    engine::Widget* m_pAnchor = nullptr;
    engine::Widget* m_pChat = nullptr;
    engine::Widget* m_pBack = nullptr;
    std::vector<SLine> m_vLines;
    std::set<int> m_setWaitTags;
    bool m_bPlaying = false;
    // Effects stopped on release start no further lines.
    bool m_bReleased = false;
};
