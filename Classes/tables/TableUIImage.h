#pragma once

#include <functional>

#include "tables/SerialTable.h"

class CUIData;

// UIImage.tab: the UI sprite sheets. Each row is handed to the row hook as it is read, through
// which the sprite-sheet index parses the sheet.
class CTableUIImage : public CSerialTable
{
public:
    // Called with each row as it is read; the screen framework sets it at start. Empty: nothing.
    static void SetRowHook(std::function<void(CUIData*)> fnHook);

    CTableBaseInfo* ReadRow() override;

private:
    static std::function<void(CUIData*)>& RowHook();
};
