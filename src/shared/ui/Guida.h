// The help window: one topic's title and text, the pictures of the windows
// it speaks of, and the link to the manual.
#pragma once

#include "base/core/HelpTopics.h"
#include "shared/ui/LinkDialog.h"

#include <QList>

class QPlainTextEdit;
class QScrollArea;

class TfrmGuida : public LinkDialog
{
    Q_OBJECT

public:
    explicit TfrmGuida(QWidget* parent = nullptr);

    QFrame* panLogo;
    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    WebLink* imgPDF;
    // The strip of pictures under the text, hidden when the topic has none:
    // one small picture of each window with its caption below, each reached
    // with Tab and named by its caption.
    QScrollArea* panFinestre;
    QList<QLabel*> imgFinestre;
    QList<QLabel*> lblFinestre;

    // Shows these pictures in the strip, from the program's resources
    // (":/finestre/<file>"); a picture the program lacks is left out.
    void showPictures(const QList<HelpTopics::Picture>& pictures);

    // "Guida.pdf" beside the executable or where the package puts it.
    static QString manualPath();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void openLink() override;
};
