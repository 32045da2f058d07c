#include "app/RunRecorder.h"

#include <QCoreApplication>
#include <exception>

#include "app/CoreTexts.h"
#include "common/Errors.h"

#include "game/Game.h"
#include "replay/Recording.h"

namespace vo::app {

namespace {

// In the window's language, the reason too where it is one of the game's own;
// in English byte for byte as the folder's name and the reason come.
RunRecorder::Trouble trouble(const std::string& folder, const std::exception& e) {
    //: %1 is the recordings folder, %2 the reason (often one of the game's file errors).
    static const char* const kText = QT_TRANSLATE_NOOP(
        "vo::app::RunRecorder", "Your games cannot be recorded in %1: %2. The game goes on unrecorded.");
    const QString translated = QCoreApplication::translate("vo::app::RunRecorder", kText);
    const QString detail = QString::fromLocal8Bit(makingErrorDetail(e, folder));
    if (translated == QLatin1String(kText)) {
        return {QString::fromStdString("Your games cannot be recorded in " + folder + ": " + e.what() +
                                       ". The game goes on unrecorded."),
                detail};
    }
    return {translated.arg(QString::fromStdString(folder), translatedCoreText(QString::fromStdString(e.what()))),
            detail};
}

}  // namespace

RunRecorder::RunRecorder(game::Game& game, std::string scoreDir)
    : game_(game), scoreDir_(std::move(scoreDir)), start_(std::time(nullptr)) {
    elapsed_.start();
    opening_.seed = game::Random::seedFromTimeOfDay();
    try {
        opening_.scoreLines = replay::scoreFileLines(game_.scoreFilePath());
    } catch (const std::exception&) {
        // A file the start-up cannot read either: it reports it, and the
        // recording holds what could be read.
    }
    game_.setSeed(opening_.seed);
    game_.setInputObserver([this](const game::Input& input) { recorder().taken(input, clock_.inputStep(now())); });
    game_.setNameObserver([this](const game::NameAnswered& answer) { recorder().nameAnswered(answer); });
}

replay::Recorder& RunRecorder::recorder() {
    if (!recorder_) {
        // The level file's CRC is taken when the game first runs, once the
        // window is on screen: reading and summing its 400 KB before held up
        // the first picture by a few milliseconds.
        try {
            opening_.levelsCrc = replay::fileCrc(game_.levelFilePath());
        } catch (const std::exception&) {
            // As above: the start-up reports it.
        }
        recorder_.emplace(std::move(opening_));
    }
    return *recorder_;
}

void RunRecorder::timerChanged(bool enabled, int intervalMs) {
    if (started_) clock_.timerChanged(enabled, intervalMs, now());
}

std::optional<RunRecorder::Trouble> RunRecorder::startUpDone() {
    started_ = true;
    clock_.timerChanged(game_.state().timerEnabled, game_.state().timerInterval, now());
    recorder().startUpDone(game_.state());
    const std::string folder = scoreDir_ + replay::kRecordingFolder + "/";
    try {
        file_ = std::make_unique<replay::RecordingFile>(scoreDir_, start_);
    } catch (const std::exception& e) {
        return trouble(folder, e);
    }
    return writeOut();
}

std::optional<RunRecorder::Trouble> RunRecorder::tickDone(long long step) {
    const bool playStopped = recorder().tickDone(step, game_.state());
    if (!file_ || (!playStopped && now() - lastWriteOut_ < replay::kWriteOutEveryMs)) return std::nullopt;
    return writeOut();
}

std::optional<RunRecorder::Trouble> RunRecorder::finish() {
    if (finished_ || !file_) return std::nullopt;
    finished_ = true;
    std::optional<Trouble> trouble = writeOut();
    // The window has closed: a moment spent on the disk costs no tick now.
    if (file_) file_->syncToDisk();
    return trouble;
}

std::optional<RunRecorder::Trouble> RunRecorder::writeOut() {
    lastWriteOut_ = now();
    const std::string text = recorder().takeText();
    if (text.empty() || !file_) return std::nullopt;
    try {
        file_->append(text);
    } catch (const std::exception& e) {
        const std::string folder = file_->folder();
        file_.reset();
        return trouble(folder, e);
    }
    return std::nullopt;
}

}  // namespace vo::app
