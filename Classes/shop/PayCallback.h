#pragma once

// The callback handed to the publisher SDK's pay; the SDK calls it once, on a thread of
// its own, with the order id. It only hands the order to the main thread, which logs it,
// polls the result at once (request 202) and switches the polling on.
void PayCallback(const char* szOrder);
