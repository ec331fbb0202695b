#pragma once

#include "tables/SerialTable.h"

// Sceneprice.tab: the moving decorations of each scene.
class CTableArticleData : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
