/*
 * Lists recordings in a tree and acts on the chosen row. The constructor builds the list and
 * buttons, then fill() reads the summaries and stores each file name in its row; the visible texts
 * are for display only. A change of selection runs selectionChanged(), which enables or disables
 * the buttons. Watching and showing hand folder_ plus the name to a hook, while deletion asks
 * first, removes the file, then the row.
 */
#include "app/RecordingsDialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/WindowLook.h"

namespace vo::app {

namespace {

constexpr int kFileRole = Qt::UserRole;

// The start of a recording's run, from its name (YYYY-MM-DD_HH-MM-SS.vorec).
QString dateOf(const QString& fileName) {
    static const QRegularExpression stamp(R"(^(\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}))");
    const QRegularExpressionMatch m = stamp.match(fileName);
    const QDateTime start = QDateTime::fromString(m.captured(1), "yyyy-MM-dd_HH-mm-ss");
    // A name without the stamp gives an empty capture, and one with month 13 matches the digits
    // but is no valid date; both show the file name instead.
    return start.isValid() ? QLocale().toString(start, QLocale::ShortFormat) : fileName;
}

QString modeText(const std::string& mode) {
    if (mode == "championship") return RecordingsDialog::tr("Championship");
    if (mode == "free") return RecordingsDialog::tr("Free Level");
    if (mode == "demo") return RecordingsDialog::tr("Demo");
    // An unknown mode leaves the cell empty.
    return {};
}

QString lengthText(long long ms) {
    // 125999 ms becomes 125 whole seconds and reads 2:05. Hours are not split off: 3600000 ms
    // reads 60:00.
    const long long seconds = ms / 1000;
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

QStringList RecordingsDialog::rowTexts(const replay::RecordingSummary& s) {
    const QString date = dateOf(QString::fromStdString(s.fileName));
    //: A recording cut short before its first level ended: no level, score or length to show.
    if (!s.end) return {date, modeText(s.mode), tr("cut short"), QString(), QString()};
    return {date, modeText(s.mode), QString::number(s.end->level), QString::number(s.end->score),
            lengthText(s.lengthMs())};
}

RecordingsDialog::RecordingsDialog(QString folder, std::uint32_t levelsCrc, QString running, Hooks hooks,
                                   QWidget* parent)
    : QDialog(parent),
      folder_(std::move(folder)),
      levelsCrc_(levelsCrc),
      running_(std::move(running)),
      hooks_(std::move(hooks)) {
    setObjectName("RecordingsDialog");
    //: The title of the list of recordings; %1 is the game's name.
    setWindowTitle(tr("Recordings - %1").arg(applicationTitle()));
    list_ = new QTreeWidget(this);
    list_->setObjectName("RecordingsList");
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({tr("Date"), tr("Mode"), tr("Level"), tr("Score"), tr("Length")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    watch_ = buttons->addButton(tr("Watch"), QDialogButtonBox::ActionRole);
    watch_->setObjectName("WatchButton");
    show_ = buttons->addButton(tr("Show in folder"), QDialogButtonBox::ActionRole);
    show_->setObjectName("ShowInFolderButton");
    delete_ = buttons->addButton(tr("Delete..."), QDialogButtonBox::DestructiveRole);
    delete_->setObjectName("DeleteButton");
    // Only Close raises rejected; the action and destructive buttons leave the dialog open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(watch_, &QPushButton::clicked, this, [this] { watchSelected(); });
    connect(show_, &QPushButton::clicked, this, [this] {
        if (hooks_.showInFolder && !selectedFile().isEmpty()) hooks_.showInFolder(folder_ + selectedFile());
    });
    connect(delete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    // A double click watches the row; Return is the Watch button's.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { watchSelected(); });
    watch_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(560, 380);
    // Comes after the buttons are made, since fill() ends in selectionChanged(), which uses them.
    fill();
    list_->setFocus();
}

void RecordingsDialog::fill() {
    list_->clear();
    QList<QTreeWidgetItem*> rows;
    for (const replay::RecordingSummary& s :
         replay::recordingsOfLevels(QFile::encodeName(folder_).toStdString(), levelsCrc_)) {
        auto* item = new QTreeWidgetItem(rowTexts(s));
        item->setData(0, kFileRole, QFile::decodeName(s.fileName.c_str()));
        for (int column = 2; column < 5; ++column) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(item);
    }
    list_->addTopLevelItems(rows);
    if (!rows.isEmpty()) list_->setCurrentItem(rows.front());
    // Called directly because an empty list has no row to select and may raise no signal, yet the
    // buttons must be disabled.
    selectionChanged();
}

void RecordingsDialog::watchSelected() {
    // Calling an empty std::function would throw, and an empty selection would pass the bare
    // folder to the hook.
    if (hooks_.watch && !selectedFile().isEmpty()) hooks_.watch(folder_ + selectedFile());
}

bool RecordingsDialog::isRunning(const QString& file) const {
    // Compares the files the paths refer to, not their spelling, so a relative running_ can still
    // match.
    return !running_.isEmpty() && QFileInfo(folder_ + file) == QFileInfo(running_);
}

QString RecordingsDialog::selectedFile() const {
    const QTreeWidgetItem* item = list_->currentItem();
    return item ? item->data(0, kFileRole).toString() : QString();
}

bool RecordingsDialog::select(const QString& fileName) {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        if (list_->topLevelItem(i)->data(0, kFileRole).toString() == fileName) {
            list_->setCurrentItem(list_->topLevelItem(i));
            return true;
        }
    }
    return false;
}

void RecordingsDialog::selectionChanged() {
    const QString file = selectedFile();
    watch_->setEnabled(!file.isEmpty());
    show_->setEnabled(!file.isEmpty());
    delete_->setEnabled(!file.isEmpty() && !isRunning(file));
}

void RecordingsDialog::deleteSelected() {
    const QString file = selectedFile();
    // Repeats the Delete button's condition, so that the running recording's protection does not
    // rest on the button's state alone.
    if (file.isEmpty() || isRunning(file)) return;
    bool yes = false;
    // This hook gets the bare file name, unlike watch and showInFolder, which get the full path.
    if (hooks_.confirmDelete) {
        yes = hooks_.confirmDelete(file);
    } else {
        QMessageBox ask(QMessageBox::Question, windowTitle(),
                        //: %1 is the recording's file.
                        tr("Delete the recording %1? It cannot be watched again.").arg(file),
                        QMessageBox::Yes | QMessageBox::No, this);
        ask.setObjectName("DeleteRecordingQuestion");
        // Return pressed without choosing answers No.
        ask.setDefaultButton(QMessageBox::No);
        yes = ask.exec() == QMessageBox::Yes;
    }
    if (!yes) return;
    // A failed removal is reported only if the file is still there; one already gone just loses
    // its row.
    if (!QFile::remove(folder_ + file) && QFile::exists(folder_ + file)) {
        QMessageBox::critical(this, windowTitle(),
                              //: %1 is the recording's file.
                              tr("The recording %1 cannot be deleted.").arg(folder_ + file));
        return;
    }
    // The index is taken first because the next row moves up into it. Of four rows, deleting row 1
    // selects the old row 2, and deleting row 3 selects min(3, 2) = 2, the new last row.
    // takeTopLevelItem() hands the item over, so it must be deleted here.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    delete list_->takeTopLevelItem(row);
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(std::min(row, list_->topLevelItemCount() - 1)));
    selectionChanged();
}

}  // namespace vo::app
