#pragma once

#include <string>

#include "core/BaseSingleTon.h"
#include "core/SingleMgr.h"

// The account record: the first root object the boot scene creates.
class CAccount : public CBaseSingleTon<CAccount>, public CSingleMgr
{
public:
    CAccount() = default;

    // The account id text; empty until a login sets it.
    const std::string& GetAccountId() const { return m_strAccountId; }

private:
    std::string m_strAccountId;
};
