// Salva of the invoice editor when the disk fails under it, or when the name of the archive's
// journal is taken by something of the user's: what the window tells is what the archive holds.
#include "EditorTestSupport.h"
#include "PowerCuts.h"

#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kArchiveFailure =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kOverwritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// A folder holding a letter and a folder with a photo.
void makeUserFolder(const QString &path)
{
    ASSERT_TRUE(QDir().mkdir(path));
    ASSERT_TRUE(writeFile(path + QStringLiteral("/lettera.txt"), "Gentile cliente,\n"));
    ASSERT_TRUE(QDir().mkdir(path + QStringLiteral("/foto")));
    ASSERT_TRUE(writeFile(path + QStringLiteral("/foto/a.jpg"), QByteArray("\xFF\xD8\xFF\xE0", 4)));
}

// Has steps of a save fail with an I/O error in turn, from the record's sync on: each the first
// step of its kind on its file (a file name) after the one before failed.
class FailingInTurn : public FileWrite::StepWatcher
{
public:
    using Turn = std::pair<FileWrite::Step, QString>;
    explicit FailingInTurn(QList<Turn> turns) : m_turns(std::move(turns))
    {
        FileWrite::setStepWatcher(this);
    }
    ~FailingInTurn() override { FileWrite::setStepWatcher(nullptr); }
    FailingInTurn(const FailingInTurn &) = delete;
    FailingInTurn &operator=(const FailingInTurn &) = delete;
    void before(FileWrite::Step step, const QString &path) override
    {
        const QString file = QFileInfo(path).fileName();
        m_now = m_synced && !m_turns.isEmpty() && m_turns.first() == Turn{step, file};
        if (m_now)
            m_turns.removeFirst();
        m_synced = m_synced || (step == FileWrite::Step::Sync && file == u"2026.fat");
    }
    bool fails(FileWrite::Step, const QString &) override { return m_now; }
    // Those that did not come.
    const QList<Turn> &left() const { return m_turns; }

private:
    QList<Turn> m_turns;
    bool m_synced = false;
    bool m_now = false;
};

class InvoiceSaveErrorsTest : public InvoiceArchiveFixture
{
protected:
    QString journal() const { return RecordFile::journalPath(archive()); }
    QByteArray bytes() const { return folder.read(QStringLiteral("2026.fat")); }
    Record record(int number) const
    {
        const int size = Layouts::document().size();
        return Record(Layouts::document(), bytes().mid((number - 1) * size, size));
    }
    // A new invoice, its customer typed in.
    void newInvoice(const QString &number, const QString &customer)
    {
        click(QStringLiteral("cmdNuovo"));
        typeInto(QStringLiteral("txtCliente"), customer);
        set(QStringLiteral("txtNumFatt"), number);
        set(QStringLiteral("txtData"), QStringLiteral("01/12/2026"));
        fillRow(1, QStringLiteral("3"), QStringLiteral("9,99"), QStringLiteral("10"));
        set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    }
    void typeInto(const QString &name, const QString &text)
    {
        QLineEdit *e = edit(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    void save()
    {
        auto *b = qobject_cast<QAbstractButton *>(ed->control(QStringLiteral("cmdSalva")));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // A restart: a new editor on the same archive shows its last invoice, of `customer` at
    // `position`.
    void restartShowsLast(const QString &customer, const QString &position)
    {
        TfrmFatture restarted;
        restarted.openYear({archive(), QStringLiteral("2026")});
        auto *last =
            qobject_cast<QAbstractButton *>(restarted.control(QStringLiteral("cmdUltimo")));
        ASSERT_NE(last, nullptr);
        last->click();
        EXPECT_EQ(restarted.text(QStringLiteral("txtCliente")), customer);
        EXPECT_EQ(restarted.text(QStringLiteral("lblPosizione")), position);
    }
};

} // namespace

// The folder's sync after the journal's removal fails (an I/O error), for a new invoice and
// for a stored one changed: the window shows the archive message, and the archive is byte for
// byte as before, with no journal left, so that after a restart too the invoice is not there.
// Salva again, the error gone, stores the invoice once: a third record, not a third and a
// fourth with the same number; the changed invoice over itself.
TEST_F(InvoiceSaveErrorsTest, AnErrorAtTheFolderSyncShowsTheArchiveMessageAndChangesNothing)
{
    addRecords({QStringLiteral("Primo"), QStringLiteral("Secondo")});
    const struct {
        const char *what, *position;
        QString told;
    } cases[] = {{"new invoice", "", kAppended}, {"stored invoice changed", "3", kOverwritten}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (QByteArray(c.what) == "new invoice")
            newInvoice(QStringLiteral("7"), QStringLiteral("Bianchi Spa"));
        else
            typeInto(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Srl"));
        const QByteArray before = bytes();
        msgs.clear();
        {
            PowerCuts disk(folder.path());
            disk.failing = {9};
            save();
            // The step that failed: the folder's sync that follows the journal's removal.
            EXPECT_EQ(disk.failed, QStringList{QStringLiteral("9 SyncFolder 2026.fat.jnl")});
            EXPECT_EQ(disk.steps.value(7), QStringLiteral("8 Remove 2026.fat.jnl"));
        }
        ASSERT_EQ(msgs.texts(), QStringList{kArchiveFailure});
        EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
        EXPECT_EQ(bytes(), before);
        EXPECT_FALSE(QFileInfo::exists(journal()));
        EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString::fromLatin1(c.position));

        msgs.clear();
        save();
        ASSERT_EQ(msgs.texts(), QStringList{c.told});
        EXPECT_EQ(records(), 3);
        EXPECT_EQ(bytes().left(2 * Layouts::document().size()),
                  before.left(2 * Layouts::document().size()));
        EXPECT_EQ(record(3).text(QStringLiteral("NumFatt")), QStringLiteral("7"));
        EXPECT_EQ(record(3).text(QStringLiteral("Cliente")), text(QStringLiteral("txtCliente")));
        EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
        EXPECT_FALSE(QFileInfo::exists(journal()));
    }
    EXPECT_EQ(record(3).text(QStringLiteral("Cliente")), QStringLiteral("Bianchi Srl"));
}

// A disk that stops syncing at the folder's sync after the journal's removal (every sync from
// there on fails): Salva of a stored invoice changed shows the archive message, and a restart
// (a new editor on the same archive) shows the invoice as it was stored, the archive byte for
// byte as before. Salva again, the disk working, stores the change over it, once.
TEST_F(InvoiceSaveErrorsTest, ADiskThatStopsSyncingShowsTheArchiveMessageAndTheInvoiceAsStored)
{
    addRecords({QStringLiteral("Primo"), QStringLiteral("Secondo")});
    newInvoice(QStringLiteral("7"), QStringLiteral("Bianchi Spa"));
    save();
    ASSERT_EQ(msgs.texts(), QStringList{kAppended});
    typeInto(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Srl"));
    const QByteArray before = bytes();
    msgs.clear();
    {
        PowerCuts disk(folder.path());
        disk.syncsFailFrom = 9;
        save();
        EXPECT_EQ(disk.failed.value(0), QStringLiteral("9 SyncFolder 2026.fat.jnl"));
    }
    ASSERT_EQ(msgs.texts(), QStringList{kArchiveFailure});
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    restartShowsLast(QStringLiteral("Bianchi Spa"), QStringLiteral("3"));
    EXPECT_EQ(msgs.texts(), QStringList{kArchiveFailure});
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(QFileInfo::exists(journal()));

    msgs.clear();
    save();
    ASSERT_EQ(msgs.texts(), QStringList{kOverwritten});
    EXPECT_EQ(records(), 3);
    EXPECT_EQ(bytes().left(2 * Layouts::document().size()),
              before.left(2 * Layouts::document().size()));
    EXPECT_EQ(record(3).text(QStringLiteral("Cliente")), QStringLiteral("Bianchi Srl"));
    EXPECT_EQ(record(3).text(QStringLiteral("NumFatt")), QStringLiteral("7"));
    EXPECT_FALSE(QFileInfo::exists(journal()));
}

// Three errors at the end of Salva of a new invoice, the disk working again afterwards: the
// folder's sync after the journal's removal, then the write of the journal made to take the
// save back, then the archive's cut back. The window shows the archive message; a restart (a
// new editor on the same archive) finds the three invoices it had, byte for byte, and Salva
// again stores invoice 4 once: four records, not five with invoice 4 twice.
TEST_F(InvoiceSaveErrorsTest, ThreeErrorsAtTheEndOfASaveNeverStoreTheInvoiceTwice)
{
    addRecords({QStringLiteral("Primo"), QStringLiteral("Secondo"), QStringLiteral("Terzo")});
    newInvoice(QStringLiteral("4"), QStringLiteral("Bianchi Spa"));
    const QByteArray before = bytes();
    msgs.clear();
    {
        FailingInTurn disk({{FileWrite::Step::SyncFolder, QStringLiteral("2026.fat.jnl")},
                            {FileWrite::Step::Write, QStringLiteral("2026.fat.jnl")},
                            {FileWrite::Step::Cut, QStringLiteral("2026.fat")}});
        save();
        EXPECT_TRUE(disk.left().isEmpty()) << "each error was met";
    }
    ASSERT_EQ(msgs.texts(), QStringList{kArchiveFailure});
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    restartShowsLast(QStringLiteral("Terzo"), QStringLiteral("3"));
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(QFileInfo::exists(journal()));

    msgs.clear();
    save();
    ASSERT_EQ(msgs.texts(), QStringList{kAppended});
    EXPECT_EQ(records(), 4);
    EXPECT_EQ(bytes().left(before.size()), before);
    EXPECT_EQ(record(4).text(QStringLiteral("NumFatt")), QStringLiteral("4"));
    EXPECT_EQ(record(4).text(QStringLiteral("Cliente")), QStringLiteral("Bianchi Spa"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("4"));
}

// The journal's name "2026.fat.jnl" taken by the user's folder with files, an empty folder, a
// link to a folder elsewhere, a FIFO: Salva stores the new invoice as usual. The folder with
// files is moved aside to "2026.fat.jnl.1", its files byte for byte; the link goes and the
// folder it pointed at keeps its files; nothing is left under the journal's name.
TEST_F(InvoiceSaveErrorsTest, AJournalNameTakenByAFolderALinkOrAFifoStopsNoSave)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + QStringLiteral("/documenti");
    makeUserFolder(target);
    const QMap<QString, QByteArray> targetFiles = entriesBelow(elsewhere.path());
    addRecords({QStringLiteral("Primo")});
    const char *cases[] = {"folder with files", "empty folder", "link to a folder", "fifo"};
    int number = 1;
    for (const char *what : cases) {
        SCOPED_TRACE(what);
        const QByteArray w(what);
        const QByteArray jname = QFile::encodeName(journal());
        if (w == "folder with files")
            makeUserFolder(journal());
        else if (w == "empty folder")
            ASSERT_TRUE(QDir().mkdir(journal()));
        else if (w == "link to a folder")
            ASSERT_EQ(symlink(QFile::encodeName(target).constData(), jname.constData()), 0);
        else
            ASSERT_EQ(mkfifo(jname.constData(), 0600), 0);
        const QMap<QString, QByteArray> userFiles = entriesBelow(journal());
        const QByteArray before = bytes();
        newInvoice(QString::number(++number), QStringLiteral("Cliente %1").arg(number));
        msgs.clear();
        alarm(20); // a FIFO opened for good would hang here
        save();
        alarm(0);
        ASSERT_EQ(msgs.texts(), QStringList{kAppended});
        EXPECT_EQ(records(), number);
        EXPECT_EQ(bytes().left(before.size()), before);
        EXPECT_EQ(record(number).text(QStringLiteral("NumFatt")), QString::number(number));
        EXPECT_FALSE(QFileInfo::exists(journal()) || QFileInfo(journal()).isSymLink());
        if (w == "folder with files") {
            EXPECT_EQ(userFiles.size(), 3);
            EXPECT_EQ(entriesBelow(journal() + QStringLiteral(".1")), userFiles);
        }
        EXPECT_EQ(entriesBelow(elsewhere.path()), targetFiles);
    }
    // Only the archive and the folder moved aside: nothing else was made or left.
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Name),
              (QStringList{QStringLiteral("2026.fat"), QStringLiteral("2026.fat.jnl.1")}));
}

// A folder with files under the journal's name that cannot be moved aside (every name from
// "2026.fat.jnl.1" to "2026.fat.jnl.99" taken): Salva shows the archive message, the log names
// the journal's path, and nothing in the program folder changes, byte for byte.
TEST_F(InvoiceSaveErrorsTest, AJournalNameThatCannotBeFreedShowsTheArchiveMessageAndLogsItsPath)
{
    addRecords({QStringLiteral("Primo")});
    makeUserFolder(journal());
    for (int n = 1; n <= 99; ++n)
        folder.write(QStringLiteral("2026.fat.jnl.%1").arg(n), QByteArray::number(n));
    const QMap<QString, QByteArray> everything = entriesBelow(folder.path());
    newInvoice(QStringLiteral("2"), QStringLiteral("Bianchi Spa"));
    msgs.clear();
    LoggedWarnings log;
    save();
    ASSERT_EQ(msgs.texts(), QStringList{kArchiveFailure});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(entriesBelow(folder.path()), everything);
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    bool named = false;
    for (const QString &line : log.lines())
        named = named || line.contains(journal());
    EXPECT_TRUE(named) << qPrintable(log.lines().join(u'\n'));
}
