#include "shared/ui/Guida.h"

#include "base/core/ProgramFolder.h"
#include "base/platform/OpenURL.h"
#include "shared/ui/DialogFrame.h"
#include "shared/ui/PictureButton.h"
#include "shared/ui/WebLink.h"

#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The height of a picture in the strip, in pixels of the window.
constexpr int kThumbHeight = 96;
} // namespace

TfrmGuida::TfrmGuida(QWidget* parent)
    : LinkDialog(parent)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    DialogFrame::fix(this, 670, 572);
    DialogFrame::gradient(this, Qt::white, QColor::fromRgba(0xFFBFD8EF));

    panLogo = makeFramedLogo(QStringLiteral("2px solid #F5DEB3"), QStringLiteral("selvora-banner"),
                             QStringLiteral("Selvora"));

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    QPalette tp = lblTitolo->palette();
    tp.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C)); // crimson
    lblTitolo->setPalette(tp);
    lblTitolo->setWordWrap(true);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtGuida->setAccessibleName(QStringLiteral("Testo della guida"));
    txtGuida->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    imgPDF = new WebLink(QStringLiteral("imgPDF"), QString(), this);
    imgPDF->setPixmap(selvoraPicture(QStringLiteral("pdf-document")));
    imgPDF->setAccessibleName(QStringLiteral("Visualizza guida in formato PDF"));
    imgPDF->setToolTip(QStringLiteral("Visualizza guida in formato PDF"));
    makeLink(imgPDF, QStringLiteral("Visualizza guida in formato PDF"));

    makeCloseButton(10, 32);

    panFinestre = new QScrollArea(this);
    panFinestre->setObjectName(QStringLiteral("panFinestre"));
    panFinestre->setAccessibleName(QStringLiteral("Immagini delle finestre"));
    panFinestre->setWidgetResizable(true);
    panFinestre->setFrameShape(QFrame::NoFrame);
    panFinestre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panFinestre->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    panFinestre->setFocusPolicy(Qt::NoFocus);
    panFinestre->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    panFinestre->setFixedHeight(kThumbHeight + 52);
    panFinestre->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(imgPDF);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(panLogo);
    layout->addWidget(lblTitolo);
    layout->addWidget(txtGuida, 1);
    layout->addWidget(panFinestre);
    layout->addLayout(bottom);

    btnChiudi->setFocus();
}

void TfrmGuida::showPictures(const QList<HelpTopics::Picture>& pictures)
{
    qDeleteAll(imgFinestre);
    qDeleteAll(lblFinestre);
    imgFinestre.clear();
    lblFinestre.clear();
    // In the window before its pictures: the tab order joins widgets of one
    // window only.
    auto* strip = new QWidget;
    panFinestre->setWidget(strip);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(12);
    QWidget* previous = txtGuida;
    for (const HelpTopics::Picture& picture : pictures) {
        QPixmap full(QStringLiteral(":/finestre/") + picture.file);
        if (full.isNull())
            continue;
        const int n = int(imgFinestre.size()) + 1;
        // Drawn for the screen's pixel ratio, so that it stays sharp.
        const qreal ratio = devicePixelRatioF();
        QPixmap small = full.scaledToHeight(qRound(kThumbHeight * ratio), Qt::SmoothTransformation);
        small.setDevicePixelRatio(ratio);

        auto* img = new QLabel(strip);
        img->setObjectName(QStringLiteral("imgFinestra%1").arg(n));
        img->setPixmap(small);
        img->setFocusPolicy(Qt::StrongFocus);
        img->setAccessibleName(picture.caption);
        img->setToolTip(picture.caption);
        // The picture that has the keyboard shows it with a frame.
        img->setStyleSheet(QStringLiteral("QLabel { border: 2px solid transparent; }"
                                          "QLabel:focus { border: 2px solid #1f4e79; }"));
        auto* caption = new QLabel(picture.caption, strip);
        caption->setObjectName(QStringLiteral("lblFinestra%1").arg(n));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setMaximumWidth(small.width() / ratio + 4);
        caption->setFont(QFont(QStringLiteral("Verdana"), 8));
        caption->setBuddy(img);

        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(img, 0, Qt::AlignHCenter);
        column->addWidget(caption);
        column->addStretch();
        row->addLayout(column);
        setTabOrder(previous, img);
        previous = img;
        imgFinestre.append(img);
        lblFinestre.append(caption);
    }
    row->addStretch();
    panFinestre->setVisible(!imgFinestre.isEmpty());
    for (QLabel* img : imgFinestre)
        img->installEventFilter(this);
}

bool TfrmGuida::eventFilter(QObject* watched, QEvent* event)
{
    // A picture reached with Tab is scrolled into the strip's view.
    if (event->type() == QEvent::FocusIn)
        if (auto* img = qobject_cast<QLabel*>(watched))
            panFinestre->ensureWidgetVisible(img);
    return LinkDialog::eventFilter(watched, event);
}

QString TfrmGuida::manualPath()
{
    return ProgramFolder::manualFile();
}

void TfrmGuida::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DialogFrame::centreOnScreen(this);
}

void TfrmGuida::openLink()
{
    // Enclosed in double quotes: one argument even with blanks in the path.
    TMisc::Open(QLatin1Char('"') + QDir::toNativeSeparators(manualPath()) + QLatin1Char('"'));
}
