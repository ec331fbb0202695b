#pragma once

#include "UI/framework/UIBase.h"

class CRechargeInfo;

// One pack row of the recharge screen: a clone of the row template (layout type 84, made once
// and kept). Touching it starts the purchase of its pack.
class CRechargeListUI : public CUIBase
{
public:
    CRechargeListUI() = default;
    ~CRechargeListUI() override;
    CRechargeListUI(const CRechargeListUI&) = delete;
    CRechargeListUI& operator=(const CRechargeListUI&) = delete;

    // Clones the template when the row has no root yet; false without a template.
    bool InitRow();
    bool DoDataExchange() override;
    bool DoEventAdd() override;

    // Icon, recommended mark, description, name, price and pack id of the record.
    void SetRechargeListUI(const CRechargeInfo& info);
    int GetPackId() const { return m_nPackId; }

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void OnTouch(engine::Ref* pSender, engine::TouchEventType eType);

    static engine::Widget* m_pTemplate;

    engine::Widget* m_pIcon = nullptr;
    engine::Widget* m_pName = nullptr;
    engine::Widget* m_pDesc = nullptr;
    engine::Widget* m_pPrice = nullptr;
    engine::Widget* m_pRecommend = nullptr;
    engine::Widget* m_pTouch = nullptr;
    int m_nPackId = -1;
};
