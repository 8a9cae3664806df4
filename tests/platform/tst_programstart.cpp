// Starting a program by full path with an argument list: every argument arrives as one word.
#include "platform/ProgramStart.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void argumentsArriveWhole();
    void keepsNoneOfTheCallersStreams();
    void refusals_data();
    void refusals();

private:
    QString Executable(const QString& name, const QByteArray& content);
    QTemporaryDir files;
};

// A file with the execute bit and the given content.
QString TestProgramStart::Executable(const QString& name, const QByteArray& content) {
    QFile f(files.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) return QString();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return f.fileName();
}

void TestProgramStart::argumentsArriveWhole() {
    QTemporaryDir dir;
    const QString stub = dir.filePath("stub"), out = dir.filePath("args");
    QFile f(stub);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                .arg(out).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString model = QStringLiteral("CloneDisk####My \"Disk\"; $(touch %1/pwned) `id`").arg(dir.path());
    QString error;
    QVERIFY2(platform::StartProgram(stub, {model, QStringLiteral("two words")}, &error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 5000);
    QFile r(out);
    QVERIFY(r.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(r.readAll()), model + "\ntwo words\n");
    QVERIFY(!QFile::exists(dir.filePath("pwned")));
}

// A started program that outlives its caller must not hold the caller's output open: a reader of
// that output (a pipe, a test runner) would wait for it to end.
void TestProgramStart::keepsNoneOfTheCallersStreams() {
    QTemporaryDir dir;
    const QString out = dir.filePath("streams");
    const QString stub = Executable("streams", QStringLiteral("#!/bin/sh\ns=\"$(readlink /proc/$$/fd/0) $(readlink /proc/$$/fd/1) $(readlink /proc/$$/fd/2)\"\n"
                                                              "echo \"$s\" > '%1.tmp'; mv '%1.tmp' '%1'\n").arg(out).toUtf8());
    QVERIFY(!stub.isEmpty());
    QVERIFY(platform::StartProgram(stub, {}));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 5000);
    QFile r(out);
    QVERIFY(r.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(r.readAll()), QStringLiteral("/dev/null /dev/null /dev/null\n"));
}

void TestProgramStart::refusals_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("relative") << QStringLiteral("VarnelSMART");
    QTest::newRow("empty") << QString();
    QTest::newRow("missing") << QStringLiteral("/nonexistent/VarnelSMART");
    QTest::newRow("folder") << QStringLiteral("/tmp");
    QTest::newRow("not executable") << QStringLiteral("/etc/passwd");
    // Executable files the system cannot start: never handed to a shell instead.
    QTest::newRow("missing interpreter") << Executable("bad-interpreter", "#!/nonexistent/interpreter\n");
    QTest::newRow("no known format") << Executable("plain-text", "touch '" + QFile::encodeName(files.filePath("ran")) + "'\n");
}

void TestProgramStart::refusals() {
    QFETCH(QString, path);
    QString error;
    QVERIFY(!platform::StartProgram(path, {}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(files.filePath("ran")));
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
