/*
 * Builds and fills the small icon. InitUI clones the shared template, finds the controls in the
 * clone and shows the parts of one kind; the setters then load pictures into them, and the
 * SetCardHead methods switch to the card-head kind and draw from a card record. Layout and
 * pictures are separate, so changing the kind loads nothing. The icon holds its own reference to
 * the root, which only ReleaseUI gives back, so that must run before the last release of the icon.
 */
#include "UI/cards/CardUI.h"

#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/quiz/AnswerMgr.h"
#include "cards/CardHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/PropertyPicture.h"

engine::Layout* CCardUI::m_pPanelTemplate = nullptr;

namespace
{
constexpr auto Show = &CUIToolHelper::ShowCtrl;
} // namespace

// The template pointer is passed by reference: the first call that succeeds fills and retains it
// for later ones, while a failed call leaves it null, so the next tries again. The clone carries a
// separate reference that belongs to the caller, who must release it.
engine::Layout* CCardUI::CloneTemplate(engine::Layout*& pTemplate, EUIType eType)
{
    if (pTemplate == nullptr && Screens() != nullptr)
    {
        pTemplate = Screens()->CreateWidget(eType);
        if (pTemplate != nullptr)
            pTemplate->retain();
    }
    engine::Layout* pClone =
        pTemplate != nullptr ? dynamic_cast<engine::Layout*>(pTemplate->clone()) : nullptr;
    if (pClone != nullptr)
        pClone->retain();
    return pClone;
}

// When InitUI fails the object is still returned, with a null GetRoot() and nothing added to the
// holder.
CCardUI* CCardUI::CreateInHolder(engine::Widget* pHolder, ECardUIType eType)
{
    if (pHolder == nullptr)
        return nullptr;
    CCardUI* pCard = new CCardUI();
    if (pCard->InitUI(eType))
        pHolder->addChild(pCard->GetRoot());
    return pCard;
}

bool CCardUI::InitUI(ECardUIType eType)
{
    // The kind counts only when the root is made. On an icon that already has one, another kind
    // passed here changes nothing; ShowUIType does that.
    if (m_pRoot == nullptr)
    {
        m_pRoot = CloneTemplate(m_pPanelTemplate, EUIType_CardUI);
        if (m_pRoot == nullptr)
            return false;
        BindControls();
        ShowUIType(eType);
    }
    Show(m_pStars, false);
    return true;
}

void CCardUI::BindControls()
{
    // The clip panel is bound first because the head and the back are looked up inside it.
    CUIBase::BindCtrl(m_pClip, m_pRoot, TAG_CLIP);
    CUIBase::BindCtrl(m_pHead, m_pClip, TAG_HEAD);
    CUIBase::BindCtrl(m_pBack, m_pClip, TAG_BACK);
    CUIBase::BindCtrl(m_pHeadFrame, m_pRoot, TAG_HEAD_FRAME);
    CUIBase::BindCtrl(m_pColour, m_pRoot, TAG_COLOUR);
    CUIBase::BindCtrl(m_pRim, m_pRoot, TAG_RIM);
    CUIBase::BindCtrl(m_pStars, m_pRoot, TAG_STARS);
    CUIBase::BindCtrl(m_pCount, m_pRoot, TAG_COUNT);
    CUIBase::BindCtrl(m_pItemBox, m_pRoot, TAG_ITEM_BOX);
    CUIBase::BindCtrl(m_pWearMark, m_pRoot, TAG_WEAR_MARK);
}

void CCardUI::ReleaseUI()
{
    if (m_pRoot == nullptr)
        return;
    // The root may outlive this object in its owner's tree; its touches must not reach here.
    if (m_pClickReceiver != nullptr)
        m_pRoot->addTouchEventListener(std::function<void(engine::Ref*, engine::TouchEventType)>());
    m_pClickReceiver = nullptr;
    m_pClickHandler = nullptr;
    // Ends the reference taken in CloneTemplate. The root is not taken out of its parent here;
    // Destroy does that beforehand.
    m_pRoot->release();
    m_pRoot = nullptr;
    m_pHead = m_pHeadFrame = m_pColour = m_pRim = m_pStars = m_pItemBox = m_pBack = m_pWearMark = nullptr;
    m_pCount = nullptr;
    m_pClip = nullptr;
}

// Starts from a common state, then switches on the parts of one kind. The rim is not in that
// reset: the mail kind hides it, and otherwise it stays as SetCardRim left it, so after a mail
// layout it needs drawing again. An unlisted kind shows the back but no head.
void CCardUI::ShowUIType(ECardUIType eType)
{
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
            ShowWearMark();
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
            ShowWearMark();
            Show(m_pItemBox, true);
            Show(m_pHead, true);
            break;
        default:
            break;
    }
}

bool CCardUI::ShowsWearMark(int nUIType)
{
    return nUIType == EUIType_FightOverUI || nUIType == EUIType_ShopUI || nUIType == EUIType_MopUpDropListUI;
}

// Reads m_eShowUIType and m_nEquipID, so the owner must set both before ShowUIType runs. A new
// icon has type -1, which leaves the mark hidden.
void CCardUI::ShowWearMark()
{
    if (m_pWearMark == nullptr || ThePlayer() == nullptr || !ShowsWearMark(m_eShowUIType))
        return;
    m_pWearMark->setVisible(ThePlayer()->GetCardHelper()->CheckCardEquipWear(m_nEquipID));
}

void CCardUI::SetHeadPicture(EUIType eType, const std::string& strFile)
{
    (void)eType;
    CUIManager* pUI = Screens();
    if (m_pHead != nullptr && pUI != nullptr)
        pUI->LoadCtrlTexture(m_pHead, strFile);
}

void CCardUI::SetPictureCircle(EUIType eType, const std::string& strFrame, bool bIntoItemBox)
{
    CUIManager* pUI = Screens();
    if (m_pHeadFrame == nullptr || m_pItemBox == nullptr || pUI == nullptr)
        return;
    pUI->LoadPlistTexture(eType, bIntoItemBox ? m_pItemBox : m_pHeadFrame, strFrame);
}

void CCardUI::SetCardRim(EUIType eType, int nRow)
{
    DrawRim(eType, m_pRim, nRow);
}

void CCardUI::DrawRim(EUIType eType, engine::ImageView* pRim, int nRow)
{
    if (pRim == nullptr)
        return;
    // Only rows above 0 are looked up. A row without a record hides the rim, so a reused icon does
    // not keep that of its last card.
    const CPropertyPicture* pRow = nRow > 0 ? FindRecord<CPropertyPicture>(TABLE_PROPERTY, nRow) : nullptr;
    if (pRow == nullptr || Screens() == nullptr)
    {
        pRim->setVisible(false);
        return;
    }
    Screens()->LoadPlistTexture(eType, pRim, pRow->GetCardRim());
    pRim->setVisible(true);
}

void CCardUI::SetCardColour(EUIType eType, const std::string& strFrame)
{
    CUIManager* pUI = Screens();
    if (m_pColour != nullptr && pUI != nullptr)
        pUI->LoadPlistTexture(eType, m_pColour, strFrame);
}

void CCardUI::SetCardStar(EUIType eType, int nStars)
{
    if (m_pStars == nullptr)
        return;
    // Hiding first keeps a former count from staying when there is no picture: after 4 stars, a
    // call with 0 or 6 leaves the control hidden.
    m_pStars->setVisible(false);
    const std::string strPicture = GetStarPicture(nStars);
    if (strPicture.empty() || Screens() == nullptr)
        return;
    Screens()->LoadPlistTexture(eType, m_pStars, strPicture);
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

void CCardUI::SetHeadPictureGray(bool bGray)
{
    if (m_pHead != nullptr)
        m_pHead->setGray(bGray);
    if (m_pHeadFrame != nullptr)
        m_pHeadFrame->setGray(bGray);
}

void CCardUI::HeadPictureFadeOut(float fSeconds)
{
    if (m_pHead != nullptr)
        m_pHead->runAction(engine::FadeOut::create(fSeconds));
}

void CCardUI::HeadPictureFadeIn(float fSeconds)
{
    if (m_pHead != nullptr)
        m_pHead->runAction(engine::FadeIn::create(fSeconds));
}

void CCardUI::SetClipEnable(bool bEnable)
{
    if (m_pClip != nullptr)
        m_pClip->setClippingEnabled(bEnable);
}

void CCardUI::SetMailPic(EUIType eType, const std::string& strFile)
{
    ShowUIType(ECardUIType_Mail);
    SetHeadPicture(eType, strFile);
}

void CCardUI::DrawCardPictures(EUIType eType, const CCardParam* pRecord)
{
    CAnswerMgr* pPictures = Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
    SetHeadPicture(eType, pRecord->GetImage2());
    // Frame and rim share a row that is the source plus one: source 0 uses row 1, source 3 uses
    // row 4. A source of -1 would give row 0, for which DrawRim hides the rim.
    const int nGradeRow = pRecord->GetSource() + 1;
    if (pPictures != nullptr && m_pHeadFrame != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(eType, m_pHeadFrame, pPictures->GetPlayerHeadPicBg(nGradeRow));
    SetCardRim(eType, nGradeRow);
    if (pPictures != nullptr)
        SetCardColour(eType, pPictures->GetPlayerHeadBeadPic(pRecord->GetAttr()));
}

void CCardUI::SetCardHeadByItemID(EUIType eType, int nCardId)
{
    const CCardParam* pRecord = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // Checked before the layout changes, so an unknown id leaves the icon as it was, whereas
    // SetCardHeadByCardId switches to the head layout first. Both take a card table id, despite
    // their names.
    if (ThePlayer() == nullptr || pRecord == nullptr)
        return;
    ShowUIType(ECardUIType_CardHead);
    DrawCardPictures(eType, pRecord);
    const CCardData* pOwned = ThePlayer()->GetCardContainer()->GetCardDataByItemID(nCardId);
    if (pOwned != nullptr)
        SetCardStar(eType, pOwned->GetStars());
    else if (pRecord->GetCardKind() == CCardParam::CARD_KIND_MONSTER)
        SetCardStar(eType, pRecord->GetFirstStar());
    else
        SetCardStar(eType, 0);
}

void CCardUI::SetCardHeadByCardId(EUIType eType, int nCardId)
{
    if (ThePlayer() == nullptr)
        return;
    ShowUIType(ECardUIType_CardHead);
    const CCardParam* pRecord = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pRecord == nullptr)
        return;
    DrawCardPictures(eType, pRecord);
    SetCardStar(eType, pRecord->GetFirstStar());
}

void CCardUI::SetCardHeadByFriendInfo(EUIType eType, int nCardId, int nStars, const std::string& strFile)
{
    ShowUIType(ECardUIType_CardHead);
    // A negative id is not looked up: at most the head picture is loaded, while frame, bead and
    // rim keep their last pictures.
    if (nCardId < 0)
    {
        if (!strFile.empty())
            SetHeadPicture(eType, strFile);
        return;
    }
    const CCardParam* pRecord = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pRecord == nullptr)
        return;
    DrawCardPictures(eType, pRecord);
    SetCardStar(eType, nStars);
}

void CCardUI::RegisterClickEvent(engine::Ref* pReceiver, ClickHandler pHandler)
{
    // The receiver is kept as a bare pointer without a retain, so it has to stay alive until
    // ReleaseUI or a new registration, which replaces both values.
    m_pClickReceiver = pReceiver;
    m_pClickHandler = pHandler;
    if (m_pHead == nullptr || m_pRoot == nullptr)
        return;
    m_pRoot->setTouchEnabled(true);
    m_pRoot->addTouchEventListener([this](engine::Ref*, engine::TouchEventType eType) { OnTouch(eType); });
}

// Only a finished touch counts. The int is read from the root at that moment, so the owner may set
// or change it after registering.
void CCardUI::OnTouch(engine::TouchEventType eType)
{
    if (eType != engine::TOUCH_EVENT_ENDED || m_pClickReceiver == nullptr || m_pClickHandler == nullptr ||
        m_pRoot == nullptr)
        return;
    (m_pClickReceiver->*m_pClickHandler)(m_pRoot->getIntUserData());
}

std::string CCardUI::GetStarPicture(int nStars)
{
    // The home panel also has a six-star picture; card icons stop at five.
    return nStars <= MAX_STARS ? CMainSecondaryHelper::GetStarPicture(nStars) : std::string();
}

void CCardUI::ReleaseTemplate()
{
    // Clones hold references of their own and are not affected; the next icon to need a root reads
    // the layout again.
    if (m_pPanelTemplate != nullptr)
        m_pPanelTemplate->release();
    m_pPanelTemplate = nullptr;
}

void CCardUI::Destroy(CCardUI*& pWidget)
{
    if (pWidget == nullptr)
        return;
    // The root leaves its parent while this icon still holds a reference, so the pointer stays
    // valid for ReleaseUI. Releasing the icon comes last, and the caller's pointer is cleared
    // through the reference parameter.
    if (pWidget->GetRoot() != nullptr)
        pWidget->GetRoot()->removeFromParent();
    pWidget->ReleaseUI();
    pWidget->release();
    pWidget = nullptr;
}
