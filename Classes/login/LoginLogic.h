#pragma once

// The login facade over the login strategy that the platform reports.
class CLoginLogic
{
public:
    CLoginLogic() = default;

    // Selects the login strategy; true.
    bool Init();

    int GetLoginStrategy() const { return m_nLoginStrategy; }

private:
    int m_nLoginStrategy = 0;
};
