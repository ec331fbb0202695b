#pragma once

#include <string>

#include "UI/framework/UIBase.h"

namespace engine
{
class ImageView;
class Layout;
}

// The small equipment widget of the card list rows: icon, quality frame, plus and arrow
// marks; no count and no touches. A clone of the layout of type 92; the owner calls InitUI(), places GetRootWidget(), and calls ReleaseUI before deleting
// it.
class CEquipHeadSmall : public CUIBase
{
public:
    static const int TAG_ICON = 13;
    static const int TAG_ADD = 50;
    static const int TAG_UNUSED_FIRST = 51;
    static const int TAG_ARROW = 52;
    static const int TAG_UNUSED_SECOND = 53;
    static const int TAG_UNUSED_THIRD = 54;
    static const int TAG_FRAME = 55;
    // Element-picture rows of the plus marks and the arrows.
    static const int ROW_YELLOW = 2;
    static const int ROW_GREEN = 1;
    static const int ROW_RED = 1;
    static const int ROW_ARROW_YELLOW = 2;
    static const int ROW_ARROW_GREEN = 3;

    CEquipHeadSmall() = default;
    ~CEquipHeadSmall() override;

    using CUIBase::InitUI;
    // Clones the template (made on first use) once; false when no root could be made.
    virtual bool InitUI();
    bool ReleaseUI() override;
    bool DoDataExchange() override;

    void SetEquipId(int nId) { m_nEquipId = nId; }
    int GetEquipId() const { return m_nEquipId; }
    void SetIcon(const std::string& strFile, EUIType eType);
    void ShowEquipIcon(bool bShow);
    // The "equipside" picture of an element-picture row; the visibility stays.
    void SetFrame(int nRow, EUIType eType);
    void ShowFrame(bool bShow);
    // Every control but the icon.
    void HideAllWidget();
    // The picture into the plus mark, shown.
    void SetAddSymbol(const std::string& strFrame, EUIType eType);
    void ShowAddYellow(EUIType eType);
    void ShowAddGreen(EUIType eType);
    // The picture into the arrow mark, shown.
    void SetArrowSymbol(const std::string& strFrame, EUIType eType);
    void ShowArrowRed(EUIType eType);
    void ShowArrowYellow(EUIType eType);
    void ShowArrowGreen(EUIType eType);

    engine::ImageView* GetIcon() const { return m_pIcon; }
    engine::ImageView* GetAddMark() const { return m_pAdd; }
    engine::ImageView* GetArrow() const { return m_pArrow; }
    engine::ImageView* GetFrame() const { return m_pFrame; }

    // Tests drop the shared template between runs; the game keeps it.
    static void ReleaseTemplate();

private:
    // The "equipadd" picture of a row into the plus mark, or its "equipstate" picture into
    // the arrow, shown; nothing for a missing row.
    void ShowRowPicture(int nRow, bool bAddMark, EUIType eType);

    static engine::Layout* m_pTemplateSmall;

    int m_nEquipId = 0;
    engine::ImageView* m_pIcon = nullptr;
    engine::ImageView* m_pAdd = nullptr;
    engine::ImageView* m_pUnusedFirst = nullptr;
    engine::ImageView* m_pArrow = nullptr;
    engine::ImageView* m_pUnusedSecond = nullptr;
    engine::ImageView* m_pUnusedThird = nullptr;
    engine::ImageView* m_pFrame = nullptr;
};
