/*
 * Shows a battle damage number beside a card's picture and hides both after a configured time.
 * InitUI has to bind the widgets first. ShowHurtValue then fills and shows the panel and zeroes
 * the timer, which FrameMove advances until the panel hides. The number label is built on the
 * first show and reused afterwards.
 */
#include "UI/battle/TotalHurtShow.h"

#include <string>

#include "engine/ImageView.h"
#include "engine/TextBMFont.h"
#include "engine/Widget.h"

#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"

namespace
{
const char* const HURT_FONT = "Font/font_zs.fnt";
// The label's left edge stands this far inside the anchor's right edge.
const float VALUE_INSET = 55.0f;
const int VALUE_Z_ORDER = 100;
} // namespace

CTotalHurtShow::~CTotalHurtShow()
{
    // Gives back the reference taken by retain() in ShowHurtValue; the label is still null if no
    // value was ever shown.
    if (m_pValue != nullptr)
        m_pValue->release();
}

void CTotalHurtShow::InitUI(engine::Widget* pRoot)
{
    CUIBase::BindCtrl(m_pPanel, pRoot, TAG_PANEL);
    CUIBase::BindCtrl(m_pHead, m_pPanel, TAG_HEAD);
    CUIBase::BindCtrl(m_pAnchor, m_pPanel, TAG_VALUE_ANCHOR);
}

void CTotalHurtShow::ShowHurtValue(int nPos, int nValue)
{
    if (m_pPanel == nullptr || m_pHead == nullptr || m_pAnchor == nullptr)
        return;
    // A new value during the display restarts the full time.
    m_fShown = 0.0f;
    m_pPanel->setVisible(true);
    if (m_pValue == nullptr)
    {
        m_pValue = engine::TextBMFont::create();
        m_pValue->setFntFile(HURT_FONT);
        // This own reference keeps the label alive even if the panel lets go of its children
        // before the destructor runs.
        m_pValue->retain();
        m_pValue->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        // With the anchor at x 100 and 200 wide, the label starts at 245, and longer numbers grow
        // to the right.
        m_pValue->setPosition(
            engine::Vec2(m_pAnchor->getPositionX() + m_pAnchor->getContentSize().width - VALUE_INSET,
                         m_pAnchor->getPositionY()));
        m_pPanel->addChild(m_pValue, VALUE_Z_ORDER);
    }
    m_pValue->setString(std::to_string(nValue < 1 ? 1 : nValue));
    CPlayer* pPlayer = ThePlayer();
    CCardData* pCard = pPlayer != nullptr ? pPlayer->GetBattleHelper()->GetCardData(nPos) : nullptr;
    const CCardParam* pRecord =
        pCard != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID()) : nullptr;
    // Without a card or table row the number still shows and the head is left untouched.
    if (pRecord != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pHead, pRecord->GetImage2());
}

void CTotalHurtShow::FrameMove(float dt)
{
    if (m_pPanel == nullptr || !m_pPanel->isVisible())
        return;
    m_fShown += dt;
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    // Without the configuration the limit is 0, so the first frame with a positive dt hides the
    // panel.
    if (m_fShown > (pConfig != nullptr ? pConfig->GetFloat(EConfig_HurtShowTime) : 0.0f))
        m_pPanel->setVisible(false);
}

void CTotalHurtShow::SetVisible(bool bVisible)
{
    if (m_pPanel != nullptr)
        m_pPanel->setVisible(bVisible);
}

bool CTotalHurtShow::GetVisible() const
{
    return m_pPanel != nullptr && m_pPanel->isVisible();
}
