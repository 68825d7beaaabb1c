#pragma once
// The refresh messages of the analysis windows, as a table: each window
// class answers one message number (WM_USER based) by running Update unless
// it is locked; several classes share a number. Only the Optical Explorer
// posts them: for each of its classes with a visible window, the class's
// number to every form.
#include <span>
#include <string>
#include <vector>

inline constexpr int WmUser = 0x0400;

struct TRefreshRoute {
    int Message;
    const char* ClassName;
};

// Every class that answers a refresh message, with its number.
std::span<const TRefreshRoute> RefreshRoutes();

// The number a class answers; 0 for a class that answers none.
int RefreshMessageOf(const std::string& className);

// The classes that answer a number.
std::vector<std::string> ClassesAnswering(int message);

// The Explorer's pairs (class tested, number posted) in the order it tests them.
std::span<const TRefreshRoute> ExplorerRefreshPairs();

// The numbers the Explorer posts, in order, when windows of these classes
// are visible (each number once per class tested, as it posts them).
std::vector<int> ExplorerMessagesFor(const std::vector<std::string>& visibleClasses);
