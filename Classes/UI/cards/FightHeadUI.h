#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/Widget.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/UIType.h"

namespace engine
{
class ImageView;
class Layout;
}

// A reduced card head (head picture, circle, colour, five stars), a clone of the layout of
// type 7. The owner calls InitUI, attaches GetRoot(), and calls ReleaseUI before releasing
// it.
class CFightHeadUI : public engine::Ref
{
public:
    static const int TAG_CIRCLE = 266;
    static const int TAG_HEAD = 267;
    static const int TAG_COLOUR = 268;
    static const int TAG_STAR_FIRST = 269; // five stars: 269 to 273
    static const int STAR_COUNT = 5;

    using ClickHandler = CCardUI::ClickHandler;

    CFightHeadUI() = default;
    ~CFightHeadUI() override;
    CFightHeadUI(const CFightHeadUI&) = delete;
    CFightHeadUI& operator=(const CFightHeadUI&) = delete;

    // Clones the template (made on first use) when there is no root yet and lays it out for
    // the kind; false when no root could be made.
    bool InitUI(ECardUIType eType);
    void ReleaseUI();
    // Everything hidden, then head picture and circle for the kinds 1, 2 and 3.
    void ShowUIType(ECardUIType eType);
    void SetHeadPicture(EUIType eType, const std::string& strFile);
    void SetPictureCircle(EUIType eType, const std::string& strFrame);
    void SetCardColour(EUIType eType, const std::string& strFrame);
    // The first n stars for n from 1 to 5; none otherwise.
    void SetCardStar(int nStars);
    void HeadPictureFadeIn(float fSeconds);
    void HeadPictureFadeOut(float fSeconds);
    // 0 by 0 without a head picture.
    engine::Size GetHeadPictureSize() const;
    // This head has no count.
    void SetItemCount(const std::string& strText) { (void)strText; }
    // An ended touch of the head picture calls the handler with the root's int user data.
    void RegisterClickEvent(engine::Ref* pReceiver, ClickHandler pHandler);

    engine::Layout* GetRoot() const { return m_pRoot; }
    engine::ImageView* GetHeadPicture() const { return m_pHead; }
    engine::ImageView* GetCircle() const { return m_pCircle; }
    engine::ImageView* GetColour() const { return m_pColour; }
    engine::ImageView* GetStar(int nIndex) const
    {
        return nIndex >= 0 && nIndex < STAR_COUNT ? m_pStars[nIndex] : nullptr;
    }

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    void OnTouch(engine::TouchEventType eType);

    static engine::Layout* m_pPanelTemplate;

    engine::Layout* m_pRoot = nullptr;
    engine::ImageView* m_pHead = nullptr;
    engine::ImageView* m_pCircle = nullptr;
    engine::ImageView* m_pColour = nullptr;
    engine::ImageView* m_pStars[STAR_COUNT] = {};
    engine::Ref* m_pClickReceiver = nullptr;
    ClickHandler m_pClickHandler = nullptr;
};
