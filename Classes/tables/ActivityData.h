#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One timed activity of activityinfor.tab: the stages it opens, on which weekdays, at which
// hours and for how long.
class CActivityData : public CTableBaseInfo
{
public:
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void AddFubenId(int nId) { m_setFubenId.insert(nId); }
    const std::set<int>& GetFubenIds() const { return m_setFubenId; }
    // 1 Monday ... 7 Sunday.
    void AddWeekday(int nDay) { m_setWeekday.insert(nDay); }
    const std::set<int>& GetWeekdays() const { return m_setWeekday; }
    // 0 to 23.
    void AddHour(int nHour) { m_setHour.insert(nHour); }
    const std::set<int>& GetHours() const { return m_setHour; }
    void SetDesc(std::string_view str) { m_strDesc.assign(str.data(), str.size()); }
    const std::string& GetDesc() const { return m_strDesc; }
    // Minutes the activity stays open after each opening hour.
    void SetLasting(float f) { m_fLasting = f; }
    float GetLasting() const { return m_fLasting; }
    void SetNum(int n) { m_nNum = n; }
    int GetNum() const { return m_nNum; }
    void SetImage(std::string_view str) { m_strImage.assign(str.data(), str.size()); }
    const std::string& GetImage() const { return m_strImage; }
    // The first picture given for a stage stays.
    void AddFubenImage(int nStageId, const std::string& strImage)
    {
        m_mapFubenImage.emplace(nStageId, strImage);
    }
    // The picture of a stage, "" when none.
    std::string GetFubenImage(int nStageId) const;
    const std::map<int, std::string>& GetFubenImages() const { return m_mapFubenImage; }

private:
    std::string m_strName;
    std::set<int> m_setFubenId;
    std::set<int> m_setWeekday;
    std::set<int> m_setHour;
    std::string m_strDesc;
    float m_fLasting = 0.0f;
    int m_nNum = 0;
    std::string m_strImage;
    std::map<int, std::string> m_mapFubenImage;
};
