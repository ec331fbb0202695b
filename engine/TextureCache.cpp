/*
 * Loads image files into textures and keeps one texture per key, holding a reference to each.
 * addImage() does this at once on the caller's thread. addImageAsync() queues a request for one
 * worker thread, which reads and decodes files; deliverResults(), run by the scheduler while
 * requests are pending, turns the decoded images into textures and calls the callbacks. The mutex
 * guards the request and result queues and the worker's flags, while the texture map and callback
 * queue are used without it and must stay off the worker.
 */
#include "engine/TextureCache.h"

#include <vector>

#include "engine/Data.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"

namespace engine
{

const char* const TextureCache::EMPTY_IMAGE_KEY = "/cc_2x2_empty_image";

namespace
{

TextureCache* s_pInstance = nullptr;

// The completions run from an every-frame update keyed on this token rather than on
// the cache, so an update left behind by a destroyed cache finds nothing to do.
int s_nDeliveryToken = 0;

Scheduler* deliveryScheduler()
{
    return Director::getInstance()->getScheduler();
}

void deliverPending(float)
{
    if (s_pInstance != nullptr)
    {
        s_pInstance->deliverResults();
    }
    else
    {
        // Reached when the cache is gone; the update removes itself, and a new cache's first async
        // request schedules it again.
        deliveryScheduler()->unscheduleUpdate(&s_nDeliveryToken);
    }
}

} // namespace

TextureCache* TextureCache::getInstance()
{
    if (s_pInstance == nullptr)
    {
        s_pInstance = new TextureCache();
    }
    return s_pInstance;
}

void TextureCache::destroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep. The join must come before the queues are read, as afterwards the worker no
        // longer uses them.
        m_bStop = true;
    }
    m_cvWork.notify_all();
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    for (Result& result : m_dequeResults)
    {
        if (result.pImage != nullptr)
        {
            result.pImage->release();
        }
    }
    for (auto& entry : m_mapTextures)
    {
        entry.second->release();
    }
}

std::string TextureCache::keyForPath(const std::string& strPath) const
{
    if (strPath == EMPTY_IMAGE_KEY)
    {
        return strPath;
    }
    std::string strFull = FileUtils::getInstance()->fullPathForFilename(strPath);
    return strFull.empty() ? strPath : strFull;
}

Texture2D* TextureCache::makeEmptyTexture()
{
    const unsigned char pixels[16] = {0};
    Texture2D* pTexture = new Texture2D();
    pTexture->initWithData(pixels, sizeof(pixels), PixelFormat::RGBA8888, 2, 2, Size(2, 2));
    pTexture->setPath(EMPTY_IMAGE_KEY);
    return pTexture;
}

// The returned pointer is borrowed: the cache owns the reference, so a caller that stores it must
// retain it. A failed load is not remembered, and the next call reads the file again.
Texture2D* TextureCache::addImage(const std::string& strPath)
{
    if (strPath.empty())
    {
        return nullptr;
    }
    std::string strKey = keyForPath(strPath);
    auto it = m_mapTextures.find(strKey);
    if (it != m_mapTextures.end())
    {
        return it->second;
    }
    Texture2D* pTexture = nullptr;
    if (strKey == EMPTY_IMAGE_KEY)
    {
        pTexture = makeEmptyTexture();
    }
    else
    {
        Image image;
        if (!image.initWithImageFile(strKey))
        {
            return nullptr;
        }
        pTexture = new Texture2D();
        pTexture->initWithImage(&image);
        pTexture->setPath(strKey);
    }
    m_mapTextures.emplace(strKey, pTexture);
    return pTexture;
}

Texture2D* TextureCache::addImage(Image* pImage, const std::string& strKey)
{
    if (pImage == nullptr || strKey.empty())
    {
        return nullptr;
    }
    Texture2D* pTexture = new Texture2D();
    if (!pTexture->initWithImage(pImage))
    {
        pTexture->release();
        return nullptr;
    }
    pTexture->setPath(strKey);
    auto it = m_mapTextures.find(strKey);
    if (it != m_mapTextures.end())
    {
        // Only the cache's reference to the old texture ends; those who retained it keep using it,
        // while new lookups get the replacement.
        it->second->release();
        it->second = pTexture;
    }
    else
    {
        m_mapTextures.emplace(strKey, pTexture);
    }
    return pTexture;
}

void TextureCache::addImageAsync(const std::string& strPath, std::function<void(Texture2D*)> callback)
{
    Request request{m_nNextId++, keyForPath(strPath), std::move(callback)};
    Scheduler* pScheduler = deliveryScheduler();
    if (!pScheduler->isUpdateScheduled(&s_nDeliveryToken))
    {
        pScheduler->scheduleUpdate(&s_nDeliveryToken, 0, false, deliverPending);
    }
    ++m_nPendingAsync;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The worker gets the id and key only; the callback stays on this side, so it and what it
        // captures are never run or destroyed on the worker.
        m_dequeRequests.push_back(Request{request.nId, request.strKey, nullptr});
        // The first request starts the thread; it then stays joinable, so no second is made. Its
        // loop blocks on m_mutex until this scope ends.
        if (!m_thread.joinable())
        {
            m_thread = std::thread(&TextureCache::loaderLoop, this);
        }
    }
    m_dequeCallbacks.push_back(std::move(request));
    m_cvWork.notify_one();
}

void TextureCache::addImageAsync(const std::string& strPath, Ref* pTarget, SEL_CallFuncO selector)
{
    if (pTarget == nullptr || selector == nullptr)
    {
        addImageAsync(strPath, std::function<void(Texture2D*)>());
        return;
    }
    pTarget->retain();
    addImageAsync(strPath,
                  [pTarget, selector](Texture2D* pTexture)
                  {
                      (pTarget->*selector)(pTexture);
                      pTarget->release();
                  });
}

void TextureCache::loaderLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_cvWork.wait(lock, [this] { return m_bStop || !m_dequeRequests.empty(); });
        // Stop is tested before the queue, so requests not yet begun are abandoned at shutdown
        // instead of delaying the join.
        if (m_bStop)
        {
            return;
        }
        Request request = std::move(m_dequeRequests.front());
        m_dequeRequests.pop_front();
        // Covers the time when the request has left one queue and its result is not yet in the
        // other; without it waitForLoaderIdle() could return too early.
        m_bLoaderBusy = true;
        lock.unlock();

        Image* pImage = nullptr;
        if (request.strKey != EMPTY_IMAGE_KEY)
        {
            Data data = FileUtils::getInstance()->getDataFromFile(request.strKey);
            pImage = new Image();
            if (data.isNull() || !pImage->initWithImageData(data.getBytes(), data.getSize()))
            {
                pImage->release();
                pImage = nullptr;
            }
        }

        lock.lock();
        // A result is queued even on failure, with a null image, so that its callback is still
        // matched and run.
        m_dequeResults.push_back(Result{request.nId, request.strKey, pImage});
        m_bLoaderBusy = false;
        if (m_dequeRequests.empty())
        {
            m_cvIdle.notify_all();
        }
    }
}

void TextureCache::waitForLoaderIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cvIdle.wait(lock, [this] { return m_dequeRequests.empty() && !m_bLoaderBusy; });
}

void TextureCache::deliverResults()
{
    std::deque<Result> dequeReady;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taking the whole queue at once keeps the lock short and lets callbacks run without it,
        // so they may call addImageAsync() themselves.
        dequeReady.swap(m_dequeResults);
    }
    while (!dequeReady.empty())
    {
        Result result = dequeReady.front();
        dequeReady.pop_front();
        Texture2D* pTexture = nullptr;
        // The key may have been filled since the request, by addImage() or an earlier result: two
        // requests for one file are both decoded, but the second gets the first one's texture and
        // its image is dropped.
        auto it = m_mapTextures.find(result.strKey);
        if (it != m_mapTextures.end())
        {
            pTexture = it->second;
        }
        else if (result.strKey == EMPTY_IMAGE_KEY)
        {
            pTexture = makeEmptyTexture();
            m_mapTextures.emplace(result.strKey, pTexture);
        }
        else if (result.pImage != nullptr)
        {
            pTexture = new Texture2D();
            pTexture->initWithImage(result.pImage);
            pTexture->setPath(result.strKey);
            m_mapTextures.emplace(result.strKey, pTexture);
        }
        if (result.pImage != nullptr)
        {
            result.pImage->release();
        }
        // The loader works in request order, so the oldest waiting callback is this one.
        std::function<void(Texture2D*)> callback;
        if (!m_dequeCallbacks.empty() && m_dequeCallbacks.front().nId == result.nId)
        {
            callback = std::move(m_dequeCallbacks.front().callback);
            m_dequeCallbacks.pop_front();
            --m_nPendingAsync;
        }
        if (m_nPendingAsync == 0)
        {
            // Done before the callback, which may destroy the cache; if it asks for another image
            // instead, addImageAsync() schedules the update again.
            deliveryScheduler()->unscheduleUpdate(&s_nDeliveryToken);
        }
        if (callback)
        {
            callback(pTexture);
            // If the cache is gone, no member may be touched from here on; dequeReady is a local,
            // so its images can still be released.
            if (s_pInstance != this)
            {
                // The callback destroyed the cache: drop what is left.
                for (Result& rest : dequeReady)
                {
                    if (rest.pImage != nullptr)
                    {
                        rest.pImage->release();
                    }
                }
                return;
            }
        }
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& strKey) const
{
    // The key is tried as given first, as textures added from an Image may have keys that are not
    // paths.
    auto it = m_mapTextures.find(strKey);
    if (it == m_mapTextures.end())
    {
        it = m_mapTextures.find(keyForPath(strKey));
    }
    return it != m_mapTextures.end() ? it->second : nullptr;
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = m_mapTextures.begin(); it != m_mapTextures.end();)
    {
        // A count of 1 means that only the cache holds the texture.
        if (it->second->getReferenceCount() == 1)
        {
            it->second->release();
            it = m_mapTextures.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void TextureCache::removeTexture(Texture2D* pTexture)
{
    for (auto it = m_mapTextures.begin(); it != m_mapTextures.end(); ++it)
    {
        if (it->second == pTexture)
        {
            it->second->release();
            m_mapTextures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& strKey)
{
    auto it = m_mapTextures.find(strKey);
    if (it == m_mapTextures.end())
    {
        it = m_mapTextures.find(keyForPath(strKey));
    }
    if (it != m_mapTextures.end())
    {
        it->second->release();
        m_mapTextures.erase(it);
    }
}

void TextureCache::removeAllTextures()
{
    // Textures held elsewhere live on but are no longer found; the next addImage() for their path
    // loads a second copy.
    for (auto& entry : m_mapTextures)
    {
        entry.second->release();
    }
    m_mapTextures.clear();
}

std::string TextureCache::getCachedTextureInfo() const
{
    std::string strInfo;
    unsigned long long nBytes = 0;
    for (const auto& entry : m_mapTextures)
    {
        const Texture2D* pTexture = entry.second;
        const unsigned long long nPixels = static_cast<unsigned long long>(pTexture->getPixelsWide()) *
                                           static_cast<unsigned long long>(pTexture->getPixelsHigh());
        // Counts 4 bytes a pixel whatever the format: 512 x 512 gives 1024 KB, while a single 2 x
        // 2 texture's 16 bytes round down to 0 KB.
        nBytes += nPixels * 4;
        strInfo += "\"" + entry.first + "\" rc=" + std::to_string(pTexture->getReferenceCount()) +
                   " id=" + std::to_string(pTexture->getName()) + " " +
                   std::to_string(pTexture->getPixelsWide()) + " x " +
                   std::to_string(pTexture->getPixelsHigh()) + "\n";
    }
    strInfo += "TextureCache: " + std::to_string(m_mapTextures.size()) + " textures, " +
               std::to_string(nBytes / 1024) + " KB";
    return strInfo;
}

} // namespace engine
