#pragma once
// The log of a drive: a line per action and per answer of the services,
// written through at once so that the last lines stand after a crash.
#include <cstdint>
#include <cstdio>
#include <string>

class TDriveLog {
public:
    TDriveLog(const std::string& fileName, uint32_t round);
    ~TDriveLog();
    TDriveLog(const TDriveLog&) = delete;
    TDriveLog& operator=(const TDriveLog&) = delete;

    // "round.action  text" for the action with the given number.
    void Action(uint64_t number, const std::string& text);
    // An indented line: what happened within the last action.
    void Note(const std::string& text);

private:
    void Write(const std::string& line);
    std::FILE* file_;
    uint32_t round_;
};
