#pragma once

#include <vector>

#include "UI/framework/UIBase.h"

class CCardUI;

namespace engine
{
class ImageView;
class ListView;
class Text;
}

// The reward dialog (screen type 124): up to five rewards just applied by the reply that opens
// it, each a {kind, id, amount} triple drawn as an icon and an amount. The caller shows the
// dialog, then fills it once; a fill while shown starts again from the built heights and an
// empty list. The confirm button only closes it.
class CRewardConfirmUI : public CUIBase
{
public:
    static const int ROW_COUNT = 5;

    CRewardConfirmUI() = default;
    ~CRewardConfirmUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnHidePanel() override;

    // A task's rewards (kinds 1 to 7) under the title text 138 and the task's name; nothing
    // for a task the task table lacks.
    void SetTaskParam(int nTaskId, const std::vector<int>& vRewards);
    // The sign-in and the chapter star rewards (kinds 1 to 4) under the second title.
    void SetSignParam(const std::vector<int>& vRewards);
    virtual void SetFubenStarRewardParam(const std::vector<int>& vRewards);
    // A crusade check point's rewards, whose kinds 2 to 4 mean card, item and crusade coins.
    void SetCrusadeRewardParam(const std::vector<int>& vRewards);

    int GetTaskId() const { return m_nTaskId; }
    int GetShownCount() const { return m_nShown; }
    engine::ListView* GetList() const { return m_pList; }
    engine::Widget* GetPanel() const { return m_pPanel; }
    engine::Widget* GetRow(int nIndex) const;
    CCardUI* GetRowCard(int nIndex) const;
    float GetBuiltListHeight() const { return m_fListHeight; }
    float GetBuiltPanelHeight() const { return m_fPanelHeight; }

private:
    enum EFill
    {
        FILL_TASK,
        FILL_SIGN,
        FILL_CRUSADE,
    };
    struct SRow
    {
        engine::Widget* pRoot = nullptr;
        engine::ImageView* pIcon = nullptr;
        engine::Text* pAmount = nullptr;
        CCardUI* pCard = nullptr;
    };

    void Fill(EFill eFill, const std::vector<int>& vRewards);
    // False for a kind without a drawing in that fill.
    bool DrawIcon(EFill eFill, SRow& row, int nKind, int nId);
    void RestoreHeights();
    void OnConfirm(engine::Ref* pSender, engine::TouchEventType eType);

    engine::Widget* m_pPanel = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pRowTemplate = nullptr;
    engine::Widget* m_pConfirm = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Text* m_pSecondTitle = nullptr;
    engine::Widget* m_pSpacer = nullptr;
    SRow m_arrRows[ROW_COUNT];
    float m_fListHeight = 0.0f;
    float m_fPanelHeight = 0.0f;
    int m_nTaskId = 0;
    int m_nShown = 0;
};
