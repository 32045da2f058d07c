#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "replay/RecordingSummary.h"

class QPushButton;
class QTreeWidget;

namespace vo::app {

// "Recordings...": the recordings of the set in play, newest first, each row
// its date, mode, the level reached, the score and the length of play. A row
// can be watched, shown in the file manager, or deleted after a question.
// The recording of the run going on cannot be deleted.
class RecordingsDialog : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(const QString& file)> watch;
        std::function<void(const QString& file)> showInFolder;
        // Answers the delete question (tests); without it a box asks.
        std::function<bool(const QString& file)> confirmDelete;
    };
    // `folder`: the recordings' folder with its trailing '/'; `levelsCrc`:
    // the CRC of the set in play's level file; `running`: the run's own
    // recording ("" for none).
    RecordingsDialog(QString folder, std::uint32_t levelsCrc, QString running, Hooks hooks, QWidget* parent = nullptr);

    [[nodiscard]] QTreeWidget* list() const noexcept { return list_; }
    // Selects the row of `fileName`; false when it is not listed.
    bool select(const QString& fileName);
    // A row's texts, as shown: date, mode, level, score, length.
    [[nodiscard]] static QStringList rowTexts(const replay::RecordingSummary& summary);

private:
    void fill();
    void selectionChanged();
    [[nodiscard]] QString selectedFile() const;
    // Whether `file` is the recording of the run going on.
    [[nodiscard]] bool isRunning(const QString& file) const;
    void deleteSelected();
    void watchSelected();

    QString folder_;
    std::uint32_t levelsCrc_;
    QString running_;
    Hooks hooks_;
    QTreeWidget* list_ = nullptr;
    QPushButton* watch_ = nullptr;
    QPushButton* show_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace vo::app
