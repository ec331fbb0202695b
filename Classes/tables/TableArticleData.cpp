/*
 * Reads one scene's decorations from a single wide row, in which each article has its own numbered
 * set of columns. Every row gives a record, even one without any article, since the id is not
 * checked.
 */
#include "tables/TableArticleData.h"

#include <string>

#include "tables/ArticleData.h"

CTableBaseInfo* CTableArticleData::ReadRow()
{
    CArticleData* pInfo = new CArticleData();
    pInfo->SetId(GetInt("id"));
    pInfo->SetFadeOut(GetFloat("time1"));
    pInfo->SetPrestrain(GetFloat("time2"));
    // The articles end at the first empty picture; the row keeps those read before it.
    for (int n = 1; n <= 20; ++n)
    {
        // The number is the suffix of all the article's columns: 3 reads "price3", "layer3" and so
        // on.
        std::string strN = std::to_string(n);
        StructArticleInfo article;
        article.strPicture = GetString("price" + strN);
        // With price1, price2 and price4 filled but price3 empty, only two articles are kept.
        if (article.strPicture.empty())
            break;
        article.nLayer = GetInt("layer" + strN);
        article.fCreateSize = GetFloat("createsize" + strN);
        article.fDieSize = GetFloat("diesize" + strN);
        article.fSpeed = GetFloat("speed" + strN);
        article.fAddSpeed = GetFloat("addspeed" + strN);
        article.fCreateTime = GetFloat("createtime" + strN);
        article.fLoop = GetFloat("loop" + strN);
        article.fX = GetFloat("x" + strN);
        article.fY = GetFloat("y" + strN);
        pInfo->SetArticleInfo(article);
    }
    return pInfo;
}
