/*
 * Shows up to five rewards as rows of a list that grows with them. DoDataExchange clones the rows
 * from a template once and records the heights of the layout. Each setter picks the titles and
 * hands its rewards to Fill, which resets the dialog, draws each triple through DrawIcon and
 * enlarges the panel and the list. The same rows serve every fill, so the dialog keeps its own
 * references to them while the list takes them in and drops them.
 */
#include "UI/dungeon/RewardConfirmUI.h"

#include <string>

#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"
#include "tables/TableDataMgr.h"
#include "tables/TaskData.h"

namespace
{
const int TAG_PANEL = 76;
const int TAG_LIST = 70;
const int TAG_ROW = 64;
const int TAG_ICON = 67;
const int TAG_AMOUNT = 49;
const int TAG_CONFIRM = 58;
const int TAG_TITLE = 18;
const int TAG_SECOND_TITLE = 71;
const int TEXT_TASK_TITLE = 138;
const int TEXT_AMOUNT = 207;

std::string ConfigText(int nId)
{
    return Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
}

void SetHeight(engine::Widget* pWidget, float fHeight)
{
    if (pWidget != nullptr)
        pWidget->setContentSize(engine::Size(pWidget->getContentSize().width, fHeight));
}
} // namespace

CRewardConfirmUI::~CRewardConfirmUI()
{
    for (SRow& row : m_arrRows)
    {
        if (row.pCard != nullptr)
        {
            row.pCard->ReleaseUI();
            row.pCard->release();
        }
        if (row.pRoot != nullptr)
            row.pRoot->release();
    }
    if (m_pSpacer != nullptr)
        m_pSpacer->release();
}

bool CRewardConfirmUI::DoDataExchange()
{
    BindCtrl(m_pPanel, TAG_PANEL);
    BindCtrl(m_pList, m_pPanel, TAG_LIST);
    BindCtrl(m_pRowTemplate, m_pPanel, TAG_ROW);
    BindCtrl(m_pConfirm, m_pPanel, TAG_CONFIRM);
    BindCtrl(m_pTitle, m_pPanel, TAG_TITLE);
    BindCtrl(m_pSecondTitle, m_pPanel, TAG_SECOND_TITLE);
    // Read before any fill has grown the panel, since RestoreHeights returns to this value.
    if (m_pPanel != nullptr)
        m_fPanelHeight = m_pPanel->getContentSize().height;
    if (m_pList == nullptr || m_pRowTemplate == nullptr)
        return true;
    m_fListHeight = m_pList->getContentSize().height;
    m_pRowTemplate->setVisible(false);
    for (SRow& row : m_arrRows)
    {
        row.pRoot = m_pRowTemplate->clone();
        if (row.pRoot == nullptr)
            continue;
        // This reference keeps the row alive when removeAllItems takes it off the list, so that
        // the next fill can use it again.
        row.pRoot->retain();
        BindCtrl(row.pIcon, row.pRoot, TAG_ICON);
        BindCtrl(row.pAmount, row.pRoot, TAG_AMOUNT);
        row.pCard = CCardUI::CreateInHolder(row.pIcon, ECardUIType_CardHead);
    }
    // Half the room a single row leaves, so that one row sits in the middle of the list.
    m_pSpacer = engine::Layout::create();
    m_pSpacer->retain();
    // A list 200 high with rows of 80 gets a spacer of 60, which leaves another 60 below a single
    // row.
    m_pSpacer->setContentSize(engine::Size(m_pList->getContentSize().width,
                                           (m_fListHeight - m_pRowTemplate->getContentSize().height) / 2));
    return true;
}

bool CRewardConfirmUI::DoEventAdd()
{
    return AddTouchEvent<CRewardConfirmUI>(m_pConfirm, &CRewardConfirmUI::OnConfirm);
}

void CRewardConfirmUI::OnHidePanel()
{
    if (m_pList != nullptr)
        m_pList->removeAllItems();
    // The growth of the last fill is undone here, so the next show starts from the built size.
    RestoreHeights();
}

engine::Widget* CRewardConfirmUI::GetRow(int nIndex) const
{
    return nIndex >= 0 && nIndex < ROW_COUNT ? m_arrRows[nIndex].pRoot : nullptr;
}

CCardUI* CRewardConfirmUI::GetRowCard(int nIndex) const
{
    return nIndex >= 0 && nIndex < ROW_COUNT ? m_arrRows[nIndex].pCard : nullptr;
}

void CRewardConfirmUI::SetTaskParam(int nTaskId, const std::vector<int>& vRewards)
{
    // Stored before the lookup, so GetTaskId reports the id even when the table lacks the task and
    // the dialog is left as it was.
    m_nTaskId = nTaskId;
    const CTaskData* pTask = FindRecord<CTaskData>(TABLE_TASK, nTaskId);
    if (pTask == nullptr)
        return;
    CUIToolHelper::SetCtrlText(m_pTitle, ConfigText(TEXT_TASK_TITLE) + pTask->GetName());
    CUIToolHelper::ShowCtrl(m_pTitle, true);
    CUIToolHelper::ShowCtrl(m_pSecondTitle, false);
    Fill(FILL_TASK, vRewards);
}

void CRewardConfirmUI::SetSignParam(const std::vector<int>& vRewards)
{
    CUIToolHelper::ShowCtrl(m_pTitle, false);
    CUIToolHelper::ShowCtrl(m_pSecondTitle, true);
    Fill(FILL_SIGN, vRewards);
}

void CRewardConfirmUI::SetFubenStarRewardParam(const std::vector<int>& vRewards)
{
    SetSignParam(vRewards);
}

void CRewardConfirmUI::SetCrusadeRewardParam(const std::vector<int>& vRewards)
{
    CUIToolHelper::ShowCtrl(m_pTitle, false);
    CUIToolHelper::ShowCtrl(m_pSecondTitle, false);
    Fill(FILL_CRUSADE, vRewards);
}

void CRewardConfirmUI::RestoreHeights()
{
    SetHeight(m_pList, m_fListHeight);
    SetHeight(m_pPanel, m_fPanelHeight);
}

void CRewardConfirmUI::Fill(EFill eFill, const std::vector<int>& vRewards)
{
    // A fill while the dialog is up must not add to the rows and the growth of the last one.
    if (m_pList != nullptr)
        m_pList->removeAllItems();
    RestoreHeights();
    m_nShown = 0;
    // A row keeps its picture, card and amount from the last fill. All parts are hidden first, and
    // only those this fill uses are shown again.
    for (SRow& row : m_arrRows)
    {
        CUIToolHelper::ShowCtrl(row.pRoot, false);
        CUIToolHelper::ShowCtrl(row.pIcon, false);
        CUIToolHelper::ShowCtrl(row.pAmount, false);
        if (row.pCard != nullptr)
            CUIToolHelper::ShowCtrl(row.pCard->GetRoot(), false);
    }
    // A list that does not divide into triples is not drawn at all, as its values could not be
    // matched to kind, id and amount.
    if (m_pList == nullptr || vRewards.size() % 3 != 0)
        return;
    if (m_pSpacer != nullptr)
        m_pList->pushBackCustomItem(m_pSpacer);
    // Both limits count: 6 values give two rows, while 21 values stop after the fifth row and the
    // last two triples are left out.
    for (int i = 0; i < ROW_COUNT && static_cast<size_t>(3 * i) < vRewards.size(); ++i)
    {
        SRow& row = m_arrRows[i];
        if (row.pRoot == nullptr)
            continue;
        // A kind without a drawing still takes up a row, but without icon or amount, and it counts
        // towards the growth below.
        if (DrawIcon(eFill, row, vRewards[3 * i], vRewards[3 * i + 1]) && row.pAmount != nullptr)
        {
            row.pAmount->setString(ConfigText(TEXT_AMOUNT) + std::to_string(vRewards[3 * i + 2]));
            row.pAmount->setVisible(true);
        }
        row.pRoot->setVisible(true);
        m_pList->pushBackCustomItem(row.pRoot);
        ++m_nShown;
    }
    if (m_nShown >= 2 && m_pRowTemplate != nullptr)
    {
        // The built list already has room for one row, so only the others add height: three rows
        // of 80 add 160. The cast drops the fraction, so two rows of 76.5 add 76.
        const float fGrowth =
            static_cast<float>(static_cast<int>((m_nShown - 1) * m_pRowTemplate->getContentSize().height));
        SetHeight(m_pPanel, m_pPanel != nullptr ? m_pPanel->getContentSize().height + fGrowth : 0.0f);
        SetHeight(m_pList, m_pList->getContentSize().height + fGrowth);
    }
    m_pList->refreshView();
}

// The kind indexes a table that tells how to draw it, and a second table at the same index names
// the picture. True means the amount may be shown, even if the picture or card could not be set.
bool CRewardConfirmUI::DrawIcon(EFill eFill, SRow& row, int nKind, int nId)
{
    enum EDraw
    {
        DRAW_NONE,
        DRAW_PICTURE,
        DRAW_CARD,
        DRAW_ITEM,
    };
    EDraw eDraw = DRAW_NONE;
    int nPicture = 0;
    if (eFill == FILL_CRUSADE)
    {
        // Crusade rewards need tables of their own because their kinds differ: kind 3 is an item
        // here but a card in the other fills, and kind 4 is coins here but an item there.
        static const EDraw CRUSADE[] = {DRAW_NONE, DRAW_PICTURE, DRAW_CARD, DRAW_ITEM, DRAW_PICTURE};
        static const int CRUSADE_PICTURE[] = {0, EConfig_IconGold, 0, 0, EConfig_IconCrusadeCoin};
        if (nKind >= 1 && nKind <= 4)
        {
            eDraw = CRUSADE[nKind];
            nPicture = CRUSADE_PICTURE[nKind];
        }
    }
    else
    {
        static const EDraw KINDS[] = {DRAW_NONE, DRAW_PICTURE, DRAW_PICTURE, DRAW_CARD,
                                      DRAW_ITEM, DRAW_PICTURE, DRAW_PICTURE, DRAW_PICTURE};
        static const int PICTURES[] = {0, EConfig_IconGold, EConfig_IconRune, 0,
                                       0, EConfig_IconThew, EConfig_IconExp,  EConfig_IconThew};
        // Stamina and exp come only with tasks.
        const int nLast = eFill == FILL_TASK ? 7 : 4;
        // The range check also keeps the index inside the tables, whose last entry is 7. Kind 5 in
        // a sign-in fill lies above 4 and stays undrawn.
        if (nKind >= 1 && nKind <= nLast)
        {
            eDraw = KINDS[nKind];
            nPicture = PICTURES[nKind];
        }
    }
    if (eDraw == DRAW_NONE || row.pIcon == nullptr)
        return false;
    // The card is built inside the icon, so the icon has to be visible for a card or an item as
    // well as for a picture.
    row.pIcon->setVisible(true);
    row.pIcon->setOpacity(0);
    if (eDraw == DRAW_PICTURE)
    {
        CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
        if (pConfig != nullptr && Screens() != nullptr)
            Screens()->LoadCtrlTexture(row.pIcon, pConfig->GetString(nPicture));
        return true;
    }
    if (row.pCard == nullptr)
        return true;
    row.pCard->GetRoot()->setVisible(true);
    // Only cards and items use the id; for a picture the kind alone decides what is drawn.
    if (eDraw == DRAW_CARD)
        row.pCard->SetCardHeadByCardId(EUIType_RewardConfirmUI, nId);
    else if (Logic() != nullptr && Logic()->GetItemHelper() != nullptr)
        Logic()->GetItemHelper()->ShowItemOrEquip(row.pCard, static_cast<unsigned int>(nId),
                                                  EUIType_RewardConfirmUI, 0);
    return true;
}

void CRewardConfirmUI::OnConfirm(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_RewardConfirmUI);
}
