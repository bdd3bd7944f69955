#pragma once

#include "support/demofolder.h"
#include "support/fakeuiservices.h"
#include "support/windowdriver.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <type_traits>

namespace testsupport {

// The surroundings of a window test: a demo data folder for the whole test
// class; fake UI services and a fresh window for each test
// function; and the check that no window outlives its test. A test class
// derives from it, calls the four steps from its initTestCase(), init(),
// cleanup() and cleanupTestCase(), and makes its window in makeWindow() when
// the window needs more than the data folder.
template <class Window>
class WindowFixture : protected WindowDriver
{
protected:
    void openDemoFolder()
    {
        m_data = std::make_unique<DemoFolder>();
        QVERIFY2(m_data->isValid(), qPrintable(m_data->error()));
    }
    void closeDemoFolder() { m_data.reset(); }

    void openWindow()
    {
        m_ui = std::make_unique<FakeUiServices>();
        m_window = makeWindow();
        QVERIFY(m_window);
        m_window->show();
    }
    void closeWindow()
    {
        closeOwnWindows();
        m_window.reset();
        afterWindowClosed();
        m_ui.reset();
        // Every window of the test went with it.
        QVERIFY2(windowsLeft().isEmpty(), qPrintable(windowsLeft().join(u',')));
    }

    virtual std::unique_ptr<Window> makeWindow()
    {
        if constexpr (std::is_constructible_v<Window, common::DataFolder>)
            return std::make_unique<Window>(m_data->folder());
        else if constexpr (std::is_default_constructible_v<Window>)
            return std::make_unique<Window>();
        else
            return nullptr; // such a window is made by the test's makeWindow()
    }
    // Windows that the test's window opened and that live on their own (a
    // glossary window, a viewer): closed before the window.
    virtual void closeOwnWindows() { }
    // What the window needed while it lived (a program's shared state).
    virtual void afterWindowClosed() { }

    QWidget *drivenWindow() const override { return m_window.get(); }

    std::unique_ptr<DemoFolder> m_data;
    std::unique_ptr<FakeUiServices> m_ui;
    std::unique_ptr<Window> m_window;
};

} // namespace testsupport
