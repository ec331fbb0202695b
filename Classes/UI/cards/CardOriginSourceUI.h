#pragma once

#include <set>

#include "UI/cards/FubenSourceRow.h"

#include "UI/framework/UIBase.h"

class CCardUI;
class CEquipHeadBig;

namespace engine
{
class Button;
class Layout;
class RichText;
class Text;
}

// Where an item or equipment comes from (screen type 56): the item's free text, or up to
// three dungeon stages that drop it, each with its state; touching an open stage jumps into
// the stage list with that stage selected. Its opener writes the id into m_nItemID, shows
// it directly and calls OnShowPanel.
class CCardOriginSourceUI : public CUIBase
{
public:
    static const int ROWS = 3;
    static const int TAG_CLOSE = 29;
    static const int TAG_ICON = 9;
    static const int TAG_NAME = 10;
    static const int TAG_COUNT = 11;
    static const int TAG_HEADERS[3];
    static const int TAG_TEXT = 91;
    static const int TAG_UNUSED = 8;
    static const int TAG_ROWS[ROWS];
    static const int TAG_ROW_ICON[ROWS];
    static const int TAG_ROW_MAP[ROWS];
    static const int TAG_ROW_STAGE[ROWS];
    static const int TAG_ROW_ENTRIES[ROWS];
    static const int TAG_ROW_DIFFICULTY[ROWS];
    static const int TEXT_OWNED = 5;

    CCardOriginSourceUI() = default;
    ~CCardOriginSourceUI() override;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    // Equipment ids (1000 and above) list their stages; items their free text or stages.
    void OnShowPanel() override;

    void FixationPackaging();
    void SourcePackaging();
    // Fills the row with the stage; false, placing nothing, without the stage or its map
    // record or for a row of 3 or more.
    bool SetWayData(int nRow, int nStage);
    void ResetUIData();
    void ClearOriginText();

    engine::RichText* GetOriginText() const { return m_pRichText; }
    CCardUI* GetIcon() const { return m_pIcon; }
    CEquipHeadBig* GetEquip() const { return m_pEquip; }

    // Ids of 1000 and above are equipment, lower ones items; 0 after closing.
    int m_nItemID = 0;

private:
    void HidTranscript();
    // Name, owned count and stage set of the item or equipment; false without its record.
    bool SetItemSource(std::set<int>& setStages);
    bool SetEquipSource(std::set<int>& setStages);
    void ShowNameAndCount(const std::string& strName, int nNameQuality, int nCount);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void SelectWay(engine::Ref* pSender, engine::TouchEventType eType);

    CCardUI* m_pIcon = nullptr;
    CEquipHeadBig* m_pEquip = nullptr;
    CFubenSourceRow m_rows[ROWS];
    engine::RichText* m_pRichText = nullptr;

    engine::Button* m_pClose = nullptr;
    engine::Widget* m_pIconHolder = nullptr;
    engine::Text* m_pName = nullptr;
    engine::Text* m_pCount = nullptr;
    engine::Widget* m_pHeaders[3] = {};
    engine::Widget* m_pTextHolder = nullptr;
    engine::Widget* m_pUnused = nullptr;
};
