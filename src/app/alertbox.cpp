/*
 * Shows messages in a modal box that is filled anew for each one. The constructor builds the label
 * and button once; alert() has prepare() set the text, size and place, then blocks in exec() until
 * the box is closed.
 */
#include "app/alertbox.h"

#include "base/look.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavlo {

namespace {

// The box's fixed size.
constexpr int boxWidth = 176;
constexpr int boxHeight = 88;

} // namespace

AlertBox::AlertBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("MyAlertBox"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setModal(true);
    look::markDialog(this);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->setSpacing(6);
    m_messageLabel = new QLabel;
    // Left to itself, QLabel guesses the format and would render text that looks like markup.
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setFont(look::messageFont());
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setWordWrap(true);
    box->addWidget(m_messageLabel, 1);
    m_okButton = new QPushButton(tr("OK"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_okButton->setFixedWidth(70);
    box->addWidget(m_okButton, 0, Qt::AlignHCenter);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AlertBox::prepare(const QString& text, const QString& title)
{
    setWindowTitle(title);
    m_messageLabel->setText(text);
    // The box keeps its width; a message too long for the usual height makes
    // it taller rather than being cut off.
    const int messageWidth = boxWidth - 12;
    // The 18 is the top margin, spacing and bottom margin, 6 each, so it must follow the
    // constructor's layout. With a 24-pixel button, a 40-pixel message needs 82 and the box stays
    // at 88; a 60-pixel one needs 102 and gets it.
    const int needed = m_messageLabel->heightForWidth(messageWidth) + m_okButton->sizeHint().height() + 18;
    setFixedSize(boxWidth, std::max(boxHeight, needed));
    look::placeOnOwner(this, look::nearBottomLeft);
}

void AlertBox::alert(const QString& text, const QString& title)
{
    prepare(text, title);
    exec();
}

} // namespace tavlo
