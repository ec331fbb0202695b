#pragma once

#include <string>
#include <string_view>

#include "engine/Vec2.h"
#include "tables/TableBaseInfo.h"

// One effect bind position of BindPos.tab: a point relative to the screen (type 0) or to a
// card (type 1), one for each side of the fight.
class CBindPos : public CTableBaseInfo
{
public:
    enum EBindType
    {
        BIND_TYPE_SCREEN = 0,
        BIND_TYPE_CARD = 1,
    };

    void SetInfo(std::string_view str) { m_strInfo.assign(str.data(), str.size()); }
    const std::string& GetInfo() const { return m_strInfo; }
    void SetType(int n) { m_nType = n; }
    int GetType() const { return m_nType; }
    void SetUpToDown(const engine::Vec2& pt) { m_ptUpToDown = pt; }
    const engine::Vec2& GetUpToDown() const { return m_ptUpToDown; }
    void SetDownToUp(const engine::Vec2& pt) { m_ptDownToUp = pt; }
    const engine::Vec2& GetDownToUp() const { return m_ptDownToUp; }

private:
    std::string m_strInfo;
    int m_nType = 0;
    engine::Vec2 m_ptUpToDown;
    engine::Vec2 m_ptDownToUp;
};
