// The settings key: read conversions, writes on disk at once, another process's writes seen at the
// next read (a real second process: this test program in its writer mode), installer defaults.
#include "app/SettingsStore.h"
#include "platform/SettingsFile.h"
#include "tests/support/XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <QSettings>

#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Counts the replacements and closed writes of one file name in a folder.
class FileWrites {
public:
    explicit FileWrites(const QString& file) : m_name(QFileInfo(file).fileName().toUtf8()) {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                          IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileWrites() { close(m_fd); }
    int Count() {
        alignas(inotify_event) char buffer[8192];
        ssize_t n;
        while ((n = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len && m_name == e->name) ++m_count;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return m_count;
    }

private:
    int m_fd = -1;
    int m_count = 0;
    QByteArray m_name;
};

// Collects the debug stream's lines while it lives.
class DebugLines {
public:
    DebugLines() { s_lines.clear(); m_previous = qInstallMessageHandler(Collect); }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    int Containing(const QString& text) const {
        int n = 0;
        for (const QString& line : s_lines) n += line.contains(text);
        return n;
    }

private:
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// Makes `path` a settings path that is no regular file.
bool MakeNotRegular(const QString& kind, const QString& path) {
    if (kind == QLatin1String("fifo")) return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return QDir().mkpath(path);
}

// Starts the main program on the settings path `settings` with a private runtime folder; it ends
// itself `quitAfterMs` after its start.
void StartProgram(QProcess& program, const QString& settings, const QTemporaryDir& runtime, int quitAfterMs,
                  const QString& platform, const QString& display = QString()) {
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VARNEL_SETTINGS"), settings);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("VARNEL_PROGRAM_DIR"), QStringLiteral(VK_PROGRAM_DIR));
    env.insert(QStringLiteral("VARNEL_QUIT_AFTER_MS"), QString::number(quitAfterMs));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VK_PROGRAM_DIR "/VarnelKestrix"), QStringList());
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

    // Values of any text survive a write and read back the same, here and in the framework's reader
    // that a peer may use.
    void writtenTextsReadBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "LogSavePath" << "/home/u/log.txt";
        QTest::newRow("comma") << "V" << "a, b,c";
        QTest::newRow("semicolon and equals") << "V" << "x;y=z";
        QTest::newRow("leading at sign") << "V" << "@Variant(\\0\\0\\0\\x41)";
        QTest::newRow("quotes and backslashes") << "V" << "say \"hi\" C:\\dir\\";
        QTest::newRow("blanks at the ends") << "V" << "  padded  ";
        QTest::newRow("tabs at the ends") << "V" << "\tpadded\t";
        QTest::newRow("line breaks") << "V" << "one\ntwo\r\n";
        QTest::newRow("control and hex after") << "V" << QString::fromUtf8("\x01" "beef");
        QTest::newRow("non-ASCII") << "KO/SupportName" << QString::fromUtf8("지원팀에 문의 Grüße");
        QTest::newRow("empty") << "V" << "";
        QTest::newRow("group named General") << "General/x" << "1";
    }
    void writtenTextsReadBack() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        platform::SettingsKey(kKey).setValue(name, text);
        platform::SettingsKey key(kKey);
        QVERIFY(key.contains(name));
        QCOMPARE(key.ReadText(name), text);
        QSettings peer(m_file, QSettings::IniFormat);
        QCOMPARE(peer.value(name).type(), QVariant::String);
        QCOMPARE(peer.value(name).toString(), text);
    }

    // A file the framework's writer made (every settings file before our own writer) reads back the
    // same texts: it escapes a tab at a value's end instead of quoting it.
    void frameworkWrittenTextsReadBack_data() { writtenTextsReadBack_data(); }
    void frameworkWrittenTextsReadBack() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        {
            QSettings former(m_file, QSettings::IniFormat);
            former.setValue(name, text);
        }
        platform::SettingsKey key(kKey);
        QVERIFY(key.contains(name));
        QCOMPARE(key.ReadText(name), text);
    }

    // Serialised forms of the framework, broken escapes and other odd text read as plain text.
    void hostileFileReadsAsText_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("variant") << QByteArray("[Other]\nzzz=@Variant(\\0\\0\\0\\x41)")
                                 << QString::fromLatin1("@Variant(\0\0\0A)", 14);
        QTest::newRow("byte array") << QByteArray("[Other]\nzzz=@ByteArray(abc)") << "@ByteArray(abc)";
        QTest::newRow("rect") << QByteArray("[Other]\nzzz=@Rect(1 2 3 4)") << "@Rect(1 2 3 4)";
        QTest::newRow("invalid") << QByteArray("[Other]\nzzz=@Invalid()") << "@Invalid()";
        QTest::newRow("doubled at sign") << QByteArray("[Other]\nzzz=@@Variant(x)") << "@Variant(x)";
        QTest::newRow("endless hex escape") << QByteArray("[Other]\nzzz=\\xffffffffffffffffffff") << QString(QChar(0xffff));
        QTest::newRow("unclosed quote") << QByteArray("[Other]\nzzz=\"abc") << "abc";
        QTest::newRow("unclosed section") << QByteArray("[Other\nzzz=1") << "1";
        QTest::newRow("comment") << QByteArray("[Other]\nzzz=1 ; note\n;zzz=2") << "1";
        QTest::newRow("escaped section") << QByteArray("[O%74her]\nzzz=t") << "t";
        QTest::newRow("not UTF-8") << QByteArray("[Other]\nzzz=caf\xe9") << QString::fromLatin1("caf\xe9");
    }
    void hostileFileReadsAsText() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        WriteRaw(m_file, stored + '\n');
        platform::SettingsKey key(kKey);
        QCOMPARE(key.ReadText(QStringLiteral("Other/zzz")), text);
        // A write keeps the value as text: the framework's reader then takes it as text too.
        key.setValue(QStringLiteral("LanguageType"), QStringLiteral("7"));
        QCOMPARE(platform::SettingsKey(kKey).ReadText(QStringLiteral("Other/zzz")), text);
        QCOMPARE(QSettings(m_file, QSettings::IniFormat).value(QStringLiteral("Other/zzz")).toString(), text);
    }

    // A FIFO or a folder where the file should be: never opened, one debug line, values in memory.
    void notRegularFileKeptInMemory_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void notRegularFileKeptInMemory() {
        QFETCH(QString, kind);
        QVERIFY(MakeNotRegular(kind, m_file));
        alarm(20);  // a blocking open would hang here: end the test instead
        DebugLines debug;
        QVERIFY(LayDownInstallerDefaults(kKey));
        platform::SettingsKey(kKey).setValue(QStringLiteral("ShowWarning"), true);
        platform::SettingsKey key(kKey);
        QVERIFY(key.ReadBoolean(QStringLiteral("ShowWarning")));
        QCOMPARE(key.ReadInteger(QStringLiteral("AverageUpdateSize")), 10485760);
        alarm(0);
        QCOMPARE(debug.Containing(m_file), 1);
        const QFileInfo info(m_file);
        QVERIFY(kind == QLatin1String("fifo") ? !info.isFile() && !info.isDir() : info.isDir());
        if (info.isDir()) QVERIFY(QDir(m_file).isEmpty());
    }

    void installerDefaultsInOneWrite() {
        WriteRaw(m_file, "[General]\nkxVersion=9.9.9.9\n");
        FileWrites writes(m_file);
        QVERIFY(LayDownInstallerDefaults(kKey));
        QCOMPARE(writes.Count(), 1);
        QVERIFY(LayDownInstallerDefaults(kKey));  // nothing absent: nothing written
        QCOMPARE(writes.Count(), 1);
    }

    // The real start-up of the main program under an X server with such a settings path: it starts
    // and ends cleanly, and the values written afterwards read back as written.
    void startupSurvivesHostileSettings_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("serialised picture") << "variant";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void startupSurvivesHostileSettings() {
        QFETCH(QString, kind);
        XvfbServer server;
        if (server.Display().isEmpty()) QSKIP("Xvfb is not available");
        QTemporaryDir settingsFolder, runtime;
        const QString file = settingsFolder.filePath(QStringLiteral("Varnel Kestrix.ini"));
        if (kind == QLatin1String("variant")) WriteRaw(file, "[Other]\nzzz=@Variant(\\0\\0\\0\\x41)\n");
        else QVERIFY(MakeNotRegular(kind, file));
        QProcess program;
        StartProgram(program, file, runtime, 1000, QStringLiteral("xcb"), server.Display());
        const bool ended = program.waitForFinished(30000);
        if (!ended) program.kill(), program.waitForFinished();
        QVERIFY2(ended, "the start hung");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString debug = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(debug.count(QStringLiteral("is not a regular file")), kind == QLatin1String("variant") ? 0 : 1);

        qputenv("VARNEL_SETTINGS", file.toUtf8());
        if (kind == QLatin1String("variant")) {
            platform::SettingsKey key(kKey);
            QVERIFY(key.ReadBoolean(QStringLiteral("ResizeAppforDPI")));
            QCOMPARE(key.ReadInteger(QStringLiteral("AverageUpdateSize")), 10485760);
            QVERIFY(key.ReadText(QStringLiteral("Other/zzz")).startsWith(QLatin1String("@Variant(")));
            key.setValue(QStringLiteral("LanguageType"), QStringLiteral("7"));
            QCOMPARE(platform::SettingsKey(kKey).ReadInteger(QStringLiteral("LanguageType")), 7);
        } else {
            const QFileInfo info(file);
            QVERIFY(kind == QLatin1String("fifo") ? !info.isFile() && !info.isDir() : info.isDir());
        }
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
        QProcess program;
        StartProgram(program, m_file, runtime, 0, QStringLiteral("offscreen"));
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
