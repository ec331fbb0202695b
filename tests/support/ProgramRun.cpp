/*
 * Finds a program beside the running test binary and runs it to its end, with both output streams
 * sent to files in a temporary folder. Files, unlike pipes, need no reader while the program runs,
 * so a long output cannot block it.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "support/TempDir.h"

extern char** environ;

namespace testsupport
{

std::string BuiltProgram(const std::string& strName)
{
    char szSelf[PATH_MAX];
    // readlink writes no terminator, so one byte is held back for it. On failure the caller gets
    // an empty path.
    ssize_t n = readlink("/proc/self/exe", szSelf, sizeof(szSelf) - 1);
    if (n <= 0)
        return std::string();
    szSelf[n] = '\0';
    return (std::filesystem::path(szSelf).parent_path() / strName).string();
}

SProgramResult RunProgram(const std::string& strPath, const std::vector<std::string>& vecArgs)
{
    SProgramResult result;
    TempDir dir;
    const std::string strOut = dir.sub("out"), strErr = dir.sub("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, strOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, strErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> vecArgv;
    vecArgv.push_back(const_cast<char*>(strPath.c_str()));
    // The array borrows the strings' memory, so strPath and vecArgs must stay unchanged until the
    // spawn.
    for (const std::string& strArg : vecArgs)
        vecArgv.push_back(const_cast<char*>(strArg.c_str()));
    vecArgv.push_back(nullptr);
    pid_t pid = 0;
    int nSpawned = posix_spawn(&pid, strPath.c_str(), &actions, nullptr, vecArgv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn returns the defaults: status -1 and two empty texts.
    if (nSpawned != 0)
        return result;
    int nStatus = 0;
    pid_t nWaited;
    // A signal caught by the test process can interrupt the wait, which is then repeated;
    // otherwise the child would be left unreaped.
    do
        nWaited = waitpid(pid, &nStatus, 0);
    while (nWaited < 0 && errno == EINTR);
    // An exit with 3 gives 3; a program ended by a signal gives -1.
    result.nStatus = nWaited == pid && WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    result.strOut = TempDir::readFile(strOut);
    result.strErr = TempDir::readFile(strErr);
    return result;
}

} // namespace testsupport
