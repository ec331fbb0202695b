/*
 * Draws a card at full size: picture or armature, frame, element bead, rim, stars and gems. InitUI
 * clones a shared template and binds its controls; the three SetCardAllShow methods then go
 * through DrawCard, which fills everything but the stars, and differ in where the star count comes
 * from and on which screens frame and bead are hidden again. The template, rim and star picture
 * are handled by the small icon's static helpers. The widget keeps its own reference to the root
 * until ReleaseUI.
 */
#include "UI/cards/CardWholeBodyUI.h"

#include "engine/ImageView.h"
#include "engine/Layout.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/quiz/AnswerMgr.h"
#include "cards/CardArmatureMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/PropertyPicture.h"

engine::Layout* CCardWholeBodyUI::m_pPanelTemplate = nullptr;

namespace
{
constexpr auto Show = &CUIToolHelper::ShowCtrl;

// The card detail and the two result screens show their own stars.
bool HidesStars(EUIType eType)
{
    return eType == EUIType_CardInfoUI || eType == EUIType_AdvanceSucUI || eType == EUIType_StrengthSucUI;
}

CCardArmatureMgr* Armatures()
{
    return Logic() != nullptr ? Logic()->GetCardArmatureMgr() : nullptr;
}

CAnswerMgr* Pictures()
{
    return Logic() != nullptr ? Logic()->GetAnswerMgr() : nullptr;
}
} // namespace

bool CCardWholeBodyUI::InitUI()
{
    if (m_pRoot == nullptr)
    {
        m_pRoot = CCardUI::CloneTemplate(m_pPanelTemplate, EUIType_CardWholeBodyUI);
        if (m_pRoot == nullptr)
            return false;
        BindControls();
    }
    Show(m_pStars, false);
    return true;
}

void CCardWholeBodyUI::BindControls()
{
    CUIBase::BindCtrl(m_pPicture, m_pRoot, TAG_PICTURE);
    CUIBase::BindCtrl(m_pFrame, m_pRoot, TAG_FRAME);
    CUIBase::BindCtrl(m_pBead, m_pRoot, TAG_BEAD);
    CUIBase::BindCtrl(m_pRim, m_pRoot, TAG_RIM);
    CUIBase::BindCtrl(m_pStars, m_pRoot, TAG_STARS);
    // The gems have consecutive tags, gem i being found at TAG_GEM_FIRST + i, so the layout must
    // number them without gaps.
    for (int i = 0; i < GEM_COUNT; ++i)
        CUIBase::BindCtrl(m_pGems[i], m_pRoot, TAG_GEM_FIRST + i);
}

void CCardWholeBodyUI::ReleaseUI()
{
    if (m_pRoot == nullptr)
        return;
    m_pRoot->release();
    m_pRoot = nullptr;
    m_pPicture = m_pFrame = m_pBead = m_pRim = m_pStars = nullptr;
    for (engine::ImageView*& pGem : m_pGems)
        pGem = nullptr;
}

void CCardWholeBodyUI::SetPicture(EUIType eType, const std::string& strFile)
{
    (void)eType;
    if (m_pPicture != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pPicture, strFile);
}

// The armature is attached to the picture control and GetArmuture asks for it by the same control,
// so both need it bound.
void CCardWholeBodyUI::SetArmuture(const std::string& strFile, const std::string& strAction, float fScale,
                                   int nOffset)
{
    if (m_pPicture != nullptr && Armatures() != nullptr)
        Armatures()->AddArmature(m_pPicture, strFile, strAction, fScale, nOffset);
}

engine::Armature* CCardWholeBodyUI::GetArmuture() const
{
    return m_pPicture != nullptr && Armatures() != nullptr ? Armatures()->GetArmature(m_pPicture) : nullptr;
}

void CCardWholeBodyUI::SetPictureCircle(EUIType eType, const std::string& strFrame)
{
    if (m_pFrame != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(eType, m_pFrame, strFrame);
}

void CCardWholeBodyUI::SetCardColour(EUIType eType, const std::string& strFrame)
{
    if (m_pBead != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(eType, m_pBead, strFrame);
}

void CCardWholeBodyUI::SetCardStar(EUIType eType, int nStars)
{
    if (m_pStars == nullptr)
        return;
    // Hidden first, so the return below never leaves the stars of the card drawn before.
    m_pStars->setVisible(false);
    const std::string strPicture = CCardUI::GetStarPicture(nStars);
    if (HidesStars(eType) || strPicture.empty() || Screens() == nullptr)
        return;
    Screens()->LoadPlistTexture(eType, m_pStars, strPicture);
    m_pStars->setVisible(true);
}

void CCardWholeBodyUI::SetPictureVisible(bool bVisible)
{
    Show(m_pPicture, bVisible);
}

void CCardWholeBodyUI::SetPictureCircleVisible(bool bVisible)
{
    Show(m_pFrame, bVisible);
}

void CCardWholeBodyUI::SetCardColourVisible(bool bVisible)
{
    Show(m_pBead, bVisible);
}

void CCardWholeBodyUI::SetCardRimVisble(bool bVisible)
{
    Show(m_pRim, bVisible);
}

void CCardWholeBodyUI::SetPictureSize(const engine::Size& size)
{
    // Both or neither are resized, so the two get the same size.
    if (m_pPicture == nullptr || m_pFrame == nullptr)
        return;
    m_pPicture->setContentSize(size);
    m_pFrame->setContentSize(size);
}

void CCardWholeBodyUI::SetCardGem(EUIType eType, const std::string& strFrame)
{
    if (Screens() == nullptr)
        return;
    for (engine::ImageView* pGem : m_pGems)
        Screens()->LoadPlistTexture(eType, pGem, strFrame);
}

void CCardWholeBodyUI::ShowCardGem(bool bVisible)
{
    for (engine::ImageView* pGem : m_pGems)
        Show(pGem, bVisible);
}

void CCardWholeBodyUI::SetCardRim(EUIType eType, int nRow)
{
    CCardUI::DrawRim(eType, m_pRim, nRow);
}

void CCardWholeBodyUI::SetCardGem(EUIType eType, int nRow)
{
    // EUIType_StrengthSucUI skips the lookup and so ends with hidden gems, as do rows of 0 or less
    // and rows with no gem picture.
    const CPropertyPicture* pRow = eType != EUIType_StrengthSucUI && nRow > 0
                                       ? FindRecord<CPropertyPicture>(TABLE_PROPERTY, nRow)
                                       : nullptr;
    if (pRow == nullptr || pRow->GetCardGem().empty())
    {
        ShowCardGem(false);
        return;
    }
    SetCardGem(eType, pRow->GetCardGem());
    ShowCardGem(true);
}

const CCardParam* CCardWholeBodyUI::DrawCard(EUIType eType, int nCardId)
{
    const CCardParam* pRecord = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // Nothing has been changed yet, so an unknown id leaves the former card on view, and the null
    // tells callers to stop as well.
    if (pRecord == nullptr)
        return nullptr;
    // An armature file takes precedence; the still picture is loaded only for records without one.
    if (!pRecord->GetArmatureFile().empty())
        SetArmuture(pRecord->GetArmatureFile(), pRecord->GetArmatureAction(), pRecord->GetArmatrueScale(),
                    pRecord->GetArmatureOffset());
    else
        SetPicture(eType, pRecord->GetImage1());
    SetPictureVisible(true);
    // Source 0 uses row 1, source 2 uses row 3. The same row serves frame, rim and gems, and a row
    // below 1 hides the last two.
    const int nGradeRow = pRecord->GetSource() + 1;
    if (Pictures() != nullptr)
    {
        SetPictureCircle(eType, Pictures()->GetCardFramePic(nGradeRow));
        SetCardColour(eType, Pictures()->GetPlayerHeadBeadPic(pRecord->GetAttr()));
    }
    // An earlier call may have hidden these for its screen, so they are shown each time and
    // callers hide them again afterwards.
    ShowFrameAndBead(true);
    SetCardRim(eType, nGradeRow);
    SetCardGem(eType, nGradeRow);
    return pRecord;
}

void CCardWholeBodyUI::ShowFrameAndBead(bool bVisible)
{
    Show(m_pFrame, bVisible);
    Show(m_pBead, bVisible);
}

void CCardWholeBodyUI::SetCardAllShowByItemID(EUIType eType, int nCardId)
{
    if (ThePlayer() == nullptr)
        return;
    const CCardParam* pRecord = DrawCard(eType, nCardId);
    if (pRecord == nullptr)
        return;
    // Has to follow DrawCard, which shows both. On this screen the gems and stars are hidden as
    // well, leaving the picture and the rim.
    if (eType == EUIType_StrengthSucUI)
        ShowFrameAndBead(false);
    const CCardData* pOwned = ThePlayer()->GetCardContainer()->GetCardDataByItemID(nCardId);
    // A card not owned shows the record's first star whatever its kind, where the small icon does
    // so only for a monster.
    SetCardStar(eType, pOwned != nullptr ? pOwned->GetStars() : pRecord->GetFirstStar());
}

void CCardWholeBodyUI::SetCardAllShowByCardID(EUIType eType, int nCardId)
{
    if (ThePlayer() == nullptr)
        return;
    const CCardParam* pRecord = DrawCard(eType, nCardId);
    if (pRecord == nullptr)
        return;
    if (eType == EUIType_StrengthSucUI || eType == EUIType_CardShowUI || eType == EUIType_HintAddFriendUI)
        ShowFrameAndBead(false);
    SetCardStar(eType, pRecord->GetFirstStar());
}

// Needs no player object, as the stars come from the caller, and leaves frame and bead shown
// whatever the screen.
void CCardWholeBodyUI::SetCardAllShowByFriendInfo(EUIType eType, int nCardId, int nStars)
{
    if (DrawCard(eType, nCardId) != nullptr)
        SetCardStar(eType, nStars);
}

void CCardWholeBodyUI::ReleaseTemplate()
{
    if (m_pPanelTemplate != nullptr)
        m_pPanelTemplate->release();
    m_pPanelTemplate = nullptr;
}

CCardWholeBodyUI* CCardWholeBodyUI::CreateInHolder(engine::Layout* pHolder)
{
    CUIToolHelper* pTools = Logic() != nullptr ? Logic()->GetUIToolHelper() : nullptr;
    if (pHolder == nullptr || pTools == nullptr)
        return nullptr;
    CCardWholeBodyUI* pBody = new CCardWholeBodyUI();
    if (!pBody->InitUI())
    {
        // The new object has no other owner yet, so this release frees it.
        pBody->release();
        return nullptr;
    }
    pTools->CloneUIPos(pHolder, pBody->GetRoot());
    // Set after CloneUIPos so that the root ends at (0, 0) whatever that call did to its position.
    pBody->GetRoot()->setPosition(engine::Vec2(0, 0));
    return pBody;
}

void CCardWholeBodyUI::Destroy(CCardWholeBodyUI*& pBody)
{
    if (pBody == nullptr)
        return;
    // Detached while this widget still holds the root; then the root and the widget are released
    // in turn and the caller's pointer is cleared.
    if (pBody->GetRoot() != nullptr)
        pBody->GetRoot()->removeFromParent();
    pBody->ReleaseUI();
    pBody->release();
    pBody = nullptr;
}
