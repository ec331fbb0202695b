#include "UI/cards/ItemPackageUI.h"

#include "engine/Layout.h"
#include "engine/ListView.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

namespace
{
float Gap()
{
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    return pConfig != nullptr ? static_cast<float>(pConfig->GetInt(EConfig_ItemBagGap)) : 0.0f;
}
} // namespace

CItemPackageUI::~CItemPackageUI()
{
    for (engine::Layout* pRow : m_vRows)
    {
        if (pRow != nullptr)
            pRow->release();
    }
}

bool CItemPackageUI::DoDataExchange()
{
    BindCtrl(m_pPanel, TAG_PANEL);
    BindCtrl(m_pList, m_pPanel, TAG_LIST);
    return true;
}

engine::Layout* CItemPackageUI::GetRow(unsigned int uRow)
{
    if (m_vRows.size() <= uRow)
        m_vRows.resize(uRow + 1, nullptr);
    if (m_vRows[uRow] == nullptr)
    {
        engine::Layout* pRow = engine::Layout::create();
        pRow->retain();
        const float fWidth = m_pList != nullptr ? m_pList->getContentSize().width : 0.0f;
        pRow->setContentSize(engine::Size(fWidth, Gap() + m_iconSize.height));
        m_vRows[uRow] = pRow;
    }
    return m_vRows[uRow];
}

bool CItemPackageUI::PlaceIcon(unsigned int uRow, unsigned int uColumn, engine::Widget* pIcon,
                               const engine::Size& size)
{
    if (pIcon == nullptr || m_pList == nullptr)
        return false;
    m_iconSize = size;
    pIcon->setContentSize(size);
    const float fGap = Gap();
    pIcon->setPosition(engine::Vec2(fGap + static_cast<float>(uColumn) * (fGap + size.width), 0.0f));
    pIcon->setVisible(true);
    engine::Layout* pRow = GetRow(uRow);
    if (m_pList->getIndex(pRow) < 0)
        m_pList->pushBackCustomItem(pRow);
    if (pIcon->getParent() != nullptr)
        return false;
    pRow->addChild(pIcon);
    return true;
}

void CItemPackageUI::PushCard(unsigned int uRow, unsigned int uColumn, CCardUI* pCard, engine::Size& size)
{
    if (pCard != nullptr && PlaceIcon(uRow, uColumn, pCard->GetRoot(), size))
        pCard->RegisterClickEvent(this, static_cast<CCardUI::ClickHandler>(&CItemPackageUI::OnClickItem));
}

void CItemPackageUI::PushEquip(unsigned int uRow, unsigned int uColumn, CEquipHeadBig* pEquip,
                               engine::Size& size)
{
    if (pEquip != nullptr && PlaceIcon(uRow, uColumn, pEquip->GetRootWidget(), size))
        pEquip->RegisterClickEvent([this](CEquipHeadBig* pClicked) { OnClickEquip(pClicked); });
}

void CItemPackageUI::ClearList()
{
    if (m_pList != nullptr)
        m_pList->removeAllItems();
}

void CItemPackageUI::OnClickItem(int nItemId)
{
    (void)nItemId;
}

void CItemPackageUI::OnClickEquip(CEquipHeadBig* pEquip)
{
    (void)pEquip;
}
