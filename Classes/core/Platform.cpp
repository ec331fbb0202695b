/*
 * Passes the game's requests to the app platform object through one gate, FindMethod, which gives
 * back that object only when it has the named method with the exact signature. Callers take null
 * as "not available": getters then return an empty or zero result, and void calls do nothing.
 * GetLoginStrategy is the exception, asking the platform object without a lookup. Nothing is
 * cached, so each call looks up its method and fetches its value afresh.
 */
#include "core/Platform.h"

#include <cstdio>

#include "engine/Console.h"
#include "engine/IAppPlatform.h"

namespace
{

// JNI method descriptors: the parameter types stand in the parentheses and the return type
// follows. Both are part of the lookup, so a changed Java return type makes the method count as
// missing.
const char* const SIG_STRING = "()Ljava/lang/String;";
const char* const SIG_INT = "()I";
const char* const SIG_VOID = "()V";

engine::IAppPlatform* FindMethod(const char* szName, const char* szSignature)
{
    engine::IAppPlatform* pPlatform = engine::IAppPlatform::getInstance();
    // The null test must come first, since hasMethod is called on the object itself.
    return pPlatform != nullptr && pPlatform->hasMethod(szName, szSignature) ? pPlatform : nullptr;
}

std::string Text(const char* szText)
{
    // Building a std::string from a null pointer is undefined, so null becomes empty text before
    // it reaches the platform.
    return szText != nullptr ? std::string(szText) : std::string();
}

} // namespace

CPlatform* CPlatform::GetInstance()
{
    static CPlatform s_Platform;
    return &s_Platform;
}

std::string CPlatform::GetUniqueIdentifier()
{
    engine::IAppPlatform* pPlatform = FindMethod("GetUniqueIdentifier", SIG_STRING);
    return pPlatform != nullptr ? pPlatform->GetUniqueIdentifier() : std::string();
}

std::string CPlatform::GetUUID()
{
    engine::IAppPlatform* pPlatform = FindMethod("GetUUID", SIG_STRING);
    return pPlatform != nullptr ? pPlatform->GetUUID() : std::string();
}

std::string CPlatform::GetIpAddress()
{
    engine::IAppPlatform* pPlatform = FindMethod("GetIpAddress", SIG_STRING);
    return pPlatform != nullptr ? pPlatform->GetIpAddress() : std::string();
}

std::string CPlatform::GetPackageName()
{
    // Stays empty when the lookup fails, so the lines below can log and return it either way.
    std::string strPackageName;
    engine::consolePrintf("CPlatform::GetPackageName:Begin\n");
    if (engine::IAppPlatform* pPlatform = FindMethod("GetPackageName", SIG_STRING))
    {
        engine::consolePrintf("CPlatform::GetPackageName:Have\n");
        strPackageName = pPlatform->GetPackageName();
    }
    engine::consolePrintf("CPlatform::GetPackageName:strPackageName = %s\n", strPackageName.c_str());
    engine::consolePrintf("CPlatform::GetPackageName:End\n");
    return strPackageName;
}

int CPlatform::GetMemSize()
{
    int nMem = 0;
    engine::consolePrintf("GetMemSize\n");
    // The platform's method is called GetMem, unlike this one; the lookup has to use the
    // platform's spelling.
    if (engine::IAppPlatform* pPlatform = FindMethod("GetMem", SIG_INT))
    {
        engine::consolePrintf("GetMemSize call\n");
        nMem = pPlatform->GetMem();
    }
    else
    {
        engine::consolePrintf("Can not fint GetMem Func\n");
    }
    engine::consolePrintf("GetMemSize ret:%d\n", nMem);
    return nMem;
}

bool CPlatform::IsNetActive()
{
    engine::consolePrintf("IsNetActive\n");
    engine::IAppPlatform* pPlatform = FindMethod("IsNetActive", SIG_INT);
    if (pPlatform == nullptr)
    {
        engine::consolePrintf("Can not fint IsNetActive Func\n");
        return false;
    }
    engine::consolePrintf("IsNetActive call\n");
    int nActive = pPlatform->IsNetActive();
    engine::consolePrintf("IsNetActive call = %d\n", nActive);
    // The platform answers with an int, and any value but 0 counts as active, so -1 would be true
    // as well.
    return nActive != 0;
}

void CPlatform::JumpBrower(const char* szUrl)
{
    if (engine::IAppPlatform* pPlatform = FindMethod("JumpBrower", "(Ljava/lang/String;)V"))
        pPlatform->JumpBrower(Text(szUrl));
}

void CPlatform::SendQuestion(long long nPlayerId, int nId1, int nId2, int nId3, int nId4, int nId5,
                             const char* szText, const char* szExtra)
{
    engine::IAppPlatform* pPlatform =
        FindMethod("SendQuestion", "(JIIIIILjava/lang/String;Ljava/lang/String;)I");
    if (pPlatform != nullptr)
        pPlatform->SendQuestion(nPlayerId, nId1, nId2, nId3, nId4, nId5, Text(szText), Text(szExtra));
}

void CPlatform::LoginGame()
{
    if (engine::IAppPlatform* pPlatform = FindMethod("LoginGame", SIG_VOID))
        pPlatform->LoginGame();
}

void CPlatform::Pay(const std::string& strFirst, const std::string& strSecond, const std::string& strThird)
{
    engine::IAppPlatform* pPlatform =
        FindMethod("pay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (pPlatform != nullptr)
        pPlatform->pay(strFirst, strSecond, strThird);
}

void CPlatform::MinWindow()
{
    if (engine::IAppPlatform* pPlatform = FindMethod("minWindow", SIG_VOID))
        pPlatform->minWindow();
}

void CPlatform::CreateWeb(float fLeft, float fTop, float fRight, float fBottom, const std::string& strUrl)
{
    // The four F are left, top, right and bottom, in the order they are passed on.
    if (engine::IAppPlatform* pPlatform = FindMethod("CreateWeb", "(FFFFLjava/lang/String;)V"))
        pPlatform->CreateWeb(fLeft, fTop, fRight, fBottom, strUrl);
}

void CPlatform::CloseWeb()
{
    if (engine::IAppPlatform* pPlatform = FindMethod("CloseWeb", SIG_VOID))
        pPlatform->CloseWeb();
}

int CPlatform::GetLoginStrategy() const
{
    engine::IAppPlatform* pPlatform = engine::IAppPlatform::getInstance();
    // Without a platform object the build's own strategy is returned rather than 0, so callers
    // still get a usable choice.
    return pPlatform != nullptr ? pPlatform->loginStrategy() : engine::IAppPlatform::kBuildLoginStrategy;
}

void CPlatform::OpenWeb(const std::string& strUrl)
{
    (void)strUrl;
    if (engine::IAppPlatform* pPlatform = FindMethod("OpenWeb", SIG_VOID))
        pPlatform->OpenWeb();
}
