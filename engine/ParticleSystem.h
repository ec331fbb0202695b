#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Drawable.h"
#include "engine/Node.h"
#include "engine/RenderCommand.h"
#include "engine/Texture2D.h"

namespace engine
{

// A particle emitter made from a particle property list (format in engine/FORMATS.md).
// While active it emits emissionRate particles a second, up to maxParticles alive, each
// living its lifespan (plus or minus the variance). A system with a duration stops
// emitting once that much time of its updates has passed; its particles then die out
// and it is finished. A duration of -1 (DURATION_INFINITY) emits until stopped. It
// advances from its own every-frame update while running in a scene.
class ParticleSystem : public Node, public Drawable
{
public:
    static constexpr float DURATION_INFINITY = -1.0f;

    // Null, with one line on the engine log, when the file cannot be read.
    static ParticleSystem* create(const std::string& strPlist);
    // An empty system with these settings (tests and code-made effects).
    static ParticleSystem* createWithTotalParticles(int nMaxParticles, float fDuration, float fLife);

    float getDuration() const { return m_fDuration; }
    void setDuration(float fDuration) { m_fDuration = fDuration; }
    float getLife() const { return m_fLife; }
    float getLifeVar() const { return m_fLifeVar; }
    float getEmissionRate() const { return m_fEmissionRate; }
    int getTotalParticles() const { return m_nMaxParticles; }
    int getParticleCount() const { return static_cast<int>(m_vecLives.size()); }
    float getElapsed() const { return m_fElapsed; }
    const std::string& getFile() const { return m_strFile; }
    Texture2D* getTexture() const { return m_pTexture; }

    bool isActive() const { return m_bActive; }
    // Stopped emitting and no particle left.
    bool isFinished() const { return !m_bActive && m_vecLives.empty(); }
    void stopSystem();
    // Starts again from time 0, with no particles.
    void resetSystem();
    // A finished system removes itself from its parent when this is on.
    void setAutoRemoveOnFinish(bool bOn) { m_bAutoRemove = bOn; }
    bool isAutoRemoveOnFinish() const { return m_bAutoRemove; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer* pRenderer, const AffineTransform& transform, uint32_t nFlags) override;

protected:
    ParticleSystem() = default;
    ~ParticleSystem() override;
    bool initWithFile(const std::string& strPlist);
    float nextRandom(); // -1..1, deterministic per system

    std::string m_strFile;
    float m_fDuration = DURATION_INFINITY;
    float m_fLife = 1.0f;
    float m_fLifeVar = 0.0f;
    float m_fEmissionRate = 0.0f;
    int m_nMaxParticles = 0;
    Texture2D* m_pTexture = nullptr;

    bool m_bActive = true;
    bool m_bAutoRemove = false;
    float m_fElapsed = 0.0f;
    float m_fEmitCounter = 0.0f;
    std::vector<float> m_vecLives;
    uint32_t m_nSeed = 0x2545F491u;
    CustomCommand m_command;
};

} // namespace engine
