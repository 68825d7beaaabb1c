#pragma once
// The main window with the telescope windows' folders: the settings and
// examples in the test's own folder, the shipped schema pictures, every
// window but the main one freed at the end; a designer opened by its
// command, and the check that its groups are tidy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <vector>

#include "app/editors/ui/MainWindowFixture.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/ui/FrmDesigner.h"

class TelescopeWindowFixture : public editorfixture::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Cfg.ConfigPath = Cfg.ExamplesPath = folder_;
        Cfg.LayoutPath = editorfixture::ShippedData() + "Layout/";
        // The start steps of the main window (the design wizard) answered with Cancel.
        QApplication::processEvents();
        TestUi().Reset();
    }
    void TearDown() override
    {
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        MainWindowFixture::TearDown();
    }
    TFrmDesigner* Command(const char* item)
    {
        FindMenuItem(main_.get(), item)->trigger();
        QApplication::processEvents();
        const std::vector<TFrmDesigner*> windows = Windows<TFrmDesigner>();
        return windows.empty() ? nullptr : windows.back();
    }

    static std::string Label(TFrmDesigner* w, const char* name) { return w->Label(name)->text().toStdString(); }

    // Every visible control of a group lies inside it, and no two of them
    // overlap.
    static void ExpectTidyGroups(TFrmDesigner* w)
    {
        for (QGroupBox* group : w->findChildren<QGroupBox*>()) {
            std::vector<QWidget*> children;
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisibleTo(w)) children.push_back(child);
            for (QWidget* child : children) {
                EXPECT_TRUE(group->rect().contains(child->geometry()))
                    << group->objectName().toStdString() << " " << child->objectName().toStdString();
                // A label's text fits its width.
                if (auto* label = qobject_cast<QLabel*>(child))
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                        << child->objectName().toStdString();
            }
            for (size_t i = 0; i < children.size(); ++i)
                for (size_t j = i + 1; j < children.size(); ++j)
                    EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                        << children[i]->objectName().toStdString() << " " << children[j]->objectName().toStdString();
        }
        EXPECT_LE(w->frameGeometry().height(), 1000);
    }
    void RunTree() { FindMenuItem(main_.get(), "MiTelescopeTree")->trigger(); }
    // Every visible control of a designer's group lies inside it, no two of
    // them overlap, and the window fits the screen.
    static void ExpectTidyGroups(QWidget* w)
    {
        for (QGroupBox* group : w->findChildren<QGroupBox*>()) {
            std::vector<QWidget*> children;
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisibleTo(w)) children.push_back(child);
            for (QWidget* child : children) {
                EXPECT_TRUE(group->rect().contains(child->geometry()))
                    << group->objectName().toStdString() << " " << child->objectName().toStdString();
                // A label's text fits its width.
                if (auto* label = qobject_cast<QLabel*>(child))
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                        << child->objectName().toStdString();
            }
            for (size_t i = 0; i < children.size(); ++i)
                for (size_t j = i + 1; j < children.size(); ++j)
                    EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                        << children[i]->objectName().toStdString() << " " << children[j]->objectName().toStdString();
        }
        EXPECT_LE(w->frameGeometry().height(), 1000);
    }
    // The visible windows of a class, oldest first.
    template <class T>
    std::vector<T*> Windows() const
    {
        std::vector<T*> found;
        for (QWidget* form : ApplicationForms())
            if (auto* t = dynamic_cast<T*>(form); t && t->isVisible()) found.push_back(t);
        return found;
    }
};
