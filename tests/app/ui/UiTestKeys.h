#pragma once
// Key presses and clicks as a user gives them, for widget tests.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Sends the key to the widget that has the focus in Window (or Window itself).
inline void PressKey(QWidget* window, int key)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

template <class T>
T* Child(QWidget* window, const char* name)
{
    return window->findChild<T*>(name);
}
