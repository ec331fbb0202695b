#pragma once

#include "tables/TableConfig.h"

// ChannelConfig.tab at the root of the resource folder: the same rows as the other
// configuration tables, kept apart as table 78.
class CChannelConfig : public CTableConfig
{
};
