#pragma once

// Drop animations of a fight.
class CDropEffMgr
{
public:
    CDropEffMgr() = default;

    // No drop animation plays before the drops are staged: every drop has ended.
    bool IsEffectEnd() const { return true; }
    void PlayDropBoxEffect(int nPos, float fDelay) { (void)nPos; (void)fDelay; }
    void ForceExit() {}
};
