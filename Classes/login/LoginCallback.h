#pragma once

// The SDK's login answer, installed by the start screen (sdk::GameSdk::setLoginCallback).
// Any thread: it installs LogoutCallback and posts one work item with the three texts. On
// the main thread the item stores them in the SDK strategy, when that is the current one;
// three empty texts (a failed login) install LoginCallback again and call the SDK's login.
extern "C" void LoginCallback(const char* szChannel, const char* szPlatformId, const char* szSession);

// The SDK logged the player out. Any thread: it asks the screen manager to return to the
// login on its next frame.
extern "C" void LogoutCallback();
