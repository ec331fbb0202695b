#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine
{

// Background music and sound effects by file name. There is no sound device: the engine
// keeps the state a device would have and a record of every call, which tests read.
class AudioEngine
{
public:
    // One recorded call: the operation's name as in the interface ("playEffect", ...), the
    // file it named (if any), the effect id it returned or acted on (0 if none), the loop flag.
    struct Call
    {
        std::string strOp;
        std::string strFile;
        unsigned nId = 0;
        bool bLoop = false;
    };

    static AudioEngine* getInstance();
    static void destroyInstance();

    void playBackgroundMusic(const std::string& file, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    // Playing means music was started, is not paused and was not stopped.
    bool isBackgroundMusicPlaying() const;
    std::string getBackgroundMusicFile() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;

    // Returns the new effect's id (never 0), or 0 for an empty file name.
    unsigned playEffect(const std::string& file, bool loop = false);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;
    // Effects started and not stopped; paused ones included.
    std::size_t getActiveEffectCount() const;
    bool isEffectPaused(unsigned id) const;

    std::vector<Call> getCalls() const;
    void clearCalls();

private:
    AudioEngine() = default;
    void record(const char* op, const std::string& file, unsigned id, bool loop);

    struct Effect
    {
        std::string strFile;
        bool bLoop = false;
        bool bPaused = false;
    };

    mutable std::mutex m_mutex;
    std::string m_strMusicFile;
    bool m_bMusicStarted = false;
    bool m_bMusicPaused = false;
    bool m_bMusicLoop = false;
    float m_fMusicVolume = 1.0f;
    float m_fEffectsVolume = 1.0f;
    unsigned m_nNextEffectId = 1;
    std::map<unsigned, Effect> m_mapEffects;
    std::vector<Call> m_vecCalls;
};

} // namespace engine
