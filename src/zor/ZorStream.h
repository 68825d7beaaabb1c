#pragma once
// TStream and its kinds as the run time keeps them: bytes in memory with a
// position. A file stream reads its file when made and, if it was opened for
// writing, replaces the file whole when freed (Free raises when it cannot)
// or when the run ends.
#include <cstdint>
#include <string>

#include "zor/ZorHost.h"

class TZorStreamObj : public TZorObject {
public:
    using TZorObject::TZorObject;
    ~TZorStreamObj() override;
    void Destroy() override;
    // Writes the bytes back to the file of a file stream opened for writing;
    // EInOutError when it cannot.
    void Flush();
    std::string Read(int64_t count);
    void Write(const std::string& bytes);

    std::string Data;
    int64_t Position = 0;
    std::string FileName;  // file streams opened for writing
};

// The stream object of a call argument (nil is an error).
TZorStreamObj& ZorStreamArg(TZorCall& call, int index);
