#include "DriveLog.h"

#include <stdexcept>

TDriveLog::TDriveLog(const std::string& fileName, uint32_t round) : file_(std::fopen(fileName.c_str(), "a")), round_(round)
{
    if (!file_) throw std::runtime_error("cannot write " + fileName);
}

TDriveLog::~TDriveLog() { std::fclose(file_); }

void TDriveLog::Action(uint64_t number, const std::string& text)
{
    Write(std::to_string(round_) + "." + std::to_string(number) + "  " + text);
}

void TDriveLog::Note(const std::string& text) { Write("      " + text); }

void TDriveLog::Write(const std::string& line)
{
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}
