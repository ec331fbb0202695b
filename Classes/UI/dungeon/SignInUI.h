#pragma once

#include "UI/framework/UIBase.h"

class CCardUI;
class CSignInDayUI;

// The monthly sign-in (screen type 33): the month's dates, the counters, the 25-day
// calendar and the cumulative reward of one selected section with its five tabs.
class CSignInUI : public CUIBase
{
public:
    static const int TAG_DATE = 2;
    static const int TAG_SIGNED = 4;
    static const int TAG_REMAIN = 6;
    static const int TAG_PATCH = 7;
    static const int TAG_CLOSE = 8;
    static const int TAG_SIGN_IN = 20;
    static const int TAG_SIGN_IN_HL = 21;
    static const int TAG_SECTION_AREA = 70;
    static const int TAG_SECTION_TITLE = 72;
    static const int TAG_FIRST_NAME = 74;
    static const int TAG_FIRST_COUNT = 78;
    static const int TAG_FIRST_ICON = 82;
    static const int TAG_NOT_REACHED = 86;
    static const int TAG_FIRST_TAB = 87; // to 91
    static const int TAG_CLAIM = 93;
    static const int TAG_TAKEN = 100;
    static const int TAG_CALENDAR = 108;
    static const int DAY_COUNT = 25;
    static const int SECTION_ROWS = 4;
    static const int TAB_COUNT = 5;

    CSignInUI();
    ~CSignInUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;
    void OnHidePanel() override { m_nSection = -1; }

    // The date, the counters, the calendar and the selected section again.
    void RefreshUIData();
    void SetSignInNum();
    void _SetAddUpSignIn(int nSection);
    int GetSection() const { return m_nSection; }
    CSignInDayUI* GetDay(int nIndex) const;
    // The calendar's columns: as many cells as the width holds, at least one.
    static int CalendarColumns(float fContainerWidth, float fCellWidth);

private:
    void OnSignIn(engine::Ref* pSender, engine::TouchEventType eType);
    void OnPatch(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClaim(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTab(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void LayOutCalendar();
    engine::Widget* Ctrl(int nTag) const;

    CSignInDayUI* m_pDays[DAY_COUNT] = {};
    CCardUI* m_pSectionCards[SECTION_ROWS] = {};
    int m_nSection = -1;
};
