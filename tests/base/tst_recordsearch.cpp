// The search engine told of its progress: the cards read rise block by block
// up to the whole, and a search cancelled at the first, a middle or the last
// call lists nothing (no list cut short), says it was cancelled and leaves
// the file as it was.
#include "base/core/RecordSearch.h"
#include "support/core/CoreTestMain.h"
#include "support/core/TempProgramFolder.h"

#include <QDir>

namespace {

constexpr int kSize = 40;
const RecordSearch::Field kName {0, 38, RecordSearch::Layout::LengthPrefixed};

// Card n holds "Rossi n" for odd n, "Bianchi n" for even ones.
QByteArray file(int cards)
{
    QByteArray bytes;
    for (int n = 1; n <= cards; ++n) {
        const QByteArray name = (n % 2 ? "Rossi " : "Bianchi ") + QByteArray::number(n);
        QByteArray record(kSize, '\0');
        record[0] = char(name.size());
        record.replace(1, name.size(), name);
        bytes += record;
    }
    return bytes;
}

JobResult search(const QString& path, RecordSearch::Listing* listing, const Progress& progress)
{
    RecordSearch::Criteria criteria;
    criteria.add(kName, QStringLiteral("rossi"));
    return RecordSearch::scan(
        path, kSize, listing, [&criteria](const char* record) { return criteria.accepts(record); },
        [](const char* record) { return QString::fromLatin1(record + 1, record[0]); }, progress);
}

} // namespace

class TestRecordSearch : public QObject
{
    Q_OBJECT

private slots:
    void init() { RecordFile::setBlockBytes(4 * kSize); }
    void cleanup() { RecordFile::setBlockBytes(0); }

    void progressRisesBlockByBlock()
    {
        TempProgramFolder folder;
        folder.write(QStringLiteral("a.vai"), file(10));
        RecordSearch::Listing listing;
        QStringList told;
        QVERIFY(search(folder.file(QStringLiteral("a.vai")), &listing, [&](qint64 done, qint64 total) {
            told << QStringLiteral("%1/%2").arg(done).arg(total);
            return true;
        }));
        QCOMPARE(told, (QStringList {"4/10", "8/10", "10/10"}));
        QCOMPARE(listing.positions, (QList<qint64> {1, 3, 5, 7, 9}));
        QCOMPARE(listing.lines.first(), QStringLiteral("Rossi 1"));
    }

    void cancelledSearchListsNothing_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::newRow("first call") << 1;
        QTest::newRow("a middle call") << 2;
        QTest::newRow("last call") << 3;
    }
    void cancelledSearchListsNothing()
    {
        QFETCH(int, stopAt);
        TempProgramFolder folder;
        folder.write(QStringLiteral("a.vai"), file(10));
        RecordSearch::Listing listing;
        listing.lines << QStringLiteral("earlier");
        int call = 0;
        const JobResult result =
            search(folder.file(QStringLiteral("a.vai")), &listing, [&](qint64, qint64) { return ++call < stopAt; });
        QVERIFY(result.isCancelled());
        QVERIFY(!result.isFailed());
        QCOMPARE(call, stopAt);
        QVERIFY(listing.lines.isEmpty());
        QVERIFY(listing.positions.isEmpty());
        QCOMPARE(folder.read(QStringLiteral("a.vai")), file(10));
    }

    // A file that cannot be opened is a failure, not a cancel.
    void unreadableFileFails()
    {
        TempProgramFolder folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("a.vai")));
        RecordSearch::Listing listing;
        const JobResult result =
            search(folder.file(QStringLiteral("a.vai")), &listing, [](qint64, qint64) { return false; });
        QVERIFY(result.isFailed());
        QVERIFY(!result.isCancelled());
    }
};

SELVORA_CORE_TEST_MAIN(TestRecordSearch)
#include "tst_recordsearch.moc"
