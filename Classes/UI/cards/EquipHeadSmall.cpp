/*
 * Builds the small equipment widget from a shared, cloned layout and fills its icon, frame, plus
 * mark and arrow. InitUI clones the template and hands the clone to the base as root. The coloured
 * Show methods each pick a table row and go through ShowRowPicture to SetAddSymbol or
 * SetArrowSymbol, which load the picture and reveal the mark. The picture loaders skip a control
 * that is not bound.
 */
#include "UI/cards/EquipHeadSmall.h"

#include "engine/ImageView.h"
#include "engine/Layout.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"
#include "tables/PropertyPicture.h"

engine::Layout* CEquipHeadSmall::m_pTemplateSmall = nullptr;

namespace
{
constexpr auto Show = &CUIToolHelper::ShowCtrl;
} // namespace

CEquipHeadSmall::~CEquipHeadSmall()
{
    ReleaseUI();
}

bool CEquipHeadSmall::InitUI()
{
    // A second call keeps the first clone. The plus, arrow and frame are not hidden here, so an
    // owner that wants a bare icon calls HideAllWidget afterwards.
    if (m_pRoot != nullptr)
        return true;
    engine::Layout* pRoot = CCardUI::CloneTemplate(m_pTemplateSmall, EUIType_EquipHeadSmall);
    if (pRoot == nullptr)
        return false;
    CUIBase::InitUI(pRoot);
    return true;
}

bool CEquipHeadSmall::ReleaseUI()
{
    CUIBase::ReleaseUI();
    if (m_pRoot != nullptr)
        m_pRoot->release();
    m_pRoot = nullptr;
    // With these at null, a late SetIcon, SetFrame or symbol call does nothing instead of reaching
    // into a released layout.
    m_pIcon = m_pAdd = m_pUnusedFirst = m_pArrow = m_pUnusedSecond = m_pUnusedThird = m_pFrame = nullptr;
    return true;
}

bool CEquipHeadSmall::DoDataExchange()
{
    BindCtrl(m_pIcon, TAG_ICON);
    BindCtrl(m_pAdd, TAG_ADD);
    BindCtrl(m_pUnusedFirst, TAG_UNUSED_FIRST);
    BindCtrl(m_pArrow, TAG_ARROW);
    BindCtrl(m_pUnusedSecond, TAG_UNUSED_SECOND);
    BindCtrl(m_pUnusedThird, TAG_UNUSED_THIRD);
    BindCtrl(m_pFrame, TAG_FRAME);
    // Bound for the layout's sake; nothing shows them.
    Show(m_pUnusedFirst, false);
    Show(m_pUnusedSecond, false);
    Show(m_pUnusedThird, false);
    return true;
}

void CEquipHeadSmall::SetIcon(const std::string& strFile, EUIType eType)
{
    (void)eType;
    if (m_pIcon != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pIcon, strFile);
}

void CEquipHeadSmall::ShowEquipIcon(bool bShow)
{
    Show(m_pIcon, bShow);
}

void CEquipHeadSmall::SetFrame(int nRow, EUIType eType)
{
    const CPropertyPicture* pRow = FindRecord<CPropertyPicture>(TABLE_PROPERTY, nRow);
    // Only the picture changes: after HideAllWidget the frame needs ShowFrame(true) to be seen
    // again.
    if (pRow != nullptr && m_pFrame != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(eType, m_pFrame, pRow->GetEquipSide());
}

void CEquipHeadSmall::ShowFrame(bool bShow)
{
    Show(m_pFrame, bShow);
}

void CEquipHeadSmall::HideAllWidget()
{
    for (engine::ImageView* pMark :
         {m_pAdd, m_pUnusedFirst, m_pArrow, m_pUnusedSecond, m_pUnusedThird, m_pFrame})
        Show(pMark, false);
}

void CEquipHeadSmall::SetAddSymbol(const std::string& strFrame, EUIType eType)
{
    // Yellow and green share this one control, so a later call replaces the earlier picture. The
    // arrow is a separate control and can show beside the plus.
    if (m_pAdd == nullptr || Screens() == nullptr)
        return;
    Screens()->LoadPlistTexture(eType, m_pAdd, strFrame);
    m_pAdd->setVisible(true);
}

void CEquipHeadSmall::SetArrowSymbol(const std::string& strFrame, EUIType eType)
{
    if (m_pArrow == nullptr || Screens() == nullptr)
        return;
    Screens()->LoadPlistTexture(eType, m_pArrow, strFrame);
    m_pArrow->setVisible(true);
}

void CEquipHeadSmall::ShowRowPicture(int nRow, bool bAddMark, EUIType eType)
{
    const CPropertyPicture* pRow = FindRecord<CPropertyPicture>(TABLE_PROPERTY, nRow);
    if (pRow == nullptr)
        return;
    // The row gives the colour and the flag picks the column. ShowAddGreen and ShowArrowRed both
    // read row 1, the first taking its equipadd picture and the second its equipstate picture.
    if (bAddMark)
        SetAddSymbol(pRow->GetEquipAdd(), eType);
    else
        SetArrowSymbol(pRow->GetEquipState(), eType);
}

void CEquipHeadSmall::ShowAddYellow(EUIType eType)
{
    ShowRowPicture(ROW_YELLOW, true, eType);
}

void CEquipHeadSmall::ShowAddGreen(EUIType eType)
{
    ShowRowPicture(ROW_GREEN, true, eType);
}

void CEquipHeadSmall::ShowArrowRed(EUIType eType)
{
    ShowRowPicture(ROW_RED, false, eType);
}

void CEquipHeadSmall::ShowArrowYellow(EUIType eType)
{
    ShowRowPicture(ROW_ARROW_YELLOW, false, eType);
}

void CEquipHeadSmall::ShowArrowGreen(EUIType eType)
{
    // Green differs between the marks: the arrow uses row 3, the plus row 1.
    ShowRowPicture(ROW_ARROW_GREEN, false, eType);
}

void CEquipHeadSmall::ReleaseTemplate()
{
    if (m_pTemplateSmall != nullptr)
        m_pTemplateSmall->release();
    m_pTemplateSmall = nullptr;
}
