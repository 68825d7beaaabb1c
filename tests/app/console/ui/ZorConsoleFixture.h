#pragma once
// A macro console on the main window with a real design and a private
// program folder (with its "Macros" folder), run with the scripted
// UiServices: its output lines, a macro run from text, macro files, menu
// items, and a scripted answer to a modal dialog.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/console/ui/FrmZORCompiler.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "app/tools/ui/ToolWindowsFixture.h"

class ZorConsoleFixture : public ToolWindowsFixture {
protected:
    void SetUp() override
    {
        ToolWindowsFixture::SetUp();
        std::filesystem::create_directories(folder_ + "Macros");
        console_ = new TFrmZORCompiler(main_.get());
        console_->show();
        TestUi().Calls.clear();
    }
    void TearDown() override
    {
        TestUi().OnProcessMessages = nullptr;
        TestUi().OnModal = nullptr;
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        // The macros' windows that their consoles freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ToolWindowsFixture::TearDown();
    }

    TLog Output() const
    {
        TLog lines;
        for (const QString& line : console_->Memo2()->toPlainText().split('\n')) lines.push_back(line.toStdString());
        return lines;
    }
    TLog Run(const std::string& macro)
    {
        console_->Memo1()->setPlainText(QString::fromStdString(macro));
        console_->MiCompileClick();
        return Output();
    }
    std::string Macro(const std::string& name, const std::string& text)
    {
        const std::string file = folder_ + "Macros/" + name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    QAction* Item(const char* name) const { return FindMenuItem(console_, name); }
    static void Answer(const char* button)
    {
        TestUi().OnModal = [button](TModalDialog& d) {
            dynamic_cast<QWidget&>(d).findChild<QAbstractButton*>(button)->click();
        };
    }

    TFrmZORCompiler* console_ = nullptr;
};
