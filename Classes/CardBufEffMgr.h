#pragma once

// Buff icons on the battle cards.
class CCardBufEffMgr
{
public:
    CCardBufEffMgr() = default;

    // The icons come with the buff display; until then there is none to remove or hide.
    void DelBufEff(int nPos) { (void)nPos; }
    void DelAllBufEff() {}
    void SetAllVisible(bool bVisible) { (void)bVisible; }
};
