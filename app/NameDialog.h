#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QDialogButtonBox;

namespace vo::app {

// The name question: caption "Name", prompt "Your name:", a one-line field of
// at most 255 characters, prefilled and selected, with OK and Cancel.
class NameDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 255;

    NameDialog(const QString& prefill, QWidget* parent = nullptr);

    [[nodiscard]] QString text() const;
    [[nodiscard]] QLineEdit* field() const noexcept { return field_; }
    [[nodiscard]] QDialogButtonBox* buttons() const noexcept { return buttons_; }

private:
    QLineEdit* field_;
    QDialogButtonBox* buttons_;
};

}  // namespace vo::app
