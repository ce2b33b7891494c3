// The session windows over a 10,000-card session: the merit and
// alphabetical rankings and the suitable list, each at its first opening and
// when opened again, and the session search; each beside a plain dialog of
// the same size showing the same lines, made or kept in the same way.
#include "Bench.h"

#include "app/ui/Windows.h"
#include "rankings/ui/ApriClassifica.h"
#include "rankings/ui/Classifica.h"
#include "rankings/ui/ExpClassifica.h"
#include "sessions/ui/Segnalati.h"
#include "sessions/ui/Torneo.h"
#include "sessions/ui/TrovaPagina.h"
#include "shared/ui/KeptWindow.h"
#include "shared/ui/SummaryList.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>
#include <type_traits>

namespace {

template <typename Window>
QWidget* ownerOf()
{
    if constexpr (std::is_same_v<Window, TfrmClassifica> || std::is_same_v<Window, TfrmExpClassifica>)
        return Windows::apriClassifica();
    else
        return Windows::torneo();
}

// What the user waits for: the window shown, its file read, the list filled
// and laid out.
template <typename Window>
void showFilled(Window* window, const std::function<void(Window*)>& prepare)
{
    if (prepare)
        prepare(window);
    window->show();
    window->lstRecords->doItemsLayout();
    QApplication::processEvents();
}

// The first opening: the window made, shown and filled, then thrown away so
// that the next run makes it again.
template <typename Window>
void openFirst(const std::function<void(Window*)>& prepare = {})
{
    std::unique_ptr<Window> window(new Window(ownerOf<Window>()));
    showFilled(window.get(), prepare);
    window->close();
}

// The reopening: the window kept by its owner between openings, as the
// program does, shown again and filled again from the file.
template <typename Window>
Window* openAgain(const std::function<void(Window*)>& prepare = {})
{
    static KeptWindow<Window> kept;
    Window* window = kept.get(ownerOf<Window>());
    showFilled(window, prepare);
    window->close();
    return window;
}

void setSession(const QString& path)
{
    Windows::apriClassifica()->lblFile->setText(path);
    Windows::torneo()->lblFile->setText(path);
}

// What a list window shows, made with nothing but Qt: a caption, a list with
// its scroll bars always shown as theirs are, a find field and three buttons.
class PlainListDialog : public QDialog
{
public:
    PlainListDialog()
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Graduatoria"), this));
        view = new QListView(this);
        model = new QStringListModel(this);
        view->setUniformItemSizes(true);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setModel(model);
        layout->addWidget(view);
        layout->addWidget(new QLineEdit(this));
        for (const char* caption : {"Trova", "Stampa", "Esci"})
            layout->addWidget(new QPushButton(QString::fromLatin1(caption), this));
    }
    // Filled with the lines, shown at the size and laid out.
    void showLines(const QStringList& lines, const QSize& size)
    {
        model->setStringList(lines);
        resize(size);
        show();
        view->doItemsLayout();
        QApplication::processEvents();
        hide();
    }
    QListView* view;
    QStringListModel* model;
};

// The peers of a window's first opening and of its reopening: a plain dialog
// of the same size with the same lines, made anew each time or kept.
struct Peers
{
    QStringList lines;
    QSize size;
    PlainListDialog kept;
    Bench::Baseline first()
    {
        return {QStringLiteral("plain QDialog with a list of the same lines, made"), [this] {
                    PlainListDialog dialog;
                    dialog.showLines(lines, size);
                }};
    }
    Bench::Baseline again()
    {
        return {QStringLiteral("plain QDialog with a list of the same lines, kept"),
                [this] { kept.showLines(lines, size); }};
    }
};

template <typename Window>
void learn(Peers* peers, Window* window)
{
    peers->lines = window->lstRecords->lines();
    peers->size = window->isMaximized() ? window->screen()->availableGeometry().size() : window->size();
}

// The two figures of a window: first opening and reopening, each beside its
// plain peer.
template <typename Window>
void figures(const QString& name, const QString& label, const std::function<void(Window*)>& prepare = {})
{
    Peers peers;
    learn(&peers, openAgain<Window>(prepare));
    Bench::compare(
        name + QStringLiteral(".first.10k"), label + QStringLiteral(", first opening"),
        [&] { openFirst<Window>(prepare); }, peers.first());
    Bench::compare(
        name + QStringLiteral(".reopen.10k"), label + QStringLiteral(", opened again"),
        [&] { openAgain<Window>(prepare); }, peers.again());
    std::printf("    (%lld lines)\n", static_cast<long long>(peers.lines.size()));
}

} // namespace

SELVORA_BENCHMARK("rankings: session windows over a 10,000-card session")
{
    Windows::createFirst();
    const QString session = Bench::sessionFile(10000);
    setSession(session);

    figures<TfrmExpClassifica>(QStringLiteral("ranking.merit"), QStringLiteral("merit ranking window filled"));
    figures<TfrmClassifica>(QStringLiteral("ranking.alpha"), QStringLiteral("alphabetical ranking window filled"),
                            [&](TfrmClassifica* w) { w->lblFile->setText(session); });
    figures<TfrmSegnalati>(QStringLiteral("session.suitable"), QStringLiteral("suitable list window filled"));

    // The session search is made anew at every opening: click to filled list.
    Peers peers;
    const auto searchAll = [](TfrmTrovaPagina* w) {
        w->lblMemory->setText(TfrmTrovaPagina::modoTorneo());
        w->show();
        QApplication::processEvents();
        w->btnCerca->click();
    };
    {
        TfrmTrovaPagina window(Windows::torneo());
        showFilled<TfrmTrovaPagina>(&window, searchAll);
        learn(&peers, &window);
    }
    Bench::compare(
        QStringLiteral("session.search.10k"), QStringLiteral("session search, no filter, opened to filled list"),
        [&] { openFirst<TfrmTrovaPagina>(searchAll); }, peers.first());

    setSession(QString());
    Windows::destroyAll();
}
