#pragma once
// Keeps a process inside one folder with the kernel's Landlock rules:
// files are written, made, renamed and removed only below the folder, no
// program is started but the few named, and no TCP connection is made or
// taken (where the kernel can refuse them, Landlock 4 and later). Reading
// stays free. The rules bind the calling thread and every thread and
// process it starts later, so they are laid before any thread exists.
#include <string>
#include <vector>

// The Landlock version of the running kernel; 0 when it has none.
int LandlockVersion();

// Whether TCP is refused too on this kernel.
bool LandlockRefusesTcp();

// Moves the process into a network of its own (a user and a network
// namespace), which holds nothing but an idle loopback: no connection of
// any kind leaves it. False with the reason where the kernel refuses
// namespaces to users. Before any thread exists, as Landlock.
bool EnterOwnNetwork(std::string& error);

// Lays the rules; false with the reason when the kernel has no Landlock or
// refuses them. Programs are files that may still be started (with their
// loader), for the sanitizers' symbolizer.
bool EnterSandbox(const std::string& folder, const std::vector<std::string>& programs, std::string& error);
