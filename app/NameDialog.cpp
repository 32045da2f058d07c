/*
 * Builds a modal question for a name and keeps its field within what the score file can hold. The
 * prefill and each edit pass through the same conversion, so text() needs no conversion of its
 * own. Both buttons only close the dialog with its result; reading the name is left to the caller.
 */
#include "app/NameDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Latin1Text.h"

namespace vo::app {

NameDialog::NameDialog(const QString& prefill, QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(keptName(prefill), this)), buttons_(new QDialogButtonBox(this)) {
    buttons_->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    setObjectName("NameDialog");
    //: The caption of the name question.
    setWindowTitle(tr("Name"));
    setModal(true);
    //: Asked before a game, for the table of the best scores.
    auto* prompt = new QLabel(tr("Your name:"), this);
    prompt->setBuddy(field_);
    field_->setObjectName("NameField");
    field_->setMaxLength(kMaxLength);
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString kept = keptName(typed);
        if (kept == typed) return;
        // The cursor stays before what followed it.
        const auto after = typed.size() - field_->cursorPosition();
        // setText() does not emit textEdited, so this correction does not call the handler again.
        field_->setText(kept);
        // With 5 characters typed and the cursor at 3, 2 follow it; if the kept text has 6, the
        // cursor goes to 4.
        field_->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, kept.size() - after)));
    });
    field_->selectAll();
    field_->setMinimumWidth(240);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(field_);
    layout->addWidget(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    field_->setFocus();
}

// The cut comes last because the conversion may lengthen the text.
QString NameDialog::keptName(const QString& typed) { return asLatin1(typed).left(kMaxLength); }

QString NameDialog::text() const { return field_->text(); }

}  // namespace vo::app
