#pragma once

#include <memory>

#include "engine/HttpClient.h"

// The HTTP callback of an object's method that does nothing once the object is gone: the
// object holds the shared token and drops it when it dies.
template <class T>
engine::HttpRequest::Callback Guarded(T* pObject, const std::shared_ptr<int>& pAlive,
                                      void (T::*pMethod)(engine::HttpClient*, engine::HttpResponse*))
{
    std::weak_ptr<int> pWeak = pAlive;
    return [pObject, pWeak, pMethod](engine::HttpClient* pClient, engine::HttpResponse* pResponse)
    {
        if (!pWeak.expired())
            (pObject->*pMethod)(pClient, pResponse);
    };
}
