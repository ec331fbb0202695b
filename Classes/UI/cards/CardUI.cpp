#include "UI/cards/CardUI.h"

#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "tables/ConfigMgr.h"
#include "tables/PropertyPicture.h"
#include "tables/TableDataMgr.h"

engine::Layout* CCardUI::m_pPanelTemplate = nullptr;

namespace
{

template <class T>
void Bind(T*& pMember, engine::Widget* pParent, int nTag)
{
    pMember = pParent != nullptr ? dynamic_cast<T*>(pParent->getWidgetChildByTag(nTag)) : nullptr;
    if (pMember == nullptr)
    {
        CUIBase::ReportMissingCtrl(nTag);
        return;
    }
    SetCtrlFontEffect(pMember);
}

void Show(engine::Widget* pWidget, bool bVisible)
{
    if (pWidget != nullptr)
        pWidget->setVisible(bVisible);
}
} // namespace

bool CCardUI::InitUI(ECardUIType eType)
{
    if (m_pRoot == nullptr)
    {
        CUIManager* pUI = CUIManager::m_pInstance;
        if (m_pPanelTemplate == nullptr && pUI != nullptr)
        {
            m_pPanelTemplate = pUI->CreateWidget(EUIType_CardUI);
            if (m_pPanelTemplate != nullptr)
                m_pPanelTemplate->retain();
        }
        if (m_pPanelTemplate == nullptr)
            return false;
        m_pRoot = dynamic_cast<engine::Layout*>(m_pPanelTemplate->clone());
        if (m_pRoot == nullptr)
            return false;
        m_pRoot->retain();
        BindControls();
        ShowUIType(eType);
    }
    Show(m_pStars, false);
    return true;
}

void CCardUI::BindControls()
{
    Bind(m_pClip, m_pRoot, TAG_CLIP);
    Bind(m_pHead, m_pClip, TAG_HEAD);
    Bind(m_pBack, m_pClip, TAG_BACK);
    Bind(m_pHeadFrame, m_pRoot, TAG_HEAD_FRAME);
    Bind(m_pColour, m_pRoot, TAG_COLOUR);
    Bind(m_pRim, m_pRoot, TAG_RIM);
    Bind(m_pStars, m_pRoot, TAG_STARS);
    Bind(m_pCount, m_pRoot, TAG_COUNT);
    Bind(m_pItemBox, m_pRoot, TAG_ITEM_BOX);
    Bind(m_pWearMark, m_pRoot, TAG_WEAR_MARK);
}

void CCardUI::ReleaseUI()
{
    if (m_pRoot == nullptr)
        return;
    m_pRoot->release();
    m_pRoot = nullptr;
    m_pHead = m_pHeadFrame = m_pColour = m_pRim = m_pStars = m_pItemBox = m_pBack = m_pWearMark = nullptr;
    m_pCount = nullptr;
    m_pClip = nullptr;
}

void CCardUI::ShowUIType(ECardUIType eType)
{
    // The wearable mark needs the card rules' wear check, which only the screens of types
    // 3, 31 and 117 ask for; it stays hidden here.
    Show(m_pWearMark, false);
    Show(m_pCount, false);
    Show(m_pHead, false);
    Show(m_pHeadFrame, false);
    Show(m_pStars, false);
    Show(m_pItemBox, false);
    Show(m_pColour, false);
    if (m_pClip != nullptr)
        m_pClip->setClippingEnabled(false);
    Show(m_pBack, true);
    switch (eType)
    {
        case ECardUIType_CardHead:
            Show(m_pHead, true);
            Show(m_pHeadFrame, true);
            Show(m_pColour, true);
            Show(m_pBack, false);
            break;
        case ECardUIType_ItemMaterial:
            Show(m_pCount, true);
            Show(m_pHead, true);
            Show(m_pItemBox, true);
            break;
        case ECardUIType_Image:
            Show(m_pHead, true);
            Show(m_pHeadFrame, true);
            break;
        case ECardUIType_ItemPiece:
            Show(m_pCount, true);
            Show(m_pHead, true);
            Show(m_pItemBox, true);
            Show(m_pColour, true);
            if (m_pClip != nullptr)
                m_pClip->setClippingEnabled(true);
            break;
        case ECardUIType_Mail:
            Show(m_pHead, true);
            Show(m_pRim, false);
            break;
        case ECardUIType_Equip:
            Show(m_pItemBox, true);
            Show(m_pHead, true);
            break;
        default:
            break;
    }
}

void CCardUI::SetHeadPicture(EUIType eType, const std::string& strFile)
{
    (void)eType;
    CUIManager* pUI = CUIManager::m_pInstance;
    if (m_pHead != nullptr && pUI != nullptr)
        pUI->LoadCtrlTexture(m_pHead, strFile);
}

void CCardUI::SetPictureCircle(EUIType eType, const std::string& strFrame, bool bIntoItemBox)
{
    CUIManager* pUI = CUIManager::m_pInstance;
    if (m_pHeadFrame == nullptr || m_pItemBox == nullptr || pUI == nullptr)
        return;
    pUI->LoadPlistTexture(eType, bIntoItemBox ? m_pItemBox : m_pHeadFrame, strFrame);
}

void CCardUI::SetCardRim(EUIType eType, int nRow)
{
    if (m_pRim == nullptr)
        return;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CPropertyPicture* pRow =
        nRow > 0 && pTables != nullptr ? pTables->GetData<CPropertyPicture>(TABLE_PROPERTY, nRow) : nullptr;
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pRow == nullptr || pUI == nullptr)
    {
        m_pRim->setVisible(false);
        return;
    }
    pUI->LoadPlistTexture(eType, m_pRim, pRow->GetCardRim());
    m_pRim->setVisible(true);
}

void CCardUI::SetCardColour(EUIType eType, const std::string& strFrame)
{
    CUIManager* pUI = CUIManager::m_pInstance;
    if (m_pColour != nullptr && pUI != nullptr)
        pUI->LoadPlistTexture(eType, m_pColour, strFrame);
}

void CCardUI::SetCardStar(EUIType eType, int nStars)
{
    if (m_pStars == nullptr)
        return;
    m_pStars->setVisible(false);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CUIManager* pUI = CUIManager::m_pInstance;
    if (nStars < 1 || nStars > 5 || pLogic == nullptr || pLogic->GetConfigMgr() == nullptr || pUI == nullptr)
        return;
    pUI->LoadPlistTexture(eType, m_pStars,
                          pLogic->GetConfigMgr()->GetString(EConfig_StarPictureFirst + nStars - 1));
    m_pStars->setVisible(true);
}

void CCardUI::SetItemCount(const std::string& strText)
{
    if (m_pCount != nullptr)
        m_pCount->setString(strText);
}

void CCardUI::SetItemCountVisible(bool bVisible)
{
    Show(m_pCount, bVisible);
}

void CCardUI::SetCardColorVisible(bool bVisible)
{
    Show(m_pColour, bVisible);
}

void CCardUI::ReleaseTemplate()
{
    if (m_pPanelTemplate != nullptr)
        m_pPanelTemplate->release();
    m_pPanelTemplate = nullptr;
}
