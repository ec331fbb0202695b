#pragma once

#include <string>

// Bridge to the app's platform class (device identifiers, package name, web views, login
// window). Where the platform has no such class, text results are empty and calls do
// nothing.
class CPlatform
{
public:
    virtual ~CPlatform() = default;

    static CPlatform* GetInstance();

    std::string GetPackageName();
    // The login-notice web view over the given area, in screen points.
    void CreateWeb(float fLeft, float fTop, float fRight, float fBottom, const std::string& strUrl);
    void LoginGame();

    // The publisher-SDK login strategy.
    int GetLoginStrategy() const { return 2; }

private:
    CPlatform() = default;
};
