/*
 * Waits for a pause in the requests, then measures twins and playtests the level on a pool thread,
 * sending each result back as a signal. Each request or cancel raises generation_ and sets the
 * running job's flag: the flag lets the playtest stop early, the number drops results already on
 * their way.
 */
#include "editor/CheckRunner.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace vo::editor {

namespace {
constexpr int kPauseAfterChange = 300;  // milliseconds: a stroke of changes is checked once
}

CheckRunner::CheckRunner(CheckOptions options, QObject* parent) : QObject(parent), options_(options) {
    // With one thread, a new job waits until the cancelled one has returned.
    pool_.setMaxThreadCount(1);
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseAfterChange);
    connect(&pause_, &QTimer::timeout, this, &CheckRunner::start);
}

CheckRunner::~CheckRunner() {
    cancel();
    // Cancelling first keeps this wait short, since the playtest sees its flag.
    pool_.waitForDone();
}

void CheckRunner::check(std::vector<levels::LevelSource> set, int index) {
    set_ = std::move(set);
    index_ = index;
    ++generation_;
    if (cancel_) cancel_->store(true);
    pause_.start();
}

void CheckRunner::cancel() {
    pause_.stop();
    ++generation_;
    if (cancel_) cancel_->store(true);
}

bool CheckRunner::busy() const { return pause_.isActive() || pool_.activeThreadCount() > 0; }

void CheckRunner::start() {
    if (index_ < 0 || index_ >= static_cast<int>(set_.size())) return;
    // Each job gets its own flag; resetting the old one would let a cancelled job that still
    // shares it carry on.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = generation_;
    const int index = index_;
    emit started(index);
    QPointer<CheckRunner> self(this);
    // The results come back to the window's thread as queued calls; a call
    // whose generation has passed is dropped there.
    (void)QtConcurrent::run(&pool_, [self, set = set_, index, generation, cancel = cancel_, options = options_] {
        const TwinCheck twins = checkTwins(set, index);
        QMetaObject::invokeMethod(self, [self, index, generation, twins] {
            if (self && self->generation_ == generation) emit self->twinsMeasured(index, twins);
        });
        const PlaytestCheck playtest = checkPlaytest(set[static_cast<std::size_t>(index)], options, *cancel);
        if (playtest.cancelled) return;
        QMetaObject::invokeMethod(self, [self, index, generation, playtest] {
            if (self && self->generation_ == generation) emit self->playtestDone(index, playtest);
        });
    });
}

}  // namespace vo::editor
