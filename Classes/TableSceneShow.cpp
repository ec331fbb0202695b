/*
 * Turns one table row into a heap-allocated CSceneShow and returns it to the caller. The
 * scene-wide values go in first, then the picture layers one by one: backgrounds, grounds, floors,
 * ceilings, walls and the article tier. Column names are built from a prefix and a number, and an
 * empty picture column means that the layer does not exist.
 */
#include "TableSceneShow.h"

#include <string>

#include "SceneShow.h"

CTableBaseInfo* CTableSceneShow::ReadRow()
{
    CSceneShow* pInfo = new CSceneShow();
    pInfo->SetId(GetInt("id"));
    SSceneData scene;
    scene.fSpeed = GetFloat("speed");
    // A speed of 0 or below becomes 1, while a small positive one such as 0.5 is kept.
    if (scene.fSpeed <= 0.0f)
        scene.fSpeed = 1.0f;
    scene.fFocus = GetFloat("focus");
    scene.bQuake = GetInt("quake") != 0;
    pInfo->SetSceneDataInfo(scene);

    // Backgrounds must be filled without gaps: the loop ends at the first empty picture, so bg1
    // and bg3 without bg2 give one layer.
    for (int i = 1; i <= 3; ++i)
    {
        std::string strBg = "bg" + std::to_string(i);
        StructRollSpriteInfo layer;
        layer.strPicture = GetString(strBg);
        if (layer.strPicture.empty())
            break;
        // This column takes the bare number, "layer2" for bg2, unlike the positions, which are
        // named "bg2x1" and so on.
        layer.nLayer = GetInt("layer" + std::to_string(i));
        layer.fX = GetFloat(strBg + "x1");
        layer.fY = GetFloat(strBg + "y1");
        layer.fX2 = GetFloat(strBg + "x2");
        layer.fY2 = GetFloat(strBg + "y2");
        layer.fX3 = GetFloat(strBg + "x3");
        layer.fY3 = GetFloat(strBg + "y3");
        layer.fX4 = GetFloat(strBg + "x4");
        layer.fY4 = GetFloat(strBg + "y4");
        layer.fX5 = GetFloat(strBg + "x5");
        layer.fY5 = GetFloat(strBg + "y5");
        // A 0 in the second or third point counts as not set and takes the first point's
        // coordinate, each axis on its own: x1 = 100 with x2 = 0 gives fX2 = 100. Points four and
        // five stay as read.
        if (layer.fX2 == 0.0f)
            layer.fX2 = layer.fX;
        if (layer.fY2 == 0.0f)
            layer.fY2 = layer.fY;
        if (layer.fX3 == 0.0f)
            layer.fX3 = layer.fX;
        if (layer.fY3 == 0.0f)
            layer.fY3 = layer.fY;
        // The scale columns carry no background number, so all backgrounds of a row share the same
        // five values.
        for (int s = 1; s <= 5; ++s)
            layer.fScale[s - 1] = GetFloat("scale" + std::to_string(s));
        layer.fAreaX = GetFloat(strBg + "areax");
        layer.fAreaY = GetFloat(strBg + "areay");
        layer.nType = i == 1 ? StructRollSpriteInfo::TYPE_FIRST_BACKGROUND : StructRollSpriteInfo::TYPE_OTHER;
        pInfo->SetRollSpriteInfo(layer);
    }

    for (int i = 1; i <= 2; ++i)
    {
        std::string strGround = "ground" + std::to_string(i);
        StructRollSpriteInfo layer;
        layer.strPicture = GetString(strGround);
        if (layer.strPicture.empty())
            break;
        layer.nLayer = GetInt(strGround + "layer");
        layer.fX = GetFloat(strGround + "x");
        layer.fY = GetFloat(strGround + "y");
        layer.nType = StructRollSpriteInfo::TYPE_OTHER;
        pInfo->SetRollSpriteInfo(layer);
    }

    for (int i = 1; i <= 2; ++i)
    {
        // Floors continue the ground numbering but count their own "num" columns from 1: i = 1
        // reads ground3 with num1, i = 2 reads ground4 with num2.
        std::string strFloor = "ground" + std::to_string(i + 2);
        StructRollSpriteInfo layer;
        layer.strPicture = GetString(strFloor);
        if (layer.strPicture.empty())
            break;
        layer.strPicture2 = GetString(strFloor + "add");
        layer.nCount = GetInt("num" + std::to_string(i));
        layer.nLayer = GetInt(strFloor + "layer");
        layer.fX = GetFloat(strFloor + "x");
        layer.fY = GetFloat(strFloor + "y");
        layer.nType = StructRollSpriteInfo::TYPE_FLOOR;
        pInfo->SetRollSpriteInfo(layer);
    }

    for (int i = 1; i <= 2; ++i)
    {
        std::string strCeiling = "ceiling" + std::to_string(i);
        StructRollSpriteInfo layer;
        layer.strPicture = GetString(strCeiling);
        if (layer.strPicture.empty())
            break;
        layer.nLayer = GetInt(strCeiling + "layer");
        layer.fX = GetFloat(strCeiling + "x");
        layer.fY = GetFloat(strCeiling + "y");
        layer.nType = StructRollSpriteInfo::TYPE_CEILING;
        pInfo->SetRollSpriteInfo(layer);
    }

    // The walls are independent of each other: an empty wall1 is skipped and wall2 is still read.
    for (const char* szWall : {"wall1", "wall2"})
    {
        std::string strWall = szWall;
        StructRollSpriteInfo layer;
        layer.strPicture = GetString(strWall);
        if (layer.strPicture.empty())
            continue;
        layer.nLayer = GetInt(strWall + "layer");
        layer.fX = GetFloat(strWall + "x");
        layer.fY = GetFloat(strWall + "y");
        layer.nType = StructRollSpriteInfo::TYPE_WALL;
        pInfo->SetRollSpriteInfo(layer);
    }

    // At most one tier per row, and no position is read for it.
    StructRollSpriteInfo tier;
    tier.strPicture = GetString("pirce");
    if (!tier.strPicture.empty())
    {
        tier.nLayer = GetInt("pircelayer");
        tier.bUpLayer = GetBool("uplayer");
        tier.nType = StructRollSpriteInfo::TYPE_ARTICLE_TIER;
        pInfo->SetRollSpriteInfo(tier);
    }
    return pInfo;
}
