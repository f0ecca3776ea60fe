#pragma once

#include <string>

namespace Quarro {

struct HttpResponse {
    /// 0 when no answer came.
    int Status = 0;
    /// Empty unless the status is one of success.
    std::string Body;
    /// Why the transfer broke off; empty when the server answered, with whatever status.
    std::string TransferError;
    /// The transfer broke off because the body exceeded the request's limit.
    bool IsTooLarge = false;

    bool HasSuccessStatus() const { return Status / 100 == 2; }
    bool Succeeded() const { return TransferError.empty() && HasSuccessStatus(); }

    /// What went wrong with a request that did not succeed.
    std::string Error() const
    {
        return TransferError.empty() ? "The server answered with status " + std::to_string(Status) : TransferError;
    }
};

} // namespace Quarro
