/*
 * Sets the flag before emitting, so slots on cancelled() already see isCancelled() return true.
 */
#include "core/async/cancel_token.h"

namespace orvane {

void CancelToken::cancel() {
    if (cancelled_)
        return;
    cancelled_ = true;
    emit cancelled();
}

} // namespace orvane
