#pragma once

#include "UI/framework/UIBase.h"

class CMsgParam;
class CPlot;

namespace engine
{
class EventListenerTouchOneByOne;
class ImageView;
class Layout;
class Node;
class Text;
}

// The plot panel (screen type 74): one story line in one of four sub-panels, with the
// speaker's head and the text the step engine types out. Taps report "Click_Plot".
class CPlotUI : public CUIBase
{
public:
    static constexpr int PANEL_COUNT = 4;

    CPlotUI() = default;
    ~CPlotUI() override;

    // Binds the controls, adds the click handlers and listens for the plot keys.
    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    bool ReleaseUI() override;
    void OnHidePanel() override;

    // The sub-panel of a panel kind (0 to 3); null for any other kind.
    engine::Layout* GetSubPanel(int nKind) const;
    engine::Text* GetText(int nKind) const;
    engine::ImageView* GetHead(int nKind) const;
    int GetStep() const { return m_nStep; }
    int GetPanelType() const { return m_nPanelType; }
    bool IsClickAllowed() const { return m_bCanClick; }
    engine::Node* GetTapNode() const { return m_pTapNode; }
    engine::EventListenerTouchOneByOne* GetTapListener() const { return m_pTapListener; }

private:
    void OnStartPlot(CMsgParam& param);
    void OnSetContent(CMsgParam& param);
    void OnHideKeZhi(CMsgParam& param);
    void OnClickPlot(engine::Ref* pSender, engine::TouchEventType eType);
    void StartWait();
    void OnWaitEnd(int nId);
    void StartShowPlot();
    void ShowSubPanel(int nKind);
    void AddTapListener();
    void RemoveTapListener();
    void PostClick();

    // Kinds 0 to 3 in order: the sub-panels 30, 29, 46, 69 and what they hold.
    engine::Text* m_pText[PANEL_COUNT] = {};
    engine::Layout* m_pPanel[PANEL_COUNT] = {};
    engine::ImageView* m_pHead[PANEL_COUNT] = {};
    engine::ImageView* m_pMark[2] = {};
    engine::Widget* m_pKeZhi = nullptr;
    int m_nStep = 0;
    bool m_bCanClick = true;
    int m_nPanelType = 1;
    engine::Widget* m_pExtra = nullptr;
    engine::EventListenerTouchOneByOne* m_pTapListener = nullptr;
    // One full-screen node for every kind 2 or 3 line, made at the first.
    engine::Node* m_pTapNode = nullptr;
};
