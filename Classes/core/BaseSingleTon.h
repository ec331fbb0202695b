#pragma once

#include <type_traits>

#include "engine/Ref.h"

// Gives a root class its one static instance pointer. The boot scene creates each root
// object once and stores it here; the game never deletes a root.
template <class T>
class CBaseSingleTon
{
public:
    static T* m_pInstance;

    // Destroys the root object and clears the pointer. Only tests call it, so that each
    // test starts without roots and leaves none behind.
    static void DestroyInstance()
    {
        T* pInstance = m_pInstance;
        m_pInstance = nullptr;
        if (pInstance == nullptr)
            return;
        if constexpr (std::is_base_of_v<engine::Ref, T>)
            pInstance->release();
        else
            delete pInstance;
    }
};

template <class T>
T* CBaseSingleTon<T>::m_pInstance = nullptr;
