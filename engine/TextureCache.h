#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Texture2D.h"

namespace engine
{

class Ref;
using SEL_CallFuncO = void (Ref::*)(Ref*);
#define callfuncO_selector(_SELECTOR) static_cast<engine::SEL_CallFuncO>(&_SELECTOR)

// Textures by file, each held once by the cache. Asynchronous loads read and check
// their files on one loader thread and complete on the main thread (through the
// scheduler's main-thread queue) in the order they were asked for, exactly once per
// request; a file that cannot be loaded completes with null.
class TextureCache
{
public:
    // The built-in 2 x 2 transparent picture.
    static const char* const EMPTY_IMAGE_KEY; // "/cc_2x2_empty_image"

    static TextureCache* getInstance();
    // Stops the loader; pending requests are dropped without completing.
    static void destroyInstance();

    // The cached texture of the file, loading it now when missing; null when the file
    // is not a readable PNG.
    Texture2D* addImage(const std::string& strPath);
    // Adds a picture under a key (replacing what the key held).
    Texture2D* addImage(Image* pImage, const std::string& strKey);
    void addImageAsync(const std::string& strPath, std::function<void(Texture2D*)> callback);
    // The target is retained until its completion ran.
    void addImageAsync(const std::string& strPath, Ref* pTarget, SEL_CallFuncO selector);

    Texture2D* getTextureForKey(const std::string& strKey) const;
    // Removes the textures that only the cache holds.
    void removeUnusedTextures();
    void removeTexture(Texture2D* pTexture);
    void removeTextureForKey(const std::string& strKey);
    void removeAllTextures();
    std::size_t getTextureCount() const { return m_mapTextures.size(); }
    // One line per cached texture ("key" rc=N id=N W x H), then the count and the
    // pixel memory in KB at four bytes a pixel.
    std::string getCachedTextureInfo() const;

    // Blocks until the loader has read every request made so far (their completions
    // still run in the next frame). For tests and shutdown.
    void waitForLoaderIdle();
    // Number of asynchronous requests whose completion has not run yet.
    std::size_t getPendingAsyncCount() const { return m_nPendingAsync; }

    // Runs the completions of the requests the loader has finished (the frame does it).
    void deliverResults();

private:
    struct Request
    {
        uint64_t nId;
        std::string strKey;
        std::function<void(Texture2D*)> callback;
    };
    struct Result
    {
        uint64_t nId;
        std::string strKey;
        Image* pImage; // null on failure; retained
    };

    TextureCache();
    ~TextureCache();
    std::string keyForPath(const std::string& strPath) const;
    Texture2D* makeEmptyTexture();
    void loaderLoop();

    std::map<std::string, Texture2D*> m_mapTextures;

    // Main thread: the callbacks in request order.
    std::deque<Request> m_dequeCallbacks;
    std::size_t m_nPendingAsync = 0;
    uint64_t m_nNextId = 1;

    // Shared with the loader thread.
    std::mutex m_mutex;
    std::condition_variable m_cvWork;
    std::condition_variable m_cvIdle;
    std::deque<Request> m_dequeRequests; // only id and key travel to the loader
    std::deque<Result> m_dequeResults;
    bool m_bLoaderBusy = false;
    bool m_bStop = false;
    std::thread m_thread;
};

} // namespace engine
