#pragma once

#include "UI/cards/CardTabListUI.h"

// The card bag (screen type 21): every hero card, owned and not yet owned, in two-card rows
// by element. The filter lives in the card lists, so the bag comes back on the last tab.
class CCardPackageUI : public CCardTabListUI
{
public:
    static constexpr int TAG_SLIDER = 30;
    static constexpr int TAG_SEPARATOR = 64;

    CCardPackageUI();
    ~CCardPackageUI() override;

    bool DoDataExchange() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    engine::ListView* GetListView() const { return m_pList; }
    // Stands between the owned cards and those still collecting chips; out of the layout.
    engine::Widget* GetSeparator() const { return m_pSeparator; }

protected:
    void OnTab(int nFilter) override;

private:
    engine::Widget* m_pSeparator = nullptr;
};
