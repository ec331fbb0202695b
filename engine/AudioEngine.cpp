/*
 * Tracks the state of one music track and a set of effects, and appends each play, pause, resume
 * and stop call to a call list. The single instance is created on first request under a mutex of
 * its own; a second mutex inside the object guards its state and the list. Methods that change
 * playback take that lock, pass the call to record and update the state in the same critical
 * section, so list and state agree. Volume changes and queries are not recorded.
 */
#include "engine/AudioEngine.h"

namespace engine
{

namespace
{
AudioEngine* g_pAudioEngine = nullptr;
std::mutex g_instanceMutex;

float clampVolume(float volume)
{
    // The negated test also catches NaN, for which every comparison is false, so NaN becomes 0. A
    // volume of 1.5 becomes 1 and -0.2 becomes 0.
    if (!(volume > 0.0f))
        return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}
} // namespace

AudioEngine* AudioEngine::getInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_pAudioEngine == nullptr)
        g_pAudioEngine = new AudioEngine();
    return g_pAudioEngine;
}

// Pointers obtained earlier from getInstance dangle after this. The next getInstance call builds a
// new engine with default volumes, no effects and an empty call list.
void AudioEngine::destroyInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_pAudioEngine;
    g_pAudioEngine = nullptr;
}

// The caller must already hold m_mutex. Locking here as well would break, since std::mutex is not
// recursive.
void AudioEngine::record(const char* op, const std::string& file, unsigned id, bool loop)
{
    m_vecCalls.push_back(Call{op, file, id, loop});
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("playBackgroundMusic", file, 0, loop);
    // An empty name is recorded but changes nothing, so music already playing carries on.
    if (file.empty())
        return;
    m_strMusicFile = file;
    m_bMusicLoop = loop;
    m_bMusicStarted = true;
    m_bMusicPaused = false;
}

void AudioEngine::pauseBackgroundMusic()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("pauseBackgroundMusic", m_strMusicFile, 0, m_bMusicLoop);
    // Without started music the pause flag stays clear; the call is still recorded.
    if (m_bMusicStarted)
        m_bMusicPaused = true;
}

void AudioEngine::resumeBackgroundMusic()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("resumeBackgroundMusic", m_strMusicFile, 0, m_bMusicLoop);
    // Clearing the flag does not start anything: after a stop, m_bMusicStarted is false and the
    // music still counts as not playing.
    m_bMusicPaused = false;
}

void AudioEngine::stopBackgroundMusic()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("stopBackgroundMusic", m_strMusicFile, 0, m_bMusicLoop);
    // The file name and loop flag survive a stop, so getBackgroundMusicFile and later recorded
    // calls still show the last track.
    m_bMusicStarted = false;
    m_bMusicPaused = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bMusicStarted && !m_bMusicPaused;
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fMusicVolume = clampVolume(volume);
}

std::string AudioEngine::getBackgroundMusicFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strMusicFile;
}

float AudioEngine::getBackgroundMusicVolume() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fMusicVolume;
}

float AudioEngine::getEffectsVolume() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fEffectsVolume;
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    unsigned id = 0;
    if (!file.empty())
    {
        // The counter skips 0 when it wraps, because 0 is the result for an empty file name.
        id = m_nNextEffectId++;
        if (m_nNextEffectId == 0)
            m_nNextEffectId = 1;
        m_mapEffects[id] = Effect{file, loop, false};
    }
    // Recorded last because the entry carries the new id.
    record("playEffect", file, id, loop);
    return id;
}

void AudioEngine::pauseEffect(unsigned id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapEffects.find(id);
    // An unknown or already stopped id is recorded with an empty file name and otherwise ignored.
    record("pauseEffect", it == m_mapEffects.end() ? "" : it->second.strFile, id, false);
    if (it != m_mapEffects.end())
        it->second.bPaused = true;
}

void AudioEngine::resumeEffect(unsigned id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapEffects.find(id);
    record("resumeEffect", it == m_mapEffects.end() ? "" : it->second.strFile, id, false);
    if (it != m_mapEffects.end())
        it->second.bPaused = false;
}

void AudioEngine::stopEffect(unsigned id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapEffects.find(id);
    // The file name is read through the iterator, so this has to come before the erase.
    record("stopEffect", it == m_mapEffects.end() ? "" : it->second.strFile, id, false);
    if (it != m_mapEffects.end())
        m_mapEffects.erase(it);
}

void AudioEngine::pauseAllEffects()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("pauseAllEffects", "", 0, false);
    for (auto& entry : m_mapEffects)
        entry.second.bPaused = true;
}

void AudioEngine::resumeAllEffects()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("resumeAllEffects", "", 0, false);
    for (auto& entry : m_mapEffects)
        entry.second.bPaused = false;
}

void AudioEngine::stopAllEffects()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    record("stopAllEffects", "", 0, false);
    m_mapEffects.clear();
}

void AudioEngine::setEffectsVolume(float volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fEffectsVolume = clampVolume(volume);
}

std::size_t AudioEngine::getActiveEffectCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapEffects.size();
}

bool AudioEngine::isEffectPaused(unsigned id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mapEffects.find(id);
    // An unknown id gives false, the same answer as an effect that is running.
    return it != m_mapEffects.end() && it->second.bPaused;
}

std::vector<AudioEngine::Call> AudioEngine::getCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy is made under the lock, so the caller can walk it while further calls are recorded.
    return m_vecCalls;
}

void AudioEngine::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecCalls.clear();
}

} // namespace engine
