#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Size.h"

#include "UI/framework/UIType.h"

class CCardParam;

namespace engine
{
class Armature;
class ImageView;
class Layout;
}

// A whole card: its armature (or its full-body picture), quality frame, element bead, rim,
// three gems and stars. Every instance is a clone of one shared template read once from the
// layout of screen type 1. The owner calls InitUI, attaches GetRoot() to its own widgets,
// fills it, and calls ReleaseUI before deleting it. Setters leave controls the layout lacks
// alone.
class CCardWholeBodyUI : public engine::Ref
{
public:
    static const int TAG_FRAME = 11;
    static const int TAG_PICTURE = 12;
    static const int TAG_BEAD = 107;
    static const int TAG_STARS = 108;
    static const int TAG_RIM = 746;
    static const int TAG_GEM_FIRST = 1051; // three gems: 1051 to 1053
    static const int GEM_COUNT = 3;

    CCardWholeBodyUI() = default;
    ~CCardWholeBodyUI() override = default;
    CCardWholeBodyUI(const CCardWholeBodyUI&) = delete;
    CCardWholeBodyUI& operator=(const CCardWholeBodyUI&) = delete;

    // Clones the template (made on first use) when there is no root yet; on every call the
    // stars are hidden. False when no root could be made.
    bool InitUI();
    void ReleaseUI();

    // The full-body picture from the UI image folder (it drops an armature shown there).
    void SetPicture(EUIType eType, const std::string& strFile);
    // A card armature on the picture, centred and raised by the offset.
    void SetArmuture(const std::string& strFile, const std::string& strAction, float fScale, int nOffset);
    engine::Armature* GetArmuture() const;
    void SetPictureCircle(EUIType eType, const std::string& strFrame);
    void SetCardColour(EUIType eType, const std::string& strFrame);
    // Hidden, then for 1 to 5 stars the picture of configuration string 53 + stars, except
    // on the card detail and the two result screens (17, 103, 104).
    void SetCardStar(EUIType eType, int nStars);
    void SetPictureVisible(bool bVisible);
    void SetPictureCircleVisible(bool bVisible);
    void SetCardColourVisible(bool bVisible);
    void SetCardRimVisble(bool bVisible);
    // Picture and frame get the same size (only when both exist).
    void SetPictureSize(const engine::Size& size);
    // One frame into all three gems.
    void SetCardGem(EUIType eType, const std::string& strFrame);
    void ShowCardGem(bool bVisible);
    // The rim of an element-picture row above 0; hidden otherwise.
    void SetCardRim(EUIType eType, int nRow);
    // The gem picture of an element-picture row into all three gems, shown; hidden for the
    // star-result screen (104), a row the table lacks or an empty gem name.
    void SetCardGem(EUIType eType, int nRow);

    // A whole card as the player knows it: an owned card's stars, else the first star.
    void SetCardAllShowByItemID(EUIType eType, int nCardId);
    // A whole card as the table describes it; no frame or bead on the reveal and friend-hint
    // screens.
    void SetCardAllShowByCardID(EUIType eType, int nCardId);
    // Another player's card with the given stars; needs no player record.
    void SetCardAllShowByFriendInfo(EUIType eType, int nCardId, int nStars);

    engine::Layout* GetRoot() const { return m_pRoot; }
    engine::ImageView* GetPicture() const { return m_pPicture; }
    engine::ImageView* GetFrame() const { return m_pFrame; }
    engine::ImageView* GetBead() const { return m_pBead; }
    engine::ImageView* GetRim() const { return m_pRim; }
    engine::ImageView* GetStars() const { return m_pStars; }
    engine::ImageView* GetGem(int nIndex) const
    {
        return nIndex >= 0 && nIndex < GEM_COUNT ? m_pGems[nIndex] : nullptr;
    }

    // A whole card in the holder's place (it takes the holder's place and sits at its origin);
    // null when none could be made.
    static CCardWholeBodyUI* CreateInHolder(engine::Layout* pHolder);
    // Detaches, releases and forgets a whole card made so; null is ignored.
    static void Destroy(CCardWholeBodyUI*& pBody);

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void BindControls();
    // The steps every whole-card variant shares; null without the record.
    const CCardParam* DrawCard(EUIType eType, int nCardId);
    void ShowFrameAndBead(bool bVisible);

    static engine::Layout* m_pPanelTemplate;

    engine::Layout* m_pRoot = nullptr;
    engine::ImageView* m_pPicture = nullptr;
    engine::ImageView* m_pFrame = nullptr;
    engine::ImageView* m_pBead = nullptr;
    engine::ImageView* m_pRim = nullptr;
    engine::ImageView* m_pStars = nullptr;
    engine::ImageView* m_pGems[GEM_COUNT] = {};
};
