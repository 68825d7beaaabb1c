#pragma once
// Where tests find their files. The shared developer data (reference glass
// database, files written by other programs) is optional: tests that need it
// call SkipWithoutShared() first.
#include <string>

// tests/data of the source tree, ending with "/".
std::string TestDataDir();

// The source tree (the repository), ending with "/".
std::string SourceTreeDir();

// The shared developer data folder, ending with "/", or "" when absent.
std::string SharedDir();

// The markdown file of the shared developer data whose text holds marker
// (a heading of the reference tables a test compares with), or "" when
// there is none.
std::string SharedReferenceWith(const std::string& marker);

// A fresh empty folder for one test, ending with "/".
std::string MakeTempFolder();

// A file's bytes (empty when it cannot be read), and a file made of Text.
std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);

#define SKIP_WITHOUT_SHARED()                                                                  \
    do {                                                                                       \
        if (SharedDir().empty())                                                               \
            GTEST_SKIP() << "shared developer data not found (../shared beside the project)"; \
    } while (0)
