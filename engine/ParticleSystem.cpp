/*
 * Simulates a particle emitter whose only state per particle is the remaining life, one float in
 * m_vecLives. A factory fills in the settings, from a property list or from arguments, and
 * entering a scene schedules update(). Each update ages the living, turns rate and time into
 * births, and then checks whether the duration is over. draw() queues a command that sizes its
 * index list from m_vecLives when it is called.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineLog.h"
#include "engine/GL.h"
#include "engine/PropertyList.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace engine
{

namespace
{

// Particle counts beyond this are refused as corrupt.
constexpr int MAX_PARTICLES = 100000;

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& strPlist)
{
    ParticleSystem* pSystem = new ParticleSystem();
    if (!pSystem->initWithFile(strPlist))
    {
        engineLog("ParticleSystem: cannot read particle file \"" + strPlist + "\"");
        pSystem->release();
        return nullptr;
    }
    pSystem->autorelease();
    return pSystem;
}

// The rate is chosen so that births balance deaths: 100 particles living 2 seconds give 50 a
// second. A life of 0 gives rate 0, so nothing is ever emitted. No texture is set here, so draw()
// returns early.
ParticleSystem* ParticleSystem::createWithTotalParticles(int nMaxParticles, float fDuration, float fLife)
{
    ParticleSystem* pSystem = new ParticleSystem();
    pSystem->m_nMaxParticles = std::min(std::max(0, nMaxParticles), MAX_PARTICLES);
    pSystem->m_fDuration = fDuration;
    pSystem->m_fLife = std::max(0.0f, fLife);
    pSystem->m_fEmissionRate = pSystem->m_fLife > 0.0f ? pSystem->m_nMaxParticles / pSystem->m_fLife : 0.0f;
    pSystem->autorelease();
    return pSystem;
}

ParticleSystem::~ParticleSystem()
{
    if (m_pTexture != nullptr)
    {
        m_pTexture->release();
    }
}

// A false return can leave some fields already set, so the object must then be discarded, as
// create() does.
bool ParticleSystem::initWithFile(const std::string& strPlist)
{
    bool bOk = false;
    PlistValue root = PropertyList::parseFile(strPlist, &bOk);
    if (!bOk || !root.isDict() || !root.hasKey("maxParticles"))
    {
        return false;
    }
    m_strFile = strPlist;
    m_nMaxParticles = root["maxParticles"].asInt();
    if (m_nMaxParticles < 0 || m_nMaxParticles > MAX_PARTICLES)
    {
        return false;
    }
    // A missing or negative duration becomes exactly DURATION_INFINITY, because update()
    // recognises an endless system by comparing with that one value.
    m_fDuration = root.hasKey("duration") ? root["duration"].asFloat() : DURATION_INFINITY;
    if (m_fDuration < 0.0f)
    {
        m_fDuration = DURATION_INFINITY;
    }
    m_fLife = std::max(0.0f, root["particleLifespan"].asFloat());
    m_fLifeVar = std::max(0.0f, root["particleLifespanVariance"].asFloat());
    // Without an explicit rate, the count is spread over one lifespan: 200 particles living 4
    // seconds give 50 a second.
    m_fEmissionRate = root.hasKey("emissionRate") ? std::max(0.0f, root["emissionRate"].asFloat())
                      : m_fLife > 0.0f            ? static_cast<float>(m_nMaxParticles) / m_fLife
                                                  : 0.0f;
    std::string strTexture = root["textureFileName"].asString();
    if (!strTexture.empty())
    {
        // The texture name is relative to the particle file: "fx/fire.plist" naming "a.png" loads
        // "fx/a.png". A texture that fails to load does not fail the system, which then runs
        // without drawing.
        std::string::size_type nSlash = strPlist.find_last_of('/');
        std::string strDir = nSlash == std::string::npos ? std::string() : strPlist.substr(0, nSlash + 1);
        m_pTexture = TextureCache::getInstance()->addImage(strDir + strTexture);
        if (m_pTexture != nullptr)
        {
            m_pTexture->retain();
        }
    }
    m_anchorPoint = Vec2(0.5f, 0.5f);
    return true;
}

// The top 24 bits of the seed convert to float exactly; dividing by 2^23 gives 0 up to just under
// 2, so the result reaches -1 but never quite 1.
float ParticleSystem::nextRandom()
{
    m_nSeed = m_nSeed * 1664525u + 1013904223u;
    return static_cast<float>(m_nSeed >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void ParticleSystem::stopSystem()
{
    m_bActive = false;
    m_fEmitCounter = 0.0f;
}

// The random seed is not rewound, so a restarted system draws different lifetimes from its first
// run.
void ParticleSystem::resetSystem()
{
    m_bActive = true;
    m_fElapsed = 0.0f;
    m_fEmitCounter = 0.0f;
    m_vecLives.clear();
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt)
{
    if (dt < 0.0f)
    {
        return;
    }
    // Existing particles age first; new ones start with their whole life.
    for (float& fLife : m_vecLives)
    {
        fLife -= dt;
    }
    m_vecLives.erase(std::remove_if(m_vecLives.begin(), m_vecLives.end(), [](float f) { return f <= 0.0f; }),
                     m_vecLives.end());
    if (m_bActive)
    {
        // Only the part of the step inside the duration emits: with duration 1.0, elapsed 0.9 and
        // a step of 0.3, just 0.1 seconds count.
        float fEmitTime = dt;
        if (m_fDuration != DURATION_INFINITY && m_fElapsed + dt > m_fDuration)
        {
            fEmitTime = std::max(0.0f, m_fDuration - m_fElapsed);
        }
        m_fElapsed += dt;
        // An endless rate times no time is not a number: nothing is due then.
        const float fDue = m_fEmissionRate * fEmitTime;
        if (fDue > 0.0f)
        {
            m_fEmitCounter += fDue;
        }
        // The fraction is carried to later updates, so slow rates still emit: 10 a second over
        // 0.25 seconds is 2.5 due, giving 2 births now and 0.5 kept.
        if (m_fEmitCounter >= 1.0f)
        {
            // Births beyond the system's size are lost, as when it is full. Counting them
            // one by one would never end for a file's huge rate: a float that large no
            // longer drops by 1.
            const double dBirths = std::floor(static_cast<double>(m_fEmitCounter));
            // An infinite counter minus its own floor would be not-a-number and would stay so,
            // hence the reset to 0.
            m_fEmitCounter =
                std::isfinite(m_fEmitCounter) ? m_fEmitCounter - static_cast<float>(dBirths) : 0.0f;
            // The comparison is made in double before the cast, since converting a value too large
            // for int is undefined.
            const int nTries = dBirths < m_nMaxParticles ? static_cast<int>(dBirths) : m_nMaxParticles;
            for (int i = 0; i < nTries && static_cast<int>(m_vecLives.size()) < m_nMaxParticles; ++i)
            {
                // The variance can push a lifetime to 0 or below; that birth is dropped but still
                // uses up its try.
                float fLife = m_fLife + m_fLifeVar * nextRandom();
                if (fLife > 0.0f)
                {
                    m_vecLives.push_back(fLife);
                }
            }
        }
        // Checked after the births, so the last slice of the duration still emits before
        // stopSystem() clears the carried fraction.
        if (m_fDuration != DURATION_INFINITY && m_fElapsed >= m_fDuration)
        {
            stopSystem();
        }
    }
    if (m_bAutoRemove && isFinished() && getParent() != nullptr)
    {
        // Freed at the end of the frame, not under this update.
        retain();
        // The parent may hold the last other reference, so the retain must come before this call;
        // the autorelease balances it.
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

void ParticleSystem::draw(Renderer* pRenderer, const AffineTransform& transform, uint32_t nFlags)
{
    if (m_pTexture == nullptr || m_vecLives.empty())
    {
        return;
    }
    m_command.init(0.0f, transform, nFlags);
    // The lambda captures this and reads the lives and texture when called, so the system must
    // still exist at that point.
    m_command.func = [this]()
    {
        // Indices are 16 bits wide: the last quad allowed starts at 16382 * 4 = 65528 and ends at
        // 65531, which still fits.
        std::size_t nQuads = std::min<std::size_t>(m_vecLives.size(), 16383);
        std::vector<uint16_t> vecIndices;
        vecIndices.reserve(nQuads * 6);
        for (std::size_t i = 0; i < nQuads; ++i)
        {
            uint16_t nBase = static_cast<uint16_t>(i * 4);
            // Two triangles share the edge between corners 1 and 2; the second quad gives 4, 5, 6
            // and 7, 6, 5.
            const uint16_t quad[6] = {nBase,
                                      static_cast<uint16_t>(nBase + 1),
                                      static_cast<uint16_t>(nBase + 2),
                                      static_cast<uint16_t>(nBase + 3),
                                      static_cast<uint16_t>(nBase + 2),
                                      static_cast<uint16_t>(nBase + 1)};
            vecIndices.insert(vecIndices.end(), quad, quad + 6);
        }
        GL::bindTexture2D(m_pTexture->getName());
        GL::blendFunc(GL_SRC_ALPHA, GL_ONE);
        GL::drawElements(GL_TRIANGLES, static_cast<GLsizei>(vecIndices.size()), GL_UNSIGNED_SHORT,
                         vecIndices.data());
    };
    pRenderer->addCommand(&m_command);
}

} // namespace engine
