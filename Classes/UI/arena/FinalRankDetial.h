#pragma once

namespace engine
{
class Text;
class Widget;
}

class CCardUI;

// One of the five card cells of a top-rank detail row: the card's level and its head.
struct FinalRankDetial
{
    engine::Text* pLevel = nullptr;
    engine::Widget* pHeadAnchor = nullptr;
    CCardUI* pHead = nullptr;
};
