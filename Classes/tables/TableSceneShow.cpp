/*
 * Turns one wide row into a scene record: speed, focus and quake first, then a list of picture
 * layers. Layers are added in a fixed order: backgrounds, grounds, floors, ceilings, walls,
 * article tier. An empty picture cell leaves its layer out and, except for walls, also ends its
 * group. Grounds, floors, ceilings and walls share one naming scheme and one reader, while
 * backgrounds and the tier are read on their own.
 */
#include "tables/TableSceneShow.h"

#include <string>

#include "tables/SceneShow.h"

CTableBaseInfo* CTableSceneShow::ReadRow()
{
    CSceneShow* pInfo = new CSceneShow();
    pInfo->SetId(GetInt("id"));
    SSceneData scene;
    scene.fSpeed = GetFloat("speed");
    // Speeds of 0 and -2 both end as 1.
    if (scene.fSpeed <= 0.0f)
        scene.fSpeed = 1.0f;
    scene.fFocus = GetFloat("focus");
    scene.bQuake = GetInt("quake") != 0;
    pInfo->SetSceneDataInfo(scene);

    for (int i = 1; i <= 3; ++i)
    {
        std::string strBg = "bg" + std::to_string(i);
        StructRollSpriteInfo layer;
        layer.strPicture = GetString(strBg);
        // The first gap ends the list: with "bg2" empty, a filled "bg3" is not read.
        if (layer.strPicture.empty())
            break;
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
        // A 0 counts as not given, so points 2 and 3 fall back to point 1, each axis by itself: x1
        // = 40 and x2 = 0 give 40. Points 4 and 5 keep their 0.
        if (layer.fX2 == 0.0f)
            layer.fX2 = layer.fX;
        if (layer.fY2 == 0.0f)
            layer.fY2 = layer.fY;
        if (layer.fX3 == 0.0f)
            layer.fX3 = layer.fX;
        if (layer.fY3 == 0.0f)
            layer.fY3 = layer.fY;
        // These column names carry no background number, so all backgrounds of a row get the same
        // five scales.
        for (int s = 1; s <= 5; ++s)
            layer.fScale[s - 1] = GetFloat("scale" + std::to_string(s));
        layer.fAreaX = GetFloat(strBg + "areax");
        layer.fAreaY = GetFloat(strBg + "areay");
        layer.nType = i == 1 ? StructRollSpriteInfo::TYPE_FIRST_BACKGROUND : StructRollSpriteInfo::TYPE_OTHER;
        pInfo->SetRollSpriteInfo(layer);
    }

    // A layer placed by the cells "<name>", "<name>layer", "<name>x" and "<name>y"; false
    // when it has no picture.
    auto readPlaced = [this](const std::string& strName, int nType, StructRollSpriteInfo& layer)
    {
        // The picture is written before the test, so a refused layer is partly filled; callers
        // start each try with a new one.
        layer.strPicture = GetString(strName);
        if (layer.strPicture.empty())
            return false;
        layer.nLayer = GetInt(strName + "layer");
        layer.fX = GetFloat(strName + "x");
        layer.fY = GetFloat(strName + "y");
        layer.nType = nType;
        return true;
    };

    for (int i = 1; i <= 2; ++i)
    {
        StructRollSpriteInfo layer;
        // Ends the grounds only; the floors below are still tried.
        if (!readPlaced("ground" + std::to_string(i), StructRollSpriteInfo::TYPE_OTHER, layer))
            break;
        pInfo->SetRollSpriteInfo(layer);
    }

    for (int i = 1; i <= 2; ++i)
    {
        // Floors continue the ground numbering with "ground3" and "ground4", while their counts
        // come from "num1" and "num2".
        std::string strFloor = "ground" + std::to_string(i + 2);
        StructRollSpriteInfo layer;
        if (!readPlaced(strFloor, StructRollSpriteInfo::TYPE_FLOOR, layer))
            break;
        layer.strPicture2 = GetString(strFloor + "add");
        layer.nCount = GetInt("num" + std::to_string(i));
        pInfo->SetRollSpriteInfo(layer);
    }

    for (int i = 1; i <= 2; ++i)
    {
        StructRollSpriteInfo layer;
        if (!readPlaced("ceiling" + std::to_string(i), StructRollSpriteInfo::TYPE_CEILING, layer))
            break;
        pInfo->SetRollSpriteInfo(layer);
    }

    for (const char* szWall : {"wall1", "wall2"})
    {
        StructRollSpriteInfo layer;
        // There is no break here, so "wall2" is read even when "wall1" is missing.
        if (readPlaced(szWall, StructRollSpriteInfo::TYPE_WALL, layer))
            pInfo->SetRollSpriteInfo(layer);
    }

    // The tier has no position cells, so it bypasses readPlaced and keeps the struct's default
    // coordinates.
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
