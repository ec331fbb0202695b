/*
 * Draws one mail as a list row and handles its touch and delete buttons. InitUI must succeed
 * first: it clones the shared template and creates the icon and the two rich texts that
 * AddMailInfoToList fills. System mail takes its title from the mail table and its icon from the
 * first attachment, while player mail gets a title cut from its content and a fixed icon. The
 * title is cut as UTF-16 and turned back into UTF-8 for display. Touches act on m_uMailId, through
 * the mail store or the network sender.
 */
#include "UI/social/MailListItemUI.h"

#include <algorithm>
#include <climits>

#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/RichText.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "Support/Utility.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "social/BaseMail.h"
#include "social/MailHelper.h"
#include "social/MailSend.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/MailData.h"

// Shared by the rows of this class, so ReleaseTemplate affects later InitUI calls, not rows that
// already have their clone.
engine::Layout* CMailListItemUI::m_pTemplate = nullptr;

namespace
{
// Takes two numbers: days left, then days passed.
const int TEXT_DAYS_LEFT = 92;
// Also takes two numbers, but hours left and then the full keeping time in days.
const int TEXT_HOURS_LEFT = 93;
// This and the next text each wrap a single string; the sender and the title use the same one.
const int TEXT_DONE_LINE = 144;
const int TEXT_NEW_LINE = 145;
const unsigned int SECONDS_PER_DAY = 86400;
const unsigned int SECONDS_PER_HOUR = 3600;

// Gives an empty string when the configuration is not available, so callers need no check of their
// own.
std::string ConfigString(EConfigType eId)
{
    return Logic() != nullptr && Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetString(eId)
                                                                    : std::string();
}

// The picture of attachment kinds 3 to 10.
EConfigType ArticlePicture(int nKind)
{
    switch (nKind)
    {
        case 3:
            return EConfig_IconGold;
        case 4:
            return EConfig_IconRune;
        case 5:
            return EConfig_IconExp;
        case 6:
            return EConfig_IconCoupon;
        case 7:
            return EConfig_IconThew;
        case 8:
            return EConfig_IconPlazaCoin;
        case 9:
            return EConfig_IconPvpCoin;
        case 10:
            return EConfig_IconCrusadeCoin;
        default:
            // DrawArticle checks for 3 to 10 before calling, so it does not reach this value. A
            // new kind needs both a case here and a wider check there.
            return static_cast<EConfigType>(0);
    }
}

// One code point from the UTF-8 text at i, moving i past it; an invalid or cut sequence is
// one byte of its own.
char32_t NextCodePoint(const std::string& strText, size_t& i)
{
    // Bytes are read as unsigned; a plain char may be negative for 0x80 and above, which would
    // break the range tests below.
    const auto Byte = [&strText](size_t n) { return static_cast<unsigned char>(strText[n]); };
    const unsigned char c = Byte(i);
    size_t nMore = 0;
    char32_t cp = c;
    // The lead byte tells how many bytes follow and holds the top bits of the code point. 0xC0 and
    // 0xC1 are left out because they could only start overlong forms.
    if (c >= 0xC2 && c <= 0xDF)
    {
        nMore = 1;
        cp = c & 0x1F;
    }
    else if (c >= 0xE0 && c <= 0xEF)
    {
        nMore = 2;
        cp = c & 0x0F;
    }
    else if (c >= 0xF0 && c <= 0xF4)
    {
        nMore = 3;
        cp = c & 0x07;
    }
    for (size_t k = 1; k <= nMore; ++k)
    {
        // Covers both a text that ends too early and a byte that is no continuation byte. Moving
        // on by one byte lets the next call start again at the following byte, and guarantees
        // progress.
        if (i + k >= strText.size() || (Byte(i + k) & 0xC0) != 0x80)
        {
            ++i;
            return c;
        }
        // Each following byte adds six bits. For E4 B8 AD the value goes from 0x4 to 0x138 to
        // 0x4E2D.
        cp = (cp << 6) | (Byte(i + k) & 0x3F);
    }
    // Rejects values that a shorter sequence could hold, such as E0 80 80, and values above the
    // Unicode limit.
    const bool bOverlong = (nMore == 2 && cp < 0x800) || (nMore == 3 && (cp < 0x10000 || cp > 0x10FFFF));
    const bool bSurrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (nMore != 0 && (bOverlong || bSurrogate))
    {
        ++i;
        return c;
    }
    // Steps over the lead byte and its followers; for plain ASCII nMore is 0 and this is one byte.
    i += nMore + 1;
    return cp;
}

// Code points from 0x10000 up become a surrogate pair. For 0x1F600 the remainder is 0xF600, which
// gives 0xD83D and 0xDE00.
void AppendUtf16(std::u16string& str, char32_t cp)
{
    if (cp < 0x10000)
    {
        str.push_back(static_cast<char16_t>(cp));
        return;
    }
    cp -= 0x10000;
    str.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    str.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// Expects a high surrogate to be followed by its low one and does not check the second unit.
// AppendUtf16 writes whole pairs, so titles from PlayerMailTitle meet this.
std::string ToUtf8(const std::u16string& str)
{
    std::string strOut;
    for (size_t i = 0; i < str.size(); ++i)
    {
        char32_t cp = str[i];
        // Joins the pair and uses up the second unit through ++i; 0xD83D and 0xDE00 give 0x1F600
        // again.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < str.size())
            cp = 0x10000 + ((cp - 0xD800) << 10) + (str[++i] - 0xDC00);
        if (cp < 0x80)
            strOut.push_back(static_cast<char>(cp));
        else if (cp < 0x800)
        {
            strOut.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            strOut.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else if (cp < 0x10000)
        {
            strOut.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            strOut.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            strOut.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else
        {
            strOut.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            strOut.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            strOut.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            strOut.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return strOut;
}

// Null without the logic root; OnTouch checks for it.
CMailHelper* Mails()
{
    return Logic() != nullptr ? Logic()->GetMailHelper() : nullptr;
}
} // namespace

// The icon is taken down while the root holding its frame still exists.
CMailListItemUI::~CMailListItemUI()
{
    if (m_pIcon != nullptr)
    {
        m_pIcon->ReleaseUI();
        m_pIcon->release();
    }
    if (m_pRoot != nullptr)
        m_pRoot->release();
}

void CMailListItemUI::ReleaseTemplate()
{
    if (m_pTemplate != nullptr)
        m_pTemplate->release();
    // Cleared so that the next InitUI does not clone from a released layout.
    m_pTemplate = nullptr;
}

// Null when there is no root or no such child, so it can be called before InitUI.
engine::Widget* CMailListItemUI::Ctrl(int nTag) const
{
    return m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(nTag) : nullptr;
}

// Can be called again: a row with a root returns at once, so its icon and listeners are not made
// twice. If cloning fails the root stays null and a later call tries again.
bool CMailListItemUI::InitUI()
{
    if (m_pRoot != nullptr)
        return true;
    m_pRoot = CCardUI::CloneTemplate(m_pTemplate, EUIType_MailListItemUI);
    if (m_pRoot == nullptr)
        return false;
    m_pIcon = CCardUI::CreateInHolder(Ctrl(TAG_ICON_FRAME), ECardUIType_CardHead);
    // A missing control is only reported and InitUI still succeeds; the drawing code has to cope
    // with null controls.
    for (int nTag : {TAG_ICON_FRAME, TAG_SENDER, TAG_TITLE, TAG_TIME_LEFT, TAG_DATE})
        if (Ctrl(nTag) == nullptr)
            CUIBase::ReportMissingCtrl(nTag);
    if (CUIToolHelper* pTool = Logic() != nullptr ? Logic()->GetUIToolHelper() : nullptr)
    {
        // The template's text widgets serve as models for the rich texts. SetLine later uses the
        // same labels as position anchors.
        m_pSenderRich = pTool->CreateRichText(dynamic_cast<engine::Text*>(Ctrl(TAG_SENDER)));
        m_pTitleRich = pTool->CreateRichText(dynamic_cast<engine::Text*>(Ctrl(TAG_TITLE)));
    }
    CUIBase::AddRowTouchEvents<CMailListItemUI>(
        m_pRoot, this, {{TAG_TOUCH, &CMailListItemUI::OnTouch}, {TAG_DELETE, &CMailListItemUI::OnDelete}});
    return true;
}

// Cuts the title by display width: characters from 0x4E00 to 0x9FA5 count as 2 and others as 1.
// The limit is tested after appending, so the last character may go over it: with a limit of 5,
// three wide characters count 2, 4, 6 and all three are kept. Non-empty content therefore gives at
// least one character even for a limit of 0.
std::u16string CMailListItemUI::PlayerMailTitle(const std::string& strContent, int nLimit)
{
    std::u16string strTitle;
    int nCount = 0;
    size_t i = 0;
    while (i < strContent.size())
    {
        const char32_t cp = NextCodePoint(strContent, i);
        AppendUtf16(strTitle, cp);
        nCount += cp >= 0x4E00 && cp <= 0x9FA5 ? 2 : 1;
        if (nCount >= nLimit)
            break;
    }
    return strTitle;
}

// Empty when the time manager is missing or cannot convert the time.
std::string CMailListItemUI::DateText(uint64_t uTime)
{
    struct tm tmDate = {};
    if (Logic() == nullptr || Logic()->GetTimeMgr() == nullptr ||
        !Logic()->GetTimeMgr()->GetDateByTime(uTime, tmDate))
        return std::string();
    // tm_mon counts from 0, so January needs the added 1.
    return std::to_string(tmDate.tm_year) + "/" + std::to_string(tmDate.tm_mon + 1) + "/" +
           std::to_string(tmDate.tm_mday);
}

// Kind 1 is a card, kind 2 an item or piece of equipment, and 3 to 10 use a fixed picture. Other
// kinds, and card ids missing from the table, leave the icon as it was.
void CMailListItemUI::DrawArticle(CCardUI* pIcon, const ArticleStruct& article, EUIType eType)
{
    if (pIcon == nullptr)
        return;
    if (article.nKind == 1)
    {
        if (const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, article.nId))
            pIcon->SetCardHeadByFriendInfo(eType, article.nId, pCard->GetFirstStar(), "");
    }
    else if (article.nKind == 2)
    {
        if (CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr)
        {
            pItems->ShowItemOnly(pIcon, static_cast<unsigned int>(article.nId), eType);
            pItems->ShowEquip(pIcon, static_cast<unsigned int>(article.nId), eType, article.nCount);
        }
    }
    else if (article.nKind >= 3 && article.nKind <= 10)
        pIcon->SetMailPic(eType, ConfigString(ArticlePicture(article.nKind)));
}

// The text is set before the position because the offset depends on the new width. A label at x
// 300 with a text 120 wide puts the rich text at 240.
void CMailListItemUI::SetLine(engine::RichText* pRich, int nLabelTag, const std::string& strText)
{
    CUIToolHelper* pTool = Logic() != nullptr ? Logic()->GetUIToolHelper() : nullptr;
    if (pRich == nullptr || pTool == nullptr)
        return;
    pTool->SetRichText(pRich, strText, false);
    if (engine::Widget* pLabel = Ctrl(nLabelTag))
        pRich->setPositionX(pLabel->getPositionX() - pRich->getContentSize().width / 2);
}

// Called with false as well, so that a reused row loses the grey of its former mail.
void CMailListItemUI::SetGrey(bool bGrey)
{
    if (m_pIcon != nullptr)
        m_pIcon->SetHeadPictureGray(bGrey);
    if (auto* pFrame = dynamic_cast<engine::ImageView*>(Ctrl(TAG_ICON_FRAME)))
        pFrame->setGray(bGrey);
}

// Redraws a row that may have shown another mail, so the delete button, icon and stored title are
// reset before the mail's kind is looked at. Without a mail or a delete control the row is left
// unchanged. m_uMailId is not set here, yet the buttons use it, so it must be made to match the
// mail drawn.
void CMailListItemUI::AddMailInfoToList(const CBaseMail* pMail)
{
    engine::Widget* pDelete = Ctrl(TAG_DELETE);
    if (pMail == nullptr || pDelete == nullptr)
        return;
    CUIToolHelper::ShowCtrl(pDelete, false);
    const uint64_t uDays = pMail->GetAge() / SECONDS_PER_DAY;
    // Limited before the cast so that a huge age cannot wrap to a negative number. An age of
    // 200000 seconds gives 2 days, and with 30 days of keeping the text gets 28 and 2.
    const int nDays = static_cast<int>(std::min<uint64_t>(uDays, INT_MAX));
    std::string strTimeLeft = CTextFormat::Format(
        UIText(TEXT_DAYS_LEFT),
        {ClampToInt(static_cast<long long>(ConfigInt(EConfig_MailKeepDays)) - nDays), nDays});
    const std::string strDate = DateText(pMail->GetSentTime());
    // A reused row starts without an icon: a mail without attachments shows none.
    engine::Widget* pIconRoot = m_pIcon != nullptr ? m_pIcon->GetRoot() : nullptr;
    CUIToolHelper::ShowCtrl(pIconRoot, false);
    std::string strSender;
    std::string strTitle;
    bool bDone = false;
    m_strPlayerTitle.clear();
    if (pMail->IsSystemMail())
    {
        const CMailData* pRow = FindRecord<CMailData>(TABLE_MAIL, pMail->GetKind());
        strTitle = pRow != nullptr ? pRow->GetTitle() : std::string();
        strSender =
            pMail->GetSenderName().empty() ? ConfigString(EConfig_MailSystemSender) : pMail->GetSenderName();
        bDone = pMail->IsTaken();
        if (bDone)
        {
            // A system mail can be deleted only once its attachments are taken.
            CUIToolHelper::ShowCtrl(pDelete, true);
            const int nKeepDays = ConfigInt(EConfig_MailTakenKeepDays);
            // Replaces the day text with hours, still counted from the mail's age. With 7 days of
            // keeping and an age of 90000 seconds this is 168 - 25 = 143 hours. The sum is done in
            // long long and clamped at the end to avoid int overflow.
            strTimeLeft = CTextFormat::Format(UIText(TEXT_HOURS_LEFT),
                                              {ClampToInt(static_cast<long long>(nKeepDays) * 24 -
                                                          static_cast<long long>(std::min<uint64_t>(
                                                              pMail->GetAge() / SECONDS_PER_HOUR, INT_MAX))),
                                               nKeepDays});
        }
        // Only the first attachment is pictured, even if the mail has more.
        if (const ArticleStruct* pFirst = pMail->GetMailArticle(0))
        {
            CUIToolHelper::ShowCtrl(pIconRoot, true);
            DrawArticle(m_pIcon, *pFirst, EUIType_MailListUI);
        }
    }
    else
    {
        CUIToolHelper::ShowCtrl(pIconRoot, true);
        if (m_pIcon != nullptr)
            m_pIcon->SetMailPic(EUIType_MailListUI, ConfigString(EConfig_MailPlayerIcon));
        m_strPlayerTitle = PlayerMailTitle(pMail->GetContent(), ConfigInt(EConfig_MailTitleLength));
        strTitle = ToUtf8(m_strPlayerTitle);
        strSender = pMail->GetSenderName();
        // Player mail counts as done once read, where system mail waits for the attachments to be
        // taken.
        bDone = pMail->IsRead();
        CUIToolHelper::ShowCtrl(pDelete, bDone);
    }
    // The done flag picks the line text for both sender and title, and also the grey icon below.
    const int nLineText = bDone ? TEXT_DONE_LINE : TEXT_NEW_LINE;
    m_strSender = CTextFormat::Format(UIText(nLineText), {strSender});
    m_strTitle = CTextFormat::Format(UIText(nLineText), {strTitle});
    SetGrey(bDone);
    CUIToolHelper::SetCtrlText(Ctrl(TAG_DATE), strDate);
    CUIToolHelper::SetCtrlText(Ctrl(TAG_TIME_LEFT), strTimeLeft);
    SetLine(m_pSenderRich, TAG_SENDER, m_strSender);
    SetLine(m_pTitleRich, TAG_TITLE, m_strTitle);
}

// Looks the mail up by id at the moment of the touch rather than keeping a pointer, so a mail no
// longer in the store is ignored.
void CMailListItemUI::OnTouch(engine::Ref*, engine::TouchEventType eType)
{
    CMailHelper* pMails = Mails();
    if (!CUIBase::IsTouchEnded(eType) || pMails == nullptr)
        return;
    CBaseMail* pMail = pMails->GetMailByDBId(m_uMailId);
    if (pMail == nullptr)
        return;
    if (!pMail->IsRead())
    {
        // For an unread mail the touch only reports it as read and returns; OpenMail is called
        // here just for mail already marked read.
        if (GameNet() != nullptr && GameNet()->GetMailSend() != nullptr)
            GameNet()->GetMailSend()->HaveReadMail(m_uMailId);
        return;
    }
    pMails->OpenMail(pMail);
}

// Sends the request only; the row itself is not changed or removed here.
void CMailListItemUI::OnDelete(engine::Ref*, engine::TouchEventType eType)
{
    if (CUIBase::IsTouchEnded(eType) && GameNet() != nullptr && GameNet()->GetMailSend() != nullptr)
        GameNet()->GetMailSend()->DeleteMail(m_uMailId);
}
