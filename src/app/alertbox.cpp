#include "app/alertbox.h"

#include "app/look.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace tavlo {

namespace {

// A fixed size, and where the box sits over its owner: its left edge this far
// right of the owner's, its bottom edge this far above the owner's.
constexpr int boxWidth = 176;
constexpr int boxHeight = 88;
constexpr int leftOffset = 23;
constexpr int bottomOffset = 60;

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
    m_message = new QLabel;
    m_message->setTextFormat(Qt::PlainText);
    m_message->setObjectName(QStringLiteral("lblAlertMessage"));
    m_message->setFont(look::messageFont());
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    box->addWidget(m_message, 1);
    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("btnAlertOk"));
    m_ok->setDefault(true);
    m_ok->setFixedWidth(70);
    box->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AlertBox::prepare(const QString& text, const QString& title)
{
    setWindowTitle(title);
    m_message->setText(text);
    // The box keeps its width; a message too long for the usual height makes
    // it taller rather than being cut off.
    const int messageWidth = boxWidth - 12;
    const int needed = m_message->heightForWidth(messageWidth) + m_ok->sizeHint().height() + 18;
    setFixedSize(boxWidth, std::max(boxHeight, needed));

    if (QWidget* owner = parentWidget()) {
        // The placement counts the box's outer height, frame included; the
        // native window is made now so that its frame is known.
        winId();
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const int outerHeight = height() + frame.top() + frame.bottom();
        const QRect main = owner->frameGeometry();
        move(main.left() + leftOffset, main.top() + main.height() - (outerHeight + bottomOffset));
    }
}

void AlertBox::alert(const QString& text, const QString& title)
{
    prepare(text, title);
    exec();
}

} // namespace tavlo
