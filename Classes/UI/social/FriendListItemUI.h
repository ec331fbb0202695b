#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "engine/Widget.h"

#include "UI/framework/UIType.h"

class CCardUI;
class CFriendInfo;

namespace engine
{
class Layout;
class Text;
}

// Kind of a friend-list row and list.
enum Friend_List_Type : int
{
    Friend_List_Type_Friend = 1,
    Friend_List_Type_Apply = 2,
    Friend_List_Type_HelpFight = 3,
};

// One row of the friend, application and fight-helper lists: a clone of the row template
// (layout type 41, made once and kept for the run). The friend store owns fifteen of them and
// draws a page of records into them.
class CFriendListItemUI : public engine::Ref
{
public:
    static constexpr int TAG_BUTTON = 2;
    static constexpr int TAG_HEAD = 4;
    static constexpr int TAG_NAME = 5;
    static constexpr int TAG_CARD_LEVEL = 16;
    static constexpr int TAG_GIVE = 19;
    static constexpr int TAG_TAKE = 14;
    static constexpr int TAG_AGREE = 17;
    static constexpr int TAG_REFUSE = 18;
    static constexpr int TAG_FRIEND_POINT = 31;
    static constexpr int TAG_FRIEND_MARK = 32;
    static constexpr int TAG_STRANGER_MARK = 33;
    static constexpr int TAG_LAST_ONLINE = 253;
    static constexpr int TAG_PLAYER_LEVEL = 5769;
    static constexpr int TAG_RECOMMEND = 5791;
    static constexpr int TAG_LEAGUE = 5792;

    CFriendListItemUI() = default;
    ~CFriendListItemUI() override;
    CFriendListItemUI(const CFriendListItemUI&) = delete;
    CFriendListItemUI& operator=(const CFriendListItemUI&) = delete;

    // Clones the template when there is no root yet; false when none could be made.
    bool InitUI();
    // Draws the record as a row of that type for the screen type.
    void AddFrindInfoToList(EUIType eOwner, const CFriendInfo& info, Friend_List_Type eType);
    // Marks the row as a recommended helper (effect combination 134 at its anchor).
    void PlayRecommendEffect();
    void StopRecommendEffect();
    bool IsRecommended() const { return m_bRecommended; }

    engine::Layout* GetRoot() const { return m_pRoot; }
    uint64_t GetPlayerId() const { return m_uPlayerId; }
    Friend_List_Type GetRowType() const { return m_eType; }

    // The last-online text of a friend or applicant offline that many seconds.
    static std::string LastOnlineText(unsigned int uSeconds);
    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void OnButton(engine::Ref* pSender, engine::TouchEventType eType);
    void OnGive(engine::Ref* pSender, engine::TouchEventType eType);
    void OnTake(engine::Ref* pSender, engine::TouchEventType eType);
    void OnAgree(engine::Ref* pSender, engine::TouchEventType eType);
    void OnRefuse(engine::Ref* pSender, engine::TouchEventType eType);
    engine::Widget* Ctrl(int nTag) const;

    static engine::Layout* m_pTemplate;

    engine::Layout* m_pRoot = nullptr;
    CCardUI* m_pHead = nullptr;
    Friend_List_Type m_eType = Friend_List_Type_Friend;
    int m_nEffectId = 0;
    bool m_bRecommended = false;
    uint64_t m_uPlayerId = 0;
};
