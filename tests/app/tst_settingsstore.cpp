// The settings key: read conversions, writes on disk at once, another process's writes seen at the
// next read (a real second process: this test program in its writer mode), installer defaults.
#include "app/SettingsStore.h"
#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <cstring>

namespace {
const QString kKey = QString::fromLatin1(kProductKeyPath);

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteRaw(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Writer mode: "set <name> <value>" writes, "get <name>" prints the text read; each answers a line.
int RunSettingsPeer() {
    QTextStream in(stdin), out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == QLatin1String("set")) {
            platform::SettingsKey key(kKey);
            key.setValue(parts[1], parts[2]);
            out << "ok" << Qt::endl;
        } else if (parts.size() == 2 && parts[0] == QLatin1String("get")) {
            platform::SettingsKey key(kKey);
            out << key.ReadText(parts[1]) << Qt::endl;
        }
    }
    return 0;
}

class Peer {
public:
    Peer() {
        m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--settings-peer")});
        m_process.waitForStarted();
    }
    ~Peer() {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }
    QString Ask(const QString& command) {
        m_process.write(command.toUtf8() + '\n');
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(10000)) return QStringLiteral("<no answer>");
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
};
}  // namespace

// On a memory file system a write costs no flush to disk, so two writes can share a clock tick of
// the file's modification time: the case a settings cache keyed by size and time gets wrong.
QString ScratchTemplate() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable()) return QStringLiteral("/dev/shm/vk-settings-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/vk-settings-XXXXXX");
}

class SettingsStoreTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir{ScratchTemplate()};
    QString m_file;

private slots:
    void init() {
        // A file of its own per case: the raw writes below do not go through the key's writer.
        static int n = 0;
        m_file = m_dir.filePath(QStringLiteral("key-%1.ini").arg(++n));
        qputenv("VARNEL_SETTINGS", m_file.toUtf8());
    }

    void readConversions_data() {
        QTest::addColumn<QByteArray>("stored");  // the line in the file, or empty for absent
        QTest::addColumn<bool>("boolean");
        QTest::addColumn<int>("integer");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << QByteArray() << false << 0 << "";
        QTest::newRow("empty") << QByteArray("V=") << false << 0 << "";
        QTest::newRow("digit 0") << QByteArray("V=0") << false << 0 << "0";
        QTest::newRow("false") << QByteArray("V=false") << false << 0 << "false";
        QTest::newRow("FALSE") << QByteArray("V=FALSE") << false << 0 << "FALSE";
        QTest::newRow("False") << QByteArray("V=False") << false << 0 << "False";
        QTest::newRow("digit 1") << QByteArray("V=1") << true << 1 << "1";
        QTest::newRow("true") << QByteArray("V=true") << true << 0 << "true";
        QTest::newRow("other text") << QByteArray("V=no") << true << 0 << "no";
        QTest::newRow("integer 7") << QByteArray("V=7") << true << 7 << "7";
        QTest::newRow("text \"7\"") << QByteArray("V=\"7\"") << true << 7 << "7";
        QTest::newRow("text with comma") << QByteArray("V=a, b") << true << 0 << "a, b";
    }
    void readConversions() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, boolean);
        QFETCH(int, integer);
        QFETCH(QString, text);
        WriteRaw(m_file, "[General]\n" + stored + '\n');
        platform::SettingsKey key(kKey);
        QCOMPARE(key.ReadBoolean(QStringLiteral("V")), boolean);
        QCOMPARE(key.ReadInteger(QStringLiteral("V")), integer);
        QCOMPARE(key.ReadText(QStringLiteral("V")), text);
    }

    void storedForms() {
        platform::SettingsKey key(kKey);
        key.setValue(QStringLiteral("ShowWarning"), false);
        key.setValue(QStringLiteral("WarningValue"), 50);
        key.setValue(QStringLiteral("LanguageType"), QStringLiteral("7"));
        // On disk before the object goes away.
        const QByteArray bytes = FileBytes(m_file);
        QVERIFY(bytes.contains("ShowWarning=false"));
        QVERIFY(bytes.contains("WarningValue=50"));
        QVERIFY(bytes.contains("LanguageType=7"));
        QCOMPARE(key.ReadInteger(QStringLiteral("LanguageType")), 7);
    }

    void secondProcessSeesEveryWrite() {
        Peer peer;
        // This process writes and loads one value, the peer rewrites it at the same size within
        // about a millisecond: the next load must see the peer's value.
        for (int i = 0; i < 200; ++i) {
            const QString mine = QString::number(i % 2), theirs = QString::number((i + 1) % 2);
            {
                platform::SettingsKey key(kKey);
                key.setValue(QStringLiteral("ShowTrayIcon"), mine);
            }
            QCOMPARE(platform::SettingsKey(kKey).ReadText(QStringLiteral("ShowTrayIcon")), mine);
            QCOMPARE(peer.Ask(QStringLiteral("set ShowTrayIcon ") + theirs), QStringLiteral("ok"));
            QCOMPARE(platform::SettingsKey(kKey).ReadText(QStringLiteral("ShowTrayIcon")), theirs);
        }
        // And the other way round, with this process's copy of the key kept open.
        platform::SettingsKey held(kKey);
        for (int i = 0; i < 50; ++i) {
            const QString v = QString::number((i + 1) % 2);
            held.setValue(QStringLiteral("FirstTimeLaunch"), v);
            QCOMPARE(peer.Ask(QStringLiteral("get FirstTimeLaunch")), v);
        }
    }

    void sameSizeRewriteWithinOneTickSeen() {
        // A second writer that this process's settings cache does not know: the same file under
        // another name. Its rewrites land microseconds after this process loaded the file.
        const QByteArray real = m_file.toUtf8(), other = "/proc/self/root" + real;
        for (int i = 0; i < 200; ++i) {
            const QString mine = QString::number(i % 2), theirs = QString::number((i + 1) % 2);
            platform::SettingsKey(kKey).setValue(QStringLiteral("DontShow"), mine);
            QCOMPARE(platform::SettingsKey(kKey).ReadText(QStringLiteral("DontShow")), mine);
            qputenv("VARNEL_SETTINGS", other);
            platform::SettingsKey(kKey).setValue(QStringLiteral("DontShow"), theirs);
            qputenv("VARNEL_SETTINGS", real);
            QCOMPARE(platform::SettingsKey(kKey).ReadText(QStringLiteral("DontShow")), theirs);
        }
    }

    void writeKeepsAnotherProcessesValue() {
        Peer peer;
        for (int i = 0; i < 50; ++i) {
            const QString v = QString::number(i % 2);
            platform::SettingsKey key(kKey);
            key.ReadText(QStringLiteral("TaskName"));  // this process now holds a copy of the file
            QCOMPARE(peer.Ask(QStringLiteral("set TaskName ") + v), QStringLiteral("ok"));
            key.setValue(QStringLiteral("SmartctlFolderPath"), v);
            QCOMPARE(peer.Ask(QStringLiteral("get TaskName")), v);
        }
    }

    void installerDefaultsLaidDownOnce() {
        QTemporaryDir cwd;
        const QString old = QDir::currentPath();
        QDir::setCurrent(cwd.path());
        WriteRaw(m_file, "[General]\nkxVersion=9.9.9.9\n");
        QVERIFY(QFileInfo(InstallerDefaultsPath()).isReadable());
        QVERIFY(LayDownInstallerDefaults(kKey));
        QDir::setCurrent(old);
        QVERIFY(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

        platform::SettingsKey key(kKey);
        QCOMPARE(key.ReadText(QStringLiteral("kxVersion")), QStringLiteral("9.9.9.9"));  // present: kept
        QCOMPARE(key.ReadInteger(QStringLiteral("AverageUpdateSize")), 10485760);
        for (const char* group : {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"}) {
            const QString g = QString::fromLatin1(group);
            QVERIFY2(key.ReadText(g + "/kxUpdateNewLink").startsWith("https://www.varnelmorrow.example/"), group);
            QVERIFY2(key.ReadText(g + "/kxUpdateNewLink").endsWith('/'), group);  // a file name is appended
            QVERIFY2(!key.ReadText(g + "/kxUpdateLink").isEmpty(), group);
            QVERIFY2(!key.ReadText(g + "/SupportName").isEmpty(), group);
            QVERIFY2(key.ReadText(g + "/SupportLink").startsWith("https://www.varnelmorrow.example/"), group);
        }
        QCOMPARE(key.ReadText(QStringLiteral("KO/SupportName")), QString::fromUtf8("지원팀에 문의"));
        QVERIFY(!platform::InstallDefaults(kKey, m_dir.filePath(QStringLiteral("missing.ini"))));
    }

    // The main program lays the installer's values down at its start, keeping what is there.
    void startupLaysDownInstallerDefaults() {
        WriteRaw(m_file, "[General]\nkxVersion=9.9.9.9\n");
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VARNEL_SETTINGS"), m_file);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("VARNEL_PROGRAM_DIR"), QStringLiteral(VK_PROGRAM_DIR));
        env.insert(QStringLiteral("VARNEL_QUIT_AFTER_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VK_PROGRAM_DIR "/VarnelKestrix"), QStringList());
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);

        platform::SettingsKey key(kKey);
        QCOMPARE(key.ReadText(QStringLiteral("kxVersion")), QStringLiteral("9.9.9.9"));
        QCOMPARE(key.ReadInteger(QStringLiteral("AverageUpdateSize")), 10485760);
        QVERIFY(key.ReadText(QStringLiteral("HI/kxUpdateLink")).startsWith("https://www.varnelmorrow.example/"));
        QVERIFY(key.ReadBoolean(QStringLiteral("ResizeAppforDPI")));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--settings-peer") == 0) return RunSettingsPeer();
    SettingsStoreTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsstore.moc"
