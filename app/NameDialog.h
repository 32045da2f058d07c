#pragma once

#include <QDialog>
#include <QString>

#include "scores/HighScores.h"

class QLineEdit;
class QDialogButtonBox;

namespace vo::app {

// The name question: caption "Name", prompt "Your name:", a one-line field
// prefilled and selected, with OK and Cancel. The field takes what the score
// file keeps, shown as it will be kept: at most 16 characters of Latin-1, a
// letter outside it written as its closest Latin letters while it is typed.
class NameDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = scores::kNameWidth;  // the score file's name column

    // `typed` as the score file keeps it.
    [[nodiscard]] static QString keptName(const QString& typed);

    NameDialog(const QString& prefill, QWidget* parent = nullptr);

    [[nodiscard]] QString text() const;
    [[nodiscard]] QLineEdit* field() const noexcept { return field_; }
    [[nodiscard]] QDialogButtonBox* buttons() const noexcept { return buttons_; }

private:
    QLineEdit* field_;
    QDialogButtonBox* buttons_;
};

}  // namespace vo::app
