#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class ListView;
}

// The sweep result screen (screen type 115): the list that the sweep sequence fills run by
// run, the closing panel and the fixed-drops title (taken out of the layout to be appended
// to the list), and the close button, which works while closing is allowed.
class CMopUpSucceedUI : public CUIBase
{
public:
    static const int TAG_LIST = 137;
    static const int TAG_END_PANEL = 135;
    static const int TAG_EXTRA_TITLE = 141;
    static const int TAG_CLOSE = 55;

    CMopUpSucceedUI() = default;
    ~CMopUpSucceedUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;

    void SetCanClose(bool bCanClose) { m_bCanClose = bCanClose; }
    bool GetCanClose() const { return m_bCanClose; }
    engine::ListView* GetList() const { return m_pList; }
    engine::Widget* GetEndPanel() const { return m_pEndPanel; }
    engine::Widget* GetExtraTitle() const { return m_pExtraTitle; }
    engine::Widget* GetCloseButton() const { return m_pClose; }

private:
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);

    bool m_bCanClose = false;
    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pEndPanel = nullptr;
    engine::Widget* m_pExtraTitle = nullptr;
    engine::Widget* m_pClose = nullptr;
};
