#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Widget.h"

#include "UI/framework/UIType.h"

class CBaseMail;
class CCardUI;
struct ArticleStruct;

namespace engine
{
class Layout;
class RichText;
}

// One row of the mail list: a clone of the row template (layout type 14, made once and kept
// for the run). The mail store owns twenty of them and draws its page into them.
class CMailListItemUI : public engine::Ref
{
public:
    static constexpr int TAG_TOUCH = 22;
    static constexpr int TAG_ICON_FRAME = 23;
    static constexpr int TAG_SENDER = 24;
    static constexpr int TAG_TITLE = 25;
    static constexpr int TAG_TIME_LEFT = 27;
    static constexpr int TAG_DATE = 28;
    static constexpr int TAG_DELETE = 29;

    CMailListItemUI() = default;
    ~CMailListItemUI() override;
    CMailListItemUI(const CMailListItemUI&) = delete;
    CMailListItemUI& operator=(const CMailListItemUI&) = delete;

    // Clones the template when there is no root yet; false when none could be made.
    bool InitUI();
    void SetMailId(uint64_t uMailId) { m_uMailId = uMailId; }
    uint64_t GetMailId() const { return m_uMailId; }
    void AddMailInfoToList(const CBaseMail* pMail);

    engine::Layout* GetRoot() const { return m_pRoot; }
    CCardUI* GetIcon() const { return m_pIcon; }
    const std::string& GetSenderText() const { return m_strSender; }
    const std::string& GetTitleText() const { return m_strTitle; }
    // The title of a player's mail as UTF-16 code units.
    const std::u16string& GetPlayerTitle() const { return m_strPlayerTitle; }

    // The leading characters of a player's mail shown as its title: a CJK ideograph counts
    // two, anything else (an invalid byte too) one; the character that reaches the limit is
    // the last.
    static std::u16string PlayerMailTitle(const std::string& strContent, int nLimit);
    // The local calendar date as "year/month/day"; empty when the time cannot be converted.
    static std::string DateText(uint64_t uTime);
    // Draws the attachment into the icon by its kind, for the screen type.
    static void DrawArticle(CCardUI* pIcon, const ArticleStruct& article, EUIType eType);
    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void OnTouch(engine::Ref* pSender, engine::TouchEventType eType);
    void OnDelete(engine::Ref* pSender, engine::TouchEventType eType);
    engine::Widget* Ctrl(int nTag) const;
    void SetLine(engine::RichText* pRich, int nLabelTag, const std::string& strText);
    void SetGrey(bool bGrey);

    static engine::Layout* m_pTemplate;

    engine::Layout* m_pRoot = nullptr;
    CCardUI* m_pIcon = nullptr;
    engine::RichText* m_pSenderRich = nullptr;
    engine::RichText* m_pTitleRich = nullptr;
    std::string m_strSender;
    std::string m_strTitle;
    std::u16string m_strPlayerTitle;
    uint64_t m_uMailId = 0;
};
