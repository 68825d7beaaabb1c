#include "platform/VironApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <stdexcept>

#include "base/Exceptions.h"
#include "support/ScriptedUiServices.h"

namespace {

// Raises from inside the event loop's delivery.
class TThrower : public QObject {
public:
    std::function<void()> Raise;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) Raise();
        return QObject::event(e);
    }
};

bool Deliver(const std::function<void()>& raise)
{
    TThrower receiver;
    receiver.Raise = raise;
    QEvent event(QEvent::User);
    return QCoreApplication::sendEvent(&receiver, &event);
}

}  // namespace

TEST(VironApplication, IsTheApplicationObject)
{
    EXPECT_NE(dynamic_cast<VironApplication*>(QCoreApplication::instance()), nullptr);
}

TEST(VironApplication, AbortEndsTheCommandSilently)
{
    EXPECT_FALSE(Deliver([] { throw EAbort("Cannot read file"); }));
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST(VironApplication, OtherExceptionsAreShownInABoxAndTheProgramGoesOn)
{
    EXPECT_FALSE(Deliver([] { throw EZeroDivide(); }));
    EXPECT_FALSE(Deliver([] { throw std::runtime_error("bad thing"); }));
    EXPECT_FALSE(Deliver([] { throw 42; }));
    EXPECT_TRUE(Deliver([] {}));
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox Error [VIRON] Floating point division by zero",
                                                        "MessageBox Error [VIRON] bad thing",
                                                        "MessageBox Error [VIRON] Unknown error"}));
}
