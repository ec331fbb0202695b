/*
 * Builds one large equipment widget from a shared, cloned layout and lets its owner dress it
 * through setters. InitUI clones the template, hands the clone to the base as root and then hides
 * every mark; from there the setters act on the controls that DoDataExchange bound. Touches stay
 * off until RegisterClickEvent supplies a callback. The owner ends the widget with ReleaseUI or
 * Destroy, which cut the touch listener and null the bound controls.
 */
#include "UI/cards/EquipHeadBig.h"

#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/Utility.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"
#include "tables/PropertyPicture.h"

engine::Layout* CEquipHeadBig::m_pTemplateBig = nullptr;

namespace
{
constexpr auto Show = &CUIToolHelper::ShowCtrl;
} // namespace

CEquipHeadBig::~CEquipHeadBig()
{
    // Inside a destructor the call resolves to this class's own ReleaseUI. If the owner released
    // the widget earlier, the null m_pRoot keeps the root from being released twice.
    ReleaseUI();
}

bool CEquipHeadBig::InitUI()
{
    if (m_pRoot != nullptr)
        return true;
    engine::Layout* pRoot = CCardUI::CloneTemplate(m_pTemplateBig, EUIType_EquipHeadBig);
    if (pRoot == nullptr)
        return false;
    CUIBase::InitUI(pRoot);
    HideAllWidget();
    return true;
}

bool CEquipHeadBig::ReleaseUI()
{
    if (m_pRoot != nullptr)
    {
        // The root may stay in its owner's tree; its touches must not reach here any more.
        m_pRoot->addTouchEventListener(std::function<void(engine::Ref*, engine::TouchEventType)>());
        m_pRoot->release();
        m_pRoot = nullptr;
    }
    m_pIcon = m_pAddYellow = m_pAddGreen = m_pDisEquip = m_pCanEquip = m_pNullEquip = nullptr;
    m_pFrame = m_pCanCompose = nullptr;
    m_pCount = nullptr;
    m_clickCallback = nullptr;
    return CUIBase::ReleaseUI();
}

bool CEquipHeadBig::DoDataExchange()
{
    BindCtrl(m_pIcon, TAG_ICON);
    BindCtrl(m_pAddYellow, TAG_ADD_YELLOW);
    BindCtrl(m_pAddGreen, TAG_ADD_GREEN);
    BindCtrl(m_pDisEquip, TAG_DIS_EQUIP);
    BindCtrl(m_pCanEquip, TAG_CAN_EQUIP);
    BindCtrl(m_pNullEquip, TAG_NULL_EQUIP);
    BindCtrl(m_pCount, TAG_COUNT);
    BindCtrl(m_pFrame, TAG_FRAME);
    BindCtrl(m_pCanCompose, TAG_CAN_COMPOSE);
    return true;
}

bool CEquipHeadBig::DoEventAdd()
{
    if (m_pRoot == nullptr)
        return false;
    // The listener is attached below, but the root takes no touches until RegisterClickEvent turns
    // them on. Register after InitUI: touches enabled before this line runs would be switched off
    // again.
    m_pRoot->setTouchEnabled(false);
    Show(m_pCount, false);
    return AddTouchEvent(m_pRoot, &CEquipHeadBig::OnClickEvent);
}

void CEquipHeadBig::RegisterClickEvent(ClickCallback callback)
{
    m_clickCallback = std::move(callback);
    if (m_pRoot != nullptr)
        m_pRoot->setTouchEnabled(true);
}

void CEquipHeadBig::OnClickEvent(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    // Acts only on the end of a touch, and hands over this widget so that one callback can serve
    // several slots.
    if (IsTouchEnded(eType) && m_clickCallback)
        m_clickCallback(this);
}

void CEquipHeadBig::SetIcon(const std::string& strFile, EUIType eType)
{
    (void)eType;
    // The icon is loaded by file name alone, so eType plays no part here, unlike in SetFrame.
    if (m_pIcon != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pIcon, strFile);
}

void CEquipHeadBig::ShowEquipIcon(bool bShow)
{
    Show(m_pIcon, bShow);
}

void CEquipHeadBig::EquipGray(bool bGray)
{
    if (m_pIcon != nullptr)
        m_pIcon->setGray(bGray);
}

engine::Size CEquipHeadBig::GetHeadPictureSize() const
{
    return m_pIcon != nullptr ? m_pIcon->getContentSize() : engine::Size(0, 0);
}

void CEquipHeadBig::SetCount(int nCount)
{
    if (m_pCount == nullptr)
        return;
    m_pCount->setString(IntToString(nCount));
    m_pCount->setVisible(true);
}

void CEquipHeadBig::ShowCount(bool bShow)
{
    Show(m_pCount, bShow);
}

void CEquipHeadBig::SetFrame(int nRow, EUIType eType)
{
    const CPropertyPicture* pRow = FindRecord<CPropertyPicture>(TABLE_PROPERTY, nRow);
    // With any of the three missing nothing changes, so a frame that was hidden stays hidden.
    if (pRow == nullptr || m_pFrame == nullptr || Screens() == nullptr)
        return;
    Screens()->LoadPlistTexture(eType, m_pFrame, pRow->GetEquipSide());
    m_pFrame->setVisible(true);
}

void CEquipHeadBig::ShowFrame(bool bShow)
{
    Show(m_pFrame, bShow);
}

void CEquipHeadBig::ShowCanEquip(bool bShow)
{
    Show(m_pCanEquip, bShow);
}

void CEquipHeadBig::ShowDisEquip(bool bShow)
{
    Show(m_pDisEquip, bShow);
}

void CEquipHeadBig::ShowNullEquip(bool bShow)
{
    Show(m_pNullEquip, bShow);
}

void CEquipHeadBig::ShowCanCompose(bool bShow)
{
    Show(m_pCanCompose, bShow);
}

void CEquipHeadBig::ShowAddYellow(bool bShow)
{
    Show(m_pAddYellow, bShow);
}

void CEquipHeadBig::ShowAddGreen(bool bShow)
{
    Show(m_pAddGreen, bShow);
}

void CEquipHeadBig::HideAllWidget()
{
    // The casts give the list a single element type: m_pCount is a Text and the others are
    // ImageViews, and the loop could not deduce a type from the mixture.
    for (engine::Widget* pWidget :
         {static_cast<engine::Widget*>(m_pAddYellow), static_cast<engine::Widget*>(m_pAddGreen),
          static_cast<engine::Widget*>(m_pDisEquip), static_cast<engine::Widget*>(m_pCanEquip),
          static_cast<engine::Widget*>(m_pNullEquip), static_cast<engine::Widget*>(m_pCount),
          static_cast<engine::Widget*>(m_pFrame), static_cast<engine::Widget*>(m_pCanCompose)})
        Show(pWidget, false);
}

void CEquipHeadBig::ReleaseTemplate()
{
    if (m_pTemplateBig != nullptr)
        m_pTemplateBig->release();
    // Nulled so that the next InitUI makes a new template instead of cloning a released one.
    m_pTemplateBig = nullptr;
}

void CEquipHeadBig::Destroy(CEquipHeadBig*& pWidget)
{
    if (pWidget == nullptr)
        return;
    // The root has to leave its parent before ReleaseUI, which forgets it; in the other order the
    // picture would stay in the owner's tree.
    if (pWidget->GetRootWidget() != nullptr)
        pWidget->GetRootWidget()->removeFromParent();
    pWidget->ReleaseUI();
    pWidget->release();
    pWidget = nullptr;
}
