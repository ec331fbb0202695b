#pragma once

// Equipment icons, names and sources.
class CEquipHelper
{
public:
    CEquipHelper() = default;
};
