/*
 * Holds one recharge pack as plain values: each setter stores its argument unchecked and the
 * matching getter returns it. Texts arrive as views and are copied into strings the record owns,
 * so the source buffer may go away after the call. The text getters return references into the
 * record, which hold only while the record lives.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One recharge pack sold for real money (vip.tab).
class CRechargeInfo : public CTableBaseInfo
{
public:
    // Passing pointer and length copies exactly the viewed characters, so the view needs no
    // terminating zero; an empty view clears the field.
    void SetImage(std::string_view str) { m_strImage.assign(str.data(), str.size()); }
    const std::string& GetImage() const { return m_strImage; }
    void SetDesc(std::string_view str) { m_strDesc.assign(str.data(), str.size()); }
    const std::string& GetDesc() const { return m_strDesc; }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    // The pack's product id at the publisher's payment service.
    void SetTavruneId(std::string_view str) { m_strTavruneId.assign(str.data(), str.size()); }
    const std::string& GetTavruneId() const { return m_strTavruneId; }
    void SetPrice(int n) { m_nPrice = n; }
    int GetPrice() const { return m_nPrice; }
    void SetRune(int n) { m_nRune = n; }
    int GetRune() const { return m_nRune; }
    void SetRecommend(bool b) { m_bRecommend = b; }
    bool IsRecommend() const { return m_bRecommend; }
    void SetDayRune(int n) { m_nDayRune = n; }
    int GetDayRune() const { return m_nDayRune; }
    void SetDayCount(int n) { m_nDayCount = n; }
    int GetDayCount() const { return m_nDayCount; }
    void SetBuyCount(int n) { m_nBuyCount = n; }
    int GetBuyCount() const { return m_nBuyCount; }
    void SetVipExp(int n) { m_nVipExp = n; }
    int GetVipExp() const { return m_nVipExp; }
    void SetVisible(bool b) { m_bVisible = b; }
    bool IsVisible() const { return m_bVisible; }
    void SetDiamondShow(std::string_view str) { m_strDiamondShow.assign(str.data(), str.size()); }
    const std::string& GetDiamondShow() const { return m_strDiamondShow; }
    // The pack's product id in the app store.
    void SetProductId(std::string_view str) { m_strProductId.assign(str.data(), str.size()); }
    const std::string& GetProductId() const { return m_strProductId; }

private:
    std::string m_strImage;
    std::string m_strDesc;
    std::string m_strName;
    std::string m_strTavruneId;
    int m_nPrice = 0;
    int m_nRune = 0;
    // Both flags start false and the numbers 0, so a pack reads as neither recommended nor visible
    // until its setters have run.
    bool m_bRecommend = false;
    int m_nDayRune = 0;
    int m_nDayCount = 0;
    int m_nBuyCount = 0;
    int m_nVipExp = 0;
    bool m_bVisible = false;
    std::string m_strDiamondShow;
    std::string m_strProductId;
};
