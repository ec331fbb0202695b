/*
 * Clones a shared layout template into a small card head and drives its pictures, stars and click.
 * InitUI comes first: it binds the controls by tag, and the picture setters do nothing while their
 * control is null. A touch on the head picture goes through the lambda set by RegisterClickEvent
 * to OnTouch, which calls the stored receiver. ReleaseUI undoes all this and does nothing on a
 * second call, so the destructor can run it again after the owner has.
 */
#include "UI/cards/FightHeadUI.h"

#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"

#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"

engine::Layout* CFightHeadUI::m_pPanelTemplate = nullptr;

namespace
{
constexpr auto Show = &CUIToolHelper::ShowCtrl;
} // namespace

CFightHeadUI::~CFightHeadUI()
{
    ReleaseUI();
}

bool CFightHeadUI::InitUI(ECardUIType eType)
{
    if (m_pRoot == nullptr)
    {
        // This object holds one reference to the clone and gives it back in ReleaseUI.
        m_pRoot = CCardUI::CloneTemplate(m_pPanelTemplate, EUIType_FightHeadUI);
        if (m_pRoot == nullptr)
            return false;
        CUIBase::BindCtrl(m_pHead, m_pRoot, TAG_HEAD);
        CUIBase::BindCtrl(m_pCircle, m_pRoot, TAG_CIRCLE);
        CUIBase::BindCtrl(m_pColour, m_pRoot, TAG_COLOUR);
        for (int i = 0; i < STAR_COUNT; ++i)
            CUIBase::BindCtrl(m_pStars[i], m_pRoot, TAG_STAR_FIRST + i);
    }
    // Runs on each successful call, so a second InitUI keeps the bound clone and only lays it out
    // for another kind.
    ShowUIType(eType);
    return true;
}

void CFightHeadUI::ReleaseUI()
{
    if (m_pRoot == nullptr)
        return;
    // The listener captures this, and a parent may keep the root alive after the release below, so
    // an empty function replaces it first.
    if (m_pHead != nullptr)
        m_pHead->addTouchEventListener(std::function<void(engine::Ref*, engine::TouchEventType)>());
    m_pClickReceiver = nullptr;
    m_pClickHandler = nullptr;
    m_pRoot->release();
    m_pRoot = nullptr;
    m_pHead = m_pCircle = m_pColour = nullptr;
    for (engine::ImageView*& pStar : m_pStars)
        pStar = nullptr;
}

void CFightHeadUI::ShowUIType(ECardUIType eType)
{
    // Hiding everything first lets a reused head drop what its previous kind showed; the colour
    // picture and the stars stay hidden for every kind.
    Show(m_pHead, false);
    Show(m_pCircle, false);
    Show(m_pColour, false);
    SetCardStar(0);
    if (eType == ECardUIType_CardHead || eType == ECardUIType_ItemMaterial || eType == ECardUIType_Image)
    {
        Show(m_pHead, true);
        Show(m_pCircle, true);
    }
}

void CFightHeadUI::SetHeadPicture(EUIType eType, const std::string& strFile)
{
    (void)eType;
    if (m_pHead != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pHead, strFile);
}

void CFightHeadUI::SetPictureCircle(EUIType eType, const std::string& strFrame)
{
    if (m_pCircle != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(eType, m_pCircle, strFrame);
}

void CFightHeadUI::SetCardColour(EUIType eType, const std::string& strFrame)
{
    if (m_pColour != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(eType, m_pColour, strFrame);
}

void CFightHeadUI::SetCardStar(int nStars)
{
    // A count out of range clears the row instead of being clamped: 3 shows the stars at index 0
    // to 2, while 6 shows none.
    for (int i = 0; i < STAR_COUNT; ++i)
        Show(m_pStars[i], nStars >= 1 && nStars <= STAR_COUNT && i < nStars);
}

void CFightHeadUI::HeadPictureFadeIn(float fSeconds)
{
    if (m_pHead != nullptr)
        m_pHead->runAction(engine::FadeIn::create(fSeconds));
}

void CFightHeadUI::HeadPictureFadeOut(float fSeconds)
{
    if (m_pHead != nullptr)
        m_pHead->runAction(engine::FadeOut::create(fSeconds));
}

engine::Size CFightHeadUI::GetHeadPictureSize() const
{
    return m_pHead != nullptr ? m_pHead->getContentSize() : engine::Size(0, 0);
}

void CFightHeadUI::RegisterClickEvent(engine::Ref* pReceiver, ClickHandler pHandler)
{
    if (m_pHead == nullptr)
        return;
    // Kept as a plain pointer without a retain, so the receiver must live until ReleaseUI or a new
    // registration.
    m_pClickReceiver = pReceiver;
    m_pClickHandler = pHandler;
    m_pHead->setTouchEnabled(true);
    m_pHead->addTouchEventListener([this](engine::Ref*, engine::TouchEventType eType) { OnTouch(eType); });
}

void CFightHeadUI::OnTouch(engine::TouchEventType eType)
{
    // The user data is read at the moment of the touch, so the owner may change it after
    // registering.
    if (!CUIBase::IsTouchEnded(eType) || m_pClickReceiver == nullptr || m_pClickHandler == nullptr ||
        m_pRoot == nullptr)
        return;
    (m_pClickReceiver->*m_pClickHandler)(m_pRoot->getIntUserData());
}

void CFightHeadUI::ReleaseTemplate()
{
    if (m_pPanelTemplate != nullptr)
        m_pPanelTemplate->release();
    m_pPanelTemplate = nullptr;
}
