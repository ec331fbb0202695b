#pragma once

#include <list>
#include <vector>

#include "UI/framework/UIBase.h"

namespace engine
{
class ListView;
class Text;
}

class CMsgParam;
class CPVPInfoUI;

// The PvP ranking or battle reports (screen type 141), one CPVPInfoUI row per reply row.
// Rows are pooled: a cleared row goes to the free list and is taken again before a new one
// is made; rows are deleted only with the screen.
class CPVPRankUI : public CUIBase
{
public:
    enum EType
    {
        ETYPE_RANK = 0,
        ETYPE_REPORT = 1,
    };

    CPVPRankUI() = default;
    ~CPVPRankUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    int GetUIType() const { return m_eType; }
    // Every row made so far, free ones included.
    int GetRowCount() const { return static_cast<int>(m_vAllRows.size()); }
    engine::ListView* GetList() const { return m_pList; }

private:
    void SetUIType(CMsgParam& param);
    void SetMyRank(CMsgParam& param);
    void ClearAllInfoUI(CMsgParam& param);
    void PushInfoUI(CMsgParam& param);
    void OnClickClose(engine::Ref* pSender, engine::TouchEventType eType);

    CPVPInfoUI* AllocInfoUI();
    void RemoveInfoUI(int nItem);
    void RemoveAllInfoUI();

    engine::Widget* m_pCloseBtn = nullptr;
    engine::Widget* m_pRankPanel = nullptr;
    engine::Widget* m_pReportPanel = nullptr;
    engine::Text* m_pMyRank = nullptr;
    engine::ListView* m_pList = nullptr;
    EType m_eType = ETYPE_RANK;
    std::vector<CPVPInfoUI*> m_vAllRows;
    std::list<CPVPInfoUI*> m_listFree;
};
