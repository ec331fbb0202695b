#pragma once

// Card armatures attached to widgets.
class CCardArmatureMgr
{
public:
    CCardArmatureMgr() = default;
};
