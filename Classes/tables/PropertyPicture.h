/*
 * Holds one record's picture texts as separate strings, each with a setter that copies and a
 * getter that lends a reference. Nothing here loads a picture or checks that a text names one. The
 * texts don't depend on each other, so the setters may be called in any order, and one that is not
 * called leaves its text empty.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// The pictures that belong to one element or grade (attrtype.tab).
class CPropertyPicture : public CTableBaseInfo
{
public:
    // As in the other setters, the view need not end in a NUL, because its length is passed along.
    // The characters are copied, so a view into a table's bytes may expire after the call. A null
    // char pointer must not be passed, since a view can't be built from it.
    void SetAnswerBead(std::string_view str) { m_strAnswerBead.assign(str.data(), str.size()); }
    // The reference stays tied to this record: it shows the text of a later set and must not
    // outlive the record. Copy the string to keep a value.
    const std::string& GetAnswerBead() const { return m_strAnswerBead; }
    void SetPropertyBead(std::string_view str) { m_strPropertyBead.assign(str.data(), str.size()); }
    const std::string& GetPropertyBead() const { return m_strPropertyBead; }
    void SetPropertyHeadPic(std::string_view str) { m_strPropertyHeadPic.assign(str.data(), str.size()); }
    const std::string& GetPropertyHeadPic() const { return m_strPropertyHeadPic; }
    void SetPlayerProBloodBg(std::string_view str) { m_strPlayerProBloodBg.assign(str.data(), str.size()); }
    const std::string& GetPlayerProBloodBg() const { return m_strPlayerProBloodBg; }
    void SetMobProBlood(std::string_view str) { m_strMobProBlood.assign(str.data(), str.size()); }
    const std::string& GetMobProBlood() const { return m_strMobProBlood; }
    void SetMainUIButtom(std::string_view str) { m_strMainUIButtom.assign(str.data(), str.size()); }
    const std::string& GetMainUIButtom() const { return m_strMainUIButtom; }
    void SetCardFrame(std::string_view str) { m_strCardFrame.assign(str.data(), str.size()); }
    const std::string& GetCardFrame() const { return m_strCardFrame; }
    void SetCardRim(std::string_view str) { m_strCardRim.assign(str.data(), str.size()); }
    const std::string& GetCardRim() const { return m_strCardRim; }
    // An empty view clears the text; the earlier picture does not stay as a fallback.
    void SetCardGem(std::string_view str) { m_strCardGem.assign(str.data(), str.size()); }
    const std::string& GetCardGem() const { return m_strCardGem; }
    void SetFightBg(std::string_view str) { m_strFightBg.assign(str.data(), str.size()); }
    const std::string& GetFightBg() const { return m_strFightBg; }
    void SetPictureBox(std::string_view str) { m_strPictureBox.assign(str.data(), str.size()); }
    const std::string& GetPictureBox() const { return m_strPictureBox; }
    void SetItemMatrailPic(std::string_view str) { m_strItemMatrailPic.assign(str.data(), str.size()); }
    const std::string& GetItemMatrailPic() const { return m_strItemMatrailPic; }
    void SetItemPieceBox(std::string_view str) { m_strItemPieceBox.assign(str.data(), str.size()); }
    const std::string& GetItemPieceBox() const { return m_strItemPieceBox; }
    void SetEquipAdd(std::string_view str) { m_strEquipAdd.assign(str.data(), str.size()); }
    const std::string& GetEquipAdd() const { return m_strEquipAdd; }
    // Passing another getter's result copies that text as it is now. After
    // SetEquipState(GetEquipAdd()), a later SetEquipAdd leaves the state text alone.
    void SetEquipState(std::string_view str) { m_strEquipState.assign(str.data(), str.size()); }
    const std::string& GetEquipState() const { return m_strEquipState; }
    void SetEquipSide(std::string_view str) { m_strEquipSide.assign(str.data(), str.size()); }
    const std::string& GetEquipSide() const { return m_strEquipSide; }
    // Separate from the CardGem text: setting one does not change the other, and neither getter
    // falls back to the other.
    void SetCardGem1(std::string_view str) { m_strCardGem1.assign(str.data(), str.size()); }
    const std::string& GetCardGem1() const { return m_strCardGem1; }
    void SetSide(std::string_view str) { m_strSide.assign(str.data(), str.size()); }
    const std::string& GetSide() const { return m_strSide; }
    void SetReelPieceBox(std::string_view str) { m_strReelPieceBox.assign(str.data(), str.size()); }
    const std::string& GetReelPieceBox() const { return m_strReelPieceBox; }
    void SetRoundBg(std::string_view str) { m_strRoundBg.assign(str.data(), str.size()); }
    const std::string& GetRoundBg() const { return m_strRoundBg; }

private:
    // The twenty strings start out empty, so an empty result means either that the setter was not
    // called or that it was given an empty text.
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
    // A new picture needs its own string here as well as a setter and getter pair above, as there
    // is no lookup by name or index.
    std::string m_strRoundBg;
};
