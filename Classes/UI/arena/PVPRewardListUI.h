#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class Layout;
class Text;
}

// One reward row of the PvP rules page (row layout 150), a clone of the shared row template.
class CPVPRewardListUI : public CUIBase
{
public:
    static constexpr int ICON_COUNT = 4;

    CPVPRewardListUI() = default;
    ~CPVPRewardListUI() override;

    // Once: clones the template and binds the controls; false without a template.
    bool Init();
    // Hides the icons, the coupon and item-count texts.
    void ResetUI();
    void SetRank(int nRank);
    void SetRune(int nAmount);
    void SetMoney(int nAmount);
    void SetCoupon(bool bShown);
    void SetItemCount(bool bShown);
    // Icon 0 to 3 shown with the picture.
    void SetRewardIcon(int nIndex, const std::string& strPicture);

    // A reward icon shown with the picture; nothing for no icon.
    static void ShowIcon(engine::Widget* pIcon, const std::string& strPicture);

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    static engine::Layout* m_pTemplate;

    engine::Text* m_pRank = nullptr;
    engine::Text* m_pRune = nullptr;
    engine::Text* m_pMoney = nullptr;
    engine::Text* m_pCoupon = nullptr;
    engine::Text* m_pItemCount[2] = {};
    engine::Widget* m_pIcon[ICON_COUNT] = {};
};
