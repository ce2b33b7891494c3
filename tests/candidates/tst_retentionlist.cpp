// The retention list's count under the list says in Italian how many
// candidates it shows and since how many months, singular or plural alike.
#include "candidates/core/CardDates.h"
#include "candidates/core/SchedaCandidato.h"
#include "candidates/ui/RetentionList.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

class TestRetentionList : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetSeams(); }
    void cleanup() { QVERIFY2(seamsLeftovers().isEmpty(), qPrintable(seamsLeftovers())); }

    void countSaysHowManyAndSinceWhen_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("text");
        QTest::newRow("none, one month") << 0 << 1 << "Nessun candidato senza attività da più di 1 mese.";
        QTest::newRow("one, one month") << 1 << 1 << "1 candidato senza attività da più di 1 mese.";
        QTest::newRow("two, 24 months") << 2 << 24 << "2 candidati senza attività da più di 24 mesi.";
        QTest::newRow("none, 24 months") << 0 << 24 << "Nessun candidato senza attività da più di 24 mesi.";
    }
    void countSaysHowManyAndSinceWhen()
    {
        QFETCH(int, cards);
        QFETCH(int, months);
        QFETCH(QString, text);
        TempProgramFolder folder;
        QByteArray archive;
        for (int i = 0; i < cards; ++i) {
            TSchedaCandidato card;
            card.Candidato = QStringLiteral("Candidato %1").arg(i + 1);
            archive += card.encode();
        }
        folder.write(CandidateArchive::fileName(), archive);
        // Every card last changed long ago.
        folder.write(CardDates::fileName(), "{\"base\": \"2020-01-01\", \"schede\": {}}");
        RetentionList list;
        list.show();
        list.spnMesi->setValue(months);
        list.btnAggiorna->click();
        QCOMPARE(list.lstCandidati->topLevelItemCount(), cards);
        QCOMPARE(list.lblConteggio->text(), text);
        QCOMPARE(list.lblConteggio->accessibleName(), text);
    }
};

SELVORA_TEST_MAIN(TestRetentionList)
#include "tst_retentionlist.moc"
