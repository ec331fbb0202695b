/*
 * Hands out one shared platform object; GetPackageName traces its progress to standard output,
 * while CreateWeb and LoginGame do nothing.
 */
#include "Platform.h"

#include <cstdio>

CPlatform* CPlatform::GetInstance()
{
    // Built on the first call; the language makes this initialisation safe between threads.
    static CPlatform s_Platform;
    return &s_Platform;
}

std::string CPlatform::GetPackageName()
{
    std::string strPackageName;
    std::printf("CPlatform::GetPackageName:Begin\n");
    std::printf("CPlatform::GetPackageName:strPackageName = %s\n", strPackageName.c_str());
    std::printf("CPlatform::GetPackageName:End\n");
    return strPackageName;
}

void CPlatform::CreateWeb(float fLeft, float fTop, float fRight, float fBottom, const std::string& strUrl)
{
    (void)fLeft;
    (void)fTop;
    (void)fRight;
    (void)fBottom;
    (void)strUrl;
}

void CPlatform::LoginGame()
{
}
