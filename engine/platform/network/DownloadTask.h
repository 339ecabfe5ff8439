#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One download into memory, as the handlers see it.
struct DownloadTask {
    // Error codes handed to the error handler; the internal code says more (see each).
    static constexpr int kErrorInvalidRequest = -1;  // not an http or https address; internal 0
    static constexpr int kErrorNetwork = -2;         // no connection, DNS, TLS...; internal: the curl code
    static constexpr int kErrorHttpStatus = -3;      // answered, but not with 2xx; internal: the status
    static constexpr int kErrorTooLarge = -4;        // answer above the size cap; internal: the cap in bytes
    static constexpr int kErrorTimeout = -5;         // no complete answer in time; internal: the curl code

    std::string identifier;
    std::string requestURL;
    uint64_t serial = 0;  // unique per process, tells two tasks with the same identifier apart
};

// What a transport hands back for one task.
struct DownloadResult {
    bool ok = false;
    std::vector<unsigned char> data;
    int errorCode = 0;
    int errorCodeInternal = 0;
    std::string errorText;

    static DownloadResult success(std::vector<unsigned char> bytes);
    static DownloadResult failure(int code, int internalCode, std::string text);
    // Internal code: the cap in bytes, held at INT_MAX.
    static DownloadResult tooLarge(size_t cap);
};

}  // namespace engine
