#pragma once

// Draws items and equipment into widgets and filters and sorts the item bag.
class CItemHelper
{
public:
    CItemHelper() = default;
};
