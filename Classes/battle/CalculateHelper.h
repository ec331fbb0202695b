#pragma once

class CCardData;

// The outcome of one formula. The empty result is 0 and not critical.
struct SDamageResult
{
    float fValue = 0.0f;
    bool bCritical = false;
};

// A formula: attacker, defender and a parameter give an amount.
typedef SDamageResult (*DamageFormula)(CCardData* pAttacker, CCardData* pDefender, float fParam);

// Elemental damage (each draws one random number for its critical roll), the heal and the
// share of the defender's current health.
SDamageResult CalculateFormualFire(CCardData* pAttacker, CCardData* pDefender, float fParam);
SDamageResult CalculateFormualThunder(CCardData* pAttacker, CCardData* pDefender, float fParam);
SDamageResult CalculateFormualWater(CCardData* pAttacker, CCardData* pDefender, float fParam);
SDamageResult CalculateFormualCure(CCardData* pAttacker, CCardData* pDefender, float fParam);
SDamageResult CalculatePerHurt(CCardData* pAttacker, CCardData* pDefender, float fParam);

// The damage and heal formulas by id (1 fire, 2 thunder, 3 water, 4 cure, 5 share of
// current health), registered once at start-up. Tests register formulas of their own.
class CCalculateHelper
{
public:
    static constexpr int FORMULA_COUNT = 6;
    enum EFormula
    {
        FORMULA_FIRE = 1,
        FORMULA_THUNDER = 2,
        FORMULA_WATER = 3,
        FORMULA_CURE = 4,
        FORMULA_PER_HURT = 5,
    };

    CCalculateHelper();

    void RegisterFormulas();
    // False for an id outside 0 to 5.
    bool SetRegisterFormulas(int nId, DamageFormula pFormula);
    // Null for an id outside 0 to 5.
    DamageFormula GetDamamgeFormula(int nId) const;
    // The empty result for an id outside 1 to 5 or an empty slot.
    SDamageResult CalculateFormulas(int nId, CCardData* pAttacker, CCardData* pDefender, float fParam) const;

    // The element-restraint coefficient of the attack; 1 when a card or the record is missing.
    static float GetCoefficient(CCardData* pAttacker, CCardData* pDefender);

private:
    DamageFormula m_pFormulas[FORMULA_COUNT];
};
