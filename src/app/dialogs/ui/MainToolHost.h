#pragma once
// The main window as the host of the tools, for the tool dialogs that other
// windows open (the astigmatism plot's autofocus) as well as its own.
class TToolHost;

// An Exception when there is no main window.
TToolHost& MainToolHost();
