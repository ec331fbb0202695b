#pragma once

// Refresh schedule of the shops and money checks before a purchase.
class CShopHelper
{
public:
    CShopHelper() = default;
};
