#pragma once

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"

namespace vo::app::testing {

// Sends a mouse event straight to a widget, at a point in its own coordinates.
inline void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
inline void press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonPress, b, at, b);
}
inline void release(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonRelease, b, at, Qt::NoButton);
}
inline void moveHeld(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseMove, Qt::NoButton, at, b);
}

// Records the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
};

// Waits until `w` has gone 100 ms without a paint (at most 3 s): the paints
// of showing it and of a start-up are over.
inline void waitUntilPaintsSettle(QWidget* w) {
    PaintRecorder recorder;
    w->installEventFilter(&recorder);
    for (int i = 0; i < 30; ++i) {
        recorder.regions.clear();
        QTest::qWait(100);
        if (recorder.regions.empty()) break;
    }
    w->removeEventFilter(&recorder);
}

// A main window over an empty temporary game folder, with the name question
// and the message boxes answered in memory so that no dialog blocks a test.
struct WindowFixture {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    std::vector<std::string> prefills;  // one entry per name question
    std::vector<QString> messages;
    std::vector<QString> errors;
    std::optional<std::string> nameToGive = std::string("Tester");

    WindowFixture() {
        QFile::copy(VELMORA_TEST_LEVEL_FILE, dir.filePath("VO.lev"));
        window = std::make_unique<MainWindow>(dir.path().toStdString() + "/");
        window->setNameAnswer([this](const std::string& prefill) {
            prefills.push_back(prefill);
            return nameToGive;
        });
        window->setMessageSink(
            [this](const QString& text, bool error) { (error ? errors : messages).push_back(text); });
    }
};

}  // namespace vo::app::testing
