#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// The pictures that belong to one element or grade (attrtype.tab).
class CPropertyPicture : public CTableBaseInfo
{
public:
    void SetAnswerBead(const std::string& str) { m_strAnswerBead = str; }
    const std::string& GetAnswerBead() const { return m_strAnswerBead; }
    void SetPropertyBead(const std::string& str) { m_strPropertyBead = str; }
    const std::string& GetPropertyBead() const { return m_strPropertyBead; }
    void SetPropertyHeadPic(const std::string& str) { m_strPropertyHeadPic = str; }
    const std::string& GetPropertyHeadPic() const { return m_strPropertyHeadPic; }
    void SetPlayerProBloodBg(const std::string& str) { m_strPlayerProBloodBg = str; }
    const std::string& GetPlayerProBloodBg() const { return m_strPlayerProBloodBg; }
    void SetMobProBlood(const std::string& str) { m_strMobProBlood = str; }
    const std::string& GetMobProBlood() const { return m_strMobProBlood; }
    void SetMainUIButtom(const std::string& str) { m_strMainUIButtom = str; }
    const std::string& GetMainUIButtom() const { return m_strMainUIButtom; }
    void SetCardFrame(const std::string& str) { m_strCardFrame = str; }
    const std::string& GetCardFrame() const { return m_strCardFrame; }
    void SetCardRim(const std::string& str) { m_strCardRim = str; }
    const std::string& GetCardRim() const { return m_strCardRim; }
    void SetCardGem(const std::string& str) { m_strCardGem = str; }
    const std::string& GetCardGem() const { return m_strCardGem; }
    void SetFightBg(const std::string& str) { m_strFightBg = str; }
    const std::string& GetFightBg() const { return m_strFightBg; }
    void SetPictureBox(const std::string& str) { m_strPictureBox = str; }
    const std::string& GetPictureBox() const { return m_strPictureBox; }
    void SetItemMatrailPic(const std::string& str) { m_strItemMatrailPic = str; }
    const std::string& GetItemMatrailPic() const { return m_strItemMatrailPic; }
    void SetItemPieceBox(const std::string& str) { m_strItemPieceBox = str; }
    const std::string& GetItemPieceBox() const { return m_strItemPieceBox; }
    void SetEquipAdd(const std::string& str) { m_strEquipAdd = str; }
    const std::string& GetEquipAdd() const { return m_strEquipAdd; }
    void SetEquipState(const std::string& str) { m_strEquipState = str; }
    const std::string& GetEquipState() const { return m_strEquipState; }
    void SetEquipSide(const std::string& str) { m_strEquipSide = str; }
    const std::string& GetEquipSide() const { return m_strEquipSide; }
    void SetCardGem1(const std::string& str) { m_strCardGem1 = str; }
    const std::string& GetCardGem1() const { return m_strCardGem1; }
    void SetSide(const std::string& str) { m_strSide = str; }
    const std::string& GetSide() const { return m_strSide; }
    void SetReelPieceBox(const std::string& str) { m_strReelPieceBox = str; }
    const std::string& GetReelPieceBox() const { return m_strReelPieceBox; }
    void SetRoundBg(const std::string& str) { m_strRoundBg = str; }
    const std::string& GetRoundBg() const { return m_strRoundBg; }

private:
    std::string m_strAnswerBead;
    std::string m_strPropertyBead;
    std::string m_strPropertyHeadPic;
    std::string m_strPlayerProBloodBg;
    std::string m_strMobProBlood;
    std::string m_strMainUIButtom;
    std::string m_strCardFrame;
    std::string m_strCardRim;
    std::string m_strCardGem;
    std::string m_strFightBg;
    std::string m_strPictureBox;
    std::string m_strItemMatrailPic;
    std::string m_strItemPieceBox;
    std::string m_strEquipAdd;
    std::string m_strEquipState;
    std::string m_strEquipSide;
    std::string m_strCardGem1;
    std::string m_strSide;
    std::string m_strReelPieceBox;
    std::string m_strRoundBg;
};
