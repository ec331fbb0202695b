#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Widget.h"

#include "UI/framework/UIType.h"

class CCardParam;

namespace engine
{
class ImageView;
class Layout;
class Text;
}

// Layout kinds of the small card or item icon.
enum ECardUIType : int
{
    ECardUIType_CardHead = 1,
    ECardUIType_ItemMaterial = 2,
    ECardUIType_Image = 3,
    ECardUIType_ItemPiece = 4,
    ECardUIType_Mail = 5,
    ECardUIType_Equip = 6,
};

// The small square icon of a card head, item, piece, material, equipment or attachment.
// Every instance is a clone of one shared template read once from the layout of screen
// type 0. The owner calls InitUI, attaches GetRoot() to its own widgets, fills it, and
// calls ReleaseUI before deleting it. Setters do nothing to a control the layout lacks.
class CCardUI : public engine::Ref
{
public:
    static const int TAG_HEAD = 2;
    static const int TAG_HEAD_FRAME = 13;
    static const int TAG_COLOUR = 14;
    static const int TAG_COUNT = 15;
    static const int TAG_STARS = 16;
    static const int TAG_CLIP = 22;
    static const int TAG_ITEM_BOX = 23;
    static const int TAG_RIM = 34;
    static const int TAG_BACK = 35;
    static const int TAG_WEAR_MARK = 41;
    static const int MAX_STARS = 5;

    // A click handler of a receiver, given the root's int user data.
    using ClickHandler = void (engine::Ref::*)(int);

    CCardUI() = default;
    // A new icon of the kind inside the holder (its root added to it); null without a holder.
    // The caller releases it with ReleaseUI and release.
    static CCardUI* CreateInHolder(engine::Widget* pHolder, ECardUIType eType);
    ~CCardUI() override = default;
    CCardUI(const CCardUI&) = delete;
    CCardUI& operator=(const CCardUI&) = delete;

    // Clones the template (made on first use) when there is no root yet and lays it out for
    // the kind; on every call the stars are hidden. False when no root could be made.
    bool InitUI(ECardUIType eType);
    void ReleaseUI();
    // Hides every part, then shows those of the kind; pieces and equipment show the wearable
    // mark when the icon was drawn for screen type 3, 31 or 117 and some owned card can wear
    // m_nEquipID now.
    void ShowUIType(ECardUIType eType);

    // The head picture from the UI image folder.
    void SetHeadPicture(EUIType eType, const std::string& strFile);
    // A sprite-sheet frame into the item box (bIntoItemBox) or the head frame; only when
    // both controls exist.
    void SetPictureCircle(EUIType eType, const std::string& strFrame, bool bIntoItemBox);
    // The rim of an element-picture row above 0; hidden otherwise.
    void SetCardRim(EUIType eType, int nRow);
    // The element bead's sprite-sheet frame.
    void SetCardColour(EUIType eType, const std::string& strFrame);
    // Hidden, then for 1 to 5 stars the picture of configuration string 53 + stars.
    void SetCardStar(EUIType eType, int nStars);
    void SetItemCount(const std::string& strText);
    void SetItemCountVisible(bool bVisible);
    void SetCardColorVisible(bool bVisible);
    // Head picture and head frame grey or in colour.
    void SetHeadPictureGray(bool bGray);
    void HeadPictureFadeOut(float fSeconds);
    void HeadPictureFadeIn(float fSeconds);
    void SetClipEnable(bool bEnable);
    // The mail layout with the picture from the UI image folder.
    void SetMailPic(EUIType eType, const std::string& strFile);

    // A card head as the player knows it: an owned card shows its stars, a monster its
    // first star, a hero card not owned none. Nothing without the player or the record.
    void SetCardHeadByItemID(EUIType eType, int nCardId);
    // A card head as the table describes it, with the record's first star; a missing record
    // leaves an empty head layout.
    void SetCardHeadByCardId(EUIType eType, int nCardId);
    // Another player's card with the given stars; for an id below 0 only the given picture
    // (when not empty).
    void SetCardHeadByFriendInfo(EUIType eType, int nCardId, int nStars, const std::string& strFile);

    // A touch of the root that ends calls the handler on the receiver with the root's int
    // user data; only when the head picture is bound.
    void RegisterClickEvent(engine::Ref* pReceiver, ClickHandler pHandler);

    engine::Layout* GetRoot() const { return m_pRoot; }
    engine::ImageView* GetColorBead() const { return m_pColour; }
    engine::ImageView* GetItemBox() const { return m_pItemBox; }
    engine::ImageView* GetHeadFrame() const { return m_pHeadFrame; }
    engine::ImageView* GetHeadPicture() const { return m_pHead; }
    engine::ImageView* GetRim() const { return m_pRim; }
    engine::Text* GetCountLabel() const { return m_pCount; }
    engine::ImageView* GetStars() const { return m_pStars; }
    engine::ImageView* GetWearMark() const { return m_pWearMark; }
    engine::Layout* GetClipPanel() const { return m_pClip; }

    // The star picture (configuration strings 54 to 58) of 1 to 5 stars; "" for any other
    // count.
    static std::string GetStarPicture(int nStars);

    // A retained clone of a shared layout template, which is made (and kept) on first use;
    // null without it. The whole-card widget shares this.
    static engine::Layout* CloneTemplate(engine::Layout*& pTemplate, EUIType eType);
    // The rim picture of an element-picture row above 0 into the image, shown; hidden for
    // any other row.
    static void DrawRim(EUIType eType, engine::ImageView* pRim, int nRow);

    // The screens (3, 31, 117) whose item and equipment icons tell whether some owned card
    // can wear them.
    static bool ShowsWearMark(int nUIType);

    // Tests drop the shared template between runs; the game keeps it.
    // Detaches, releases and forgets a widget its owner made; null is ignored.
    static void Destroy(CCardUI*& pWidget);

    static void ReleaseTemplate();

    int m_eShowUIType = -1;
    int m_nEquipID = 0;

private:
    void BindControls();
    // Head, frame, rim and bead of a card record.
    void DrawCardPictures(EUIType eType, const CCardParam* pRecord);
    void OnTouch(engine::TouchEventType eType);
    void ShowWearMark();

    static engine::Layout* m_pPanelTemplate;

    engine::Layout* m_pRoot = nullptr;
    engine::ImageView* m_pHead = nullptr;
    engine::ImageView* m_pHeadFrame = nullptr;
    engine::ImageView* m_pColour = nullptr;
    engine::ImageView* m_pRim = nullptr;
    engine::ImageView* m_pStars = nullptr;
    engine::Text* m_pCount = nullptr;
    engine::ImageView* m_pItemBox = nullptr;
    engine::Layout* m_pClip = nullptr;
    engine::ImageView* m_pBack = nullptr;
    engine::ImageView* m_pWearMark = nullptr;
    engine::Ref* m_pClickReceiver = nullptr;
    ClickHandler m_pClickHandler = nullptr;
};
