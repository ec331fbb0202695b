#pragma once

#include <functional>
#include <string>

#include "engine/Size.h"

#include "UI/framework/UIBase.h"

namespace engine
{
class ImageView;
class Layout;
class Text;
}

// The large equipment widget of the card's equipment slots, the item detail, strengthening,
// advance and source screens: icon, quality frame, count, marks and a click callback. A
// clone of the layout of type 93; never registered with the screen manager: the owner
// calls InitUI(), places GetRootWidget(), and calls ReleaseUI before deleting it.
class CEquipHeadBig : public CUIBase
{
public:
    static const int TAG_ICON = 13;
    static const int TAG_ADD_YELLOW = 50;
    static const int TAG_ADD_GREEN = 51;
    static const int TAG_DIS_EQUIP = 55;
    static const int TAG_CAN_EQUIP = 56;
    static const int TAG_NULL_EQUIP = 58;
    static const int TAG_COUNT = 59;
    static const int TAG_FRAME = 60;
    static const int TAG_CAN_COMPOSE = 61;

    using ClickCallback = std::function<void(CEquipHeadBig*)>;

    CEquipHeadBig() = default;
    ~CEquipHeadBig() override;

    using CUIBase::InitUI;
    // Clones the template (made on first use) once and hides everything but the icon;
    // false when no root could be made.
    virtual bool InitUI();
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;

    // Replaces the callback and makes the widget touchable.
    void RegisterClickEvent(ClickCallback callback);
    void OnClickEvent(engine::Ref* pSender, engine::TouchEventType eType);

    void SetEquipId(int nId) { m_nEquipId = nId; }
    int GetEquipId() const { return m_nEquipId; }
    void SetIcon(const std::string& strFile, EUIType eType);
    void ShowEquipIcon(bool bShow);
    void EquipGray(bool bGray);
    // 0 by 0 without an icon.
    engine::Size GetHeadPictureSize() const;
    // Writes the count and shows it.
    void SetCount(int nCount);
    void ShowCount(bool bShow);
    // The "equipside" picture of an element-picture row, shown; a missing row leaves the
    // frame as it was.
    void SetFrame(int nRow, EUIType eType);
    void ShowFrame(bool bShow);
    void ShowCanEquip(bool bShow);
    void ShowDisEquip(bool bShow);
    void ShowNullEquip(bool bShow);
    void ShowCanCompose(bool bShow);
    void ShowAddYellow(bool bShow);
    void ShowAddGreen(bool bShow);
    // The layout has no arrow marks.
    void ShowArrowRed(bool bShow) { (void)bShow; }
    void ShowArrowYellow(bool bShow) { (void)bShow; }
    void ShowArrowGreen(bool bShow) { (void)bShow; }
    // Every mark, the count and the frame; the icon stays.
    void HideAllWidget();

    engine::ImageView* GetIcon() const { return m_pIcon; }
    engine::ImageView* GetFrame() const { return m_pFrame; }
    engine::Text* GetCountLabel() const { return m_pCount; }
    engine::ImageView* GetAddYellow() const { return m_pAddYellow; }
    engine::ImageView* GetAddGreen() const { return m_pAddGreen; }
    engine::ImageView* GetDisEquip() const { return m_pDisEquip; }
    engine::ImageView* GetCanEquip() const { return m_pCanEquip; }
    engine::ImageView* GetNullEquip() const { return m_pNullEquip; }
    engine::ImageView* GetCanCompose() const { return m_pCanCompose; }

    // Tests drop the shared template between runs; the game keeps it.
    // Detaches, releases and forgets a widget its owner made; null is ignored.
    static void Destroy(CEquipHeadBig*& pWidget);

    static void ReleaseTemplate();

private:
    static engine::Layout* m_pTemplateBig;

    int m_nEquipId = 0;
    engine::ImageView* m_pIcon = nullptr;
    engine::ImageView* m_pAddYellow = nullptr;
    engine::ImageView* m_pAddGreen = nullptr;
    engine::ImageView* m_pDisEquip = nullptr;
    engine::ImageView* m_pCanEquip = nullptr;
    engine::ImageView* m_pNullEquip = nullptr;
    engine::Text* m_pCount = nullptr;
    engine::ImageView* m_pFrame = nullptr;
    engine::ImageView* m_pCanCompose = nullptr;
    ClickCallback m_clickCallback;
};
