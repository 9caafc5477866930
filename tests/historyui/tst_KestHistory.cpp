#include "exampleRecord.h"
#include "history/store/Store.h"
#include "PostgresServer.h"
#include "record/recordJson.h"

#include <csignal>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <utility>

/// The program itself: what it prints, what it leaves with, and what is then in the store.
class tst_KestHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void speaksALanguage_data();
    void speaksALanguage();
    void opensItsWindowInALanguage_data();
    void opensItsWindowInALanguage();
    void tellsProgramsTheSameInEveryLanguage_data();
    void tellsProgramsTheSameInEveryLanguage();
    void takesInWhatItGaveOut();
    void keepsALineAsItCame();
    void takesChineseNamesInThePlainLocale();
    void takesInFolders();
    void takesInTheRestOfAStream();
    void writesTables();
    void writesJunit();
    void writesReports();
    void prunes();
    void sendsToTheServer();
    void sendsNothingFromAServer();
    void staysSoundWhenInterrupted();
    void saysWhyItCannot_data();
    void saysWhyItCannot();

private:
    struct End
    {
        int code;
        QString output;
        QString errors;
    };
    /// `words` in the test's folder, whose store is "runs.sqlite".
    End run(const QStringList &words, const QByteArray &input = {});
    /// Likewise, by a copy of the program whose option.ini is in that folder.
    End runBesideSettings(const QByteArray &settings, const QStringList &words);
    End runOn(const QString &store, const QStringList &words)
    {
        return run(QStringList({QStringLiteral("--store"), store}) + words);
    }
    bool write(const QString &name, const QByteArray &content);
    QByteArray read(const QString &name);

    QTemporaryDir m_folder;
    QString m_program{QStringLiteral(KEST_HISTORY)};
};

namespace {
const QString mac = QStringLiteral("60:60:1F:0A:5F:2A");

/// A run that passed, one that failed after it, and one of another camera on the next day.
QList<RunRecord> threeRuns()
{
    RunRecord failed = exampleRecord();
    RunRecord passed = failed;
    passed.id = QUuid(QStringLiteral("{11111111-8f0a-4c57-9c1e-3a2f5d7b9e10}"));
    passed.begin = failed.begin.addSecs(-60);
    passed.end = failed.end.addSecs(-60);
    passed.outcome = Outcome::Passed;
    passed.reason.clear();
    passed.components[1].verdict = Verdict::Passed;
    passed.components[1].items[1].verdict = Verdict::Passed;
    passed.components[1].items[1].measurements[0].value = 4.2;
    RunRecord other = passed;
    other.id = QUuid(QStringLiteral("{22222222-8f0a-4c57-9c1e-3a2f5d7b9e10}"));
    other.begin = failed.begin.addDays(1);
    other.end = failed.end.addDays(1);
    other.camera.mac = QStringLiteral("60:60:1F:00:00:02");
    other.serial = QStringLiteral("<b>\u001B[31m");
    return {passed, failed, other};
}

QByteArray linesOf(const QList<RunRecord> &runs)
{
    QByteArray lines;
    for (const RunRecord &run : runs) {
        lines += toJson(run, JsonLayout::Line);
    }
    return lines;
}
} // namespace

tst_KestHistory::End tst_KestHistory::run(const QStringList &words, const QByteArray &input)
{
    QProcess program;
    program.setWorkingDirectory(m_folder.path());
    // As on a terminal without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        environment.remove(QLatin1String(display));
    }
    program.setProcessEnvironment(environment);
    program.start(m_program, words);
    program.write(input);
    program.closeWriteChannel();
    if (!program.waitForFinished() || program.exitStatus() != QProcess::NormalExit) {
        return {-1, {}, program.errorString()};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

tst_KestHistory::End tst_KestHistory::runBesideSettings(const QByteArray &settings, const QStringList &words)
{
    const QString copy = m_folder.filePath(QStringLiteral("KestHistory"));
    if (!QFile::exists(copy) && !QFile::copy(m_program, copy)) {
        return {-1, {}, QStringLiteral("the program cannot be copied")};
    }
    if (!write(QStringLiteral("option.ini"), settings)) {
        return {-1, {}, QStringLiteral("option.ini cannot be written")};
    }
    const QString before = std::exchange(m_program, copy);
    End end = run(words);
    m_program = before;
    return end;
}

bool tst_KestHistory::write(const QString &name, const QByteArray &content)
{
    QFile file(m_folder.filePath(name));
    return QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size();
}

QByteArray tst_KestHistory::read(const QString &name)
{
    QFile file(m_folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_KestHistory::initTestCase()
{
    const End end =
        run({QStringLiteral("--store"), QStringLiteral("runs.sqlite"), QStringLiteral("import"), QStringLiteral("-")},
            linesOf(threeRuns()));
    QCOMPARE(end.errors, QString());
    QCOMPARE(end.output, QStringLiteral("3 added, 0 already there, 0 refused\n"));
    QCOMPARE(end.code, 0);
}

void tst_KestHistory::answers_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("begin"); // of what is printed, on standard error where it ends with trouble
    const auto row = [](const char *words, int code, const char *begin) {
        QTest::newRow(words) << QString::fromLatin1(words) << code << QString::fromUtf8(begin);
    };
    const char *const heading =
        "RUN       BEGIN                OUTCOME  MAC                SERIAL     STATION      BATCH    FIRMWARE  "
        "DURATION  FAILURE\n";
    row("list --failed", 0,
        "RUN       BEGIN                OUTCOME  MAC                SERIAL     STATION      BATCH    FIRMWARE  "
        "DURATION  FAILURE\n0b5f6d0e  2026-11-21 09:30:00  failed   60:60:1F:0A:5F:2A  KC0012345  line-2-left  "
        "2026-47  1.2.3       0.48 s  battery.info\n");
    row("list --mac 60601F0A", 0, heading);
    row("list --mac 70", 1, "KestHistory: no such runs\n");
    row("list --mac 70 --json", 1, "[\n]\n");
    row("list --since 2026-11-22", 0,
        "RUN       BEGIN                OUTCOME  MAC                SERIAL    STATION      BATCH    FIRMWARE  "
        "DURATION\n22222222  2026-11-22 09:30:00  passed   60:60:1F:00:00:02  <b>\xEF\xBF\xBD[31m  ");
    row("show 0b5f6d0e", 0, "Run         0b5f6d0e-8f0a-4c57-9c1e-3a2f5d7b9e10\nOutcome     failed\n");
    row("show 0b5f6d0e --json", 0, "{\n    \"batch\": \"2026-47\",\n");
    row("show 0b5f6d0e --junit", 0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites>");
    row("show 99999999", 1, "KestHistory: there is no run \"99999999\"\n");
    row("unit 60:60:1F:99:99:99", 1, "KestHistory: no runs of \"60:60:1F:99:99:99\"\n");
    row("unit 6060", 1,
        "KestHistory: \"6060\" is the beginning of several cameras: 60:60:1F:0A:5F:2A, 60:60:1F:00:00:02, ...\n");
    row("unit 60601F0A5F2A", 0,
        "RUN       BEGIN                OUTCOME  MAC                SERIAL     STATION      BATCH    FIRMWARE  "
        "DURATION  FAILURE\n11111111  2026-11-21 09:29:00  passed   60:60:1F:0A:5F:2A  KC0012345  line-2-left  "
        "2026-47  1.2.3       0.48 s\n0b5f6d0e  2026-11-21 09:30:00  failed   60:60:1F:0A:5F:2A  KC0012345  "
        "line-2-left  2026-47  1.2.3       0.48 s  battery.info\n\n"
        "WHAT                          LAST PASS                 FIRST FAILURE\n"
        "battery.info                  passed: 获取电池信息成功  failed: 获取电池信息成功\n"
        "battery.info/battery.voltage  4.2 V (3.6..4.35)         4.36 V (3.6..4.35)\n");
    row("stats", 0,
        "Period      2026-11-21 to 2026-11-22\nRuns        3: 2 passed, 1 failed, 0 stopped, 0 without answer\n"
        "Cameras     2\nFirst-pass  100.0 %\nFinal       50.0 %\n");
    row("stats --since 2030-01-01", 1, "KestHistory: no runs in this period\n");
    row("status", 0, "Store       runs.sqlite\nRuns        3\nQueued      3\nLast sent   never\nLast error  none\n");
    row("forward", 3, "KestHistory: ");
    row("export --mac 70", 1, "KestHistory: no such runs\n");
    row("lst", 2, "KestHistory: There is no command \"lst\"\nTry --help.\n");
    row("list --colour", 2, "KestHistory: Unknown option 'colour'.\nTry --help.\n");
    row("--version", 0, "KestHistory 1.0.3\n");
    row("import nowhere.json", 3, "KestHistory: nowhere.json: No such file or directory\n");
}

void tst_KestHistory::answers()
{
    QFETCH(QString, words);
    QFETCH(int, code);
    QFETCH(QString, begin);
    const End end = runOn(QStringLiteral("runs.sqlite"), words.split(QLatin1Char(' ')));
    QCOMPARE(end.code, code);
    const bool isTrouble = begin.startsWith(QLatin1String("KestHistory: "));
    QCOMPARE((isTrouble ? end.errors : end.output).left(begin.size()), begin);
    QVERIFY2(isTrouble || end.errors.isEmpty(), qPrintable(end.errors));
    QVERIFY(!end.output.contains(QChar(0x1B)) || words.contains(QLatin1String("json")));
}

void tst_KestHistory::speaksALanguage_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text"); // part of what is printed
    const auto row = [](const char *language, const char *words, int code, const char *text,
                        const char *store = "runs.sqlite") {
        const QString all = QStringLiteral("--language %1 %2").arg(QLatin1String(language), QLatin1String(words));
        QTest::newRow(qPrintable(all + QLatin1String(", ") + QLatin1String(store)))
            << QString::fromLatin1(store) << all << code << QString::fromUtf8(text);
    };
    row("en", "list --failed", 0,
        "RUN       BEGIN                OUTCOME  MAC                SERIAL     STATION      BATCH    FIRMWARE  "
        "DURATION  FAILURE\n0b5f6d0e  2026-11-21 09:30:00  failed   60:60:1F:0A:5F:2A  KC0012345  line-2-left  "
        "2026-47  1.2.3       0.48 s  battery.info\n");
    row("zh_CN", "list --failed", 0,
        "检测      开始时间             结果    MAC                序列号     工作站       批次     固件     用时  "
        "未通过项目\n0b5f6d0e  2026-11-21 09:30:00  未通过  60:60:1F:0A:5F:2A  KC0012345  line-2-left  2026-47  1.2.3  "
        "0.48秒  battery.info\n");
    row("en", "show 0b5f6d0e", 0, "\nbattery.link: passed (0.00 s, request answered, 2 attempts)\n");
    row("zh_CN", "show 0b5f6d0e", 0, "检测        0b5f6d0e-8f0a-4c57-9c1e-3a2f5d7b9e10\n结果        未通过\n");
    row("zh_CN", "show 0b5f6d0e", 0,
        "battery.info: 未通过（0.00秒）\n    获取电池信息成功\n"
        "    battery.voltage            4.36 V (3.6..4.35)  超限\n");
    row("zh_CN", "show 0b5f6d0e", 0, "\nbattery.link: 通过（0.00秒，请求已应答，尝试2次）\n");
    row("zh_CN", "unit 60601F0A5F2A", 0,
        "变化内容                      最后一次通过            首次未通过\n"
        "battery.info                  通过: 获取电池信息成功  未通过: 获取电池信息成功\n"
        "battery.info/battery.voltage  4.2 V (3.6..4.35)       4.36 V (3.6..4.35)\n");
    row("en", "stats", 0, "Runs        3: 2 passed, 1 failed, 0 stopped, 0 without answer\n");
    row("zh_CN", "stats", 0,
        "时段        2026-11-21至2026-11-22\n检测次数    3：通过2，未通过1，停止0，无应答0\n"
        "相机数      2\n一次通过率  100.0 %\n最终良率    50.0 %\n");
    row("zh_CN", "status", 0,
        "历史库      runs.sqlite\n检测次数    3\n待发送      3\n上次发送    从未\n上次错误    无\n");
    row("en", "show 99999999", 1, "KestHistory: there is no run \"99999999\"\n");
    row("zh_CN", "show 99999999", 1, "KestHistory: 没有检测“99999999”\n");
    row("zh_CN", "list --mac 70", 1, "KestHistory: 没有符合条件的检测\n");
    row("en", "lst", 2, "KestHistory: There is no command \"lst\"\nTry --help.\n");
    row("zh_CN", "lst", 2, "KestHistory: 没有命令“lst”\n请参阅 --help。\n");
    row("de", "list", 2, "KestHistory: --language: \"de\" is neither en nor zh_CN\nTry --help.\n");
    row("en", "--help", 0, "\n  list            the latest runs, the latest first\n");
    row("zh_CN", "--help", 0, "\n  list            最近的检测，最新的在前\n");
    row("zh_CN", "list", 3, "KestHistory: nowhere.sqlite: 不存在\n", "nowhere.sqlite");
    row("zh_CN", "list", 3, "KestHistory: text.sqlite: 文件已损坏 (", "text.sqlite");
    row("zh_CN", "list", 3, "KestHistory: 密码不应写在这里：请放入.pgpass\n",
        "postgresql://line:secret@127.0.0.1:1/runs");
}

void tst_KestHistory::speaksALanguage()
{
    QFETCH(const QString, store);
    QFETCH(const QString, words);
    QFETCH(const QString, text);
    QVERIFY(write(QStringLiteral("text.sqlite"), QByteArray(5000, 'x')));
    const End end = runOn(store, words.split(QLatin1Char(' ')));
    const QString said = end.output + end.errors;
    QVERIFY2(said.contains(text), qPrintable(said));
    QTEST(end.code, "code");
}

void tst_KestHistory::opensItsWindowInALanguage_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("option") << QStringList{"--language", "zh_CN"} << QByteArray();
    QTest::newRow("option with an equals sign") << QStringList{"--language=zh_CN"} << QByteArray();
    QTest::newRow("option beside others") << QStringList{"--mac", "60", "--language", "zh_CN"} << QByteArray();
    QTest::newRow("setting") << QStringList() << QByteArray("[Interface]\nlanguage=zh_CN\n");
}

void tst_KestHistory::opensItsWindowInALanguage()
{
    QFETCH(const QStringList, words);
    QFETCH(const QByteArray, settings);
    QCOMPARE(runBesideSettings(settings, {QStringLiteral("--version")}).code, 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setReadChannel(QProcess::StandardError);
    program.start(m_folder.filePath(QStringLiteral("KestHistory")), words);
    // It says so in a message box, too, which nobody closes.
    const QByteArray text = "option.ini没有指定历史库：请使用 --store，或在 [History] 一节中设置 file=\n";
    QByteArray said;
    while (!said.contains(text) && program.waitForReadyRead()) {
        said += program.readAll();
    }
    const bool isOpen = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    QVERIFY2(said.contains(text), said.constData());
    QVERIFY(isOpen);
}

void tst_KestHistory::tellsProgramsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("words");
    for (const char *words : {"list --json", "list --csv", "show 0b5f6d0e --json", "show 0b5f6d0e --junit",
                              "unit 60601F0A5F2A --json", "stats --json", "status --json", "export", "export --csv"}) {
        QTest::newRow(words) << QString::fromLatin1(words);
    }
}

void tst_KestHistory::tellsProgramsTheSameInEveryLanguage()
{
    QFETCH(const QString, words);
    const QStringList list = words.split(QLatin1Char(' '));
    const End plain = runOn(QStringLiteral("runs.sqlite"), list);
    QCOMPARE(plain.code, 0);
    QVERIFY(!plain.output.isEmpty());
    for (const char *language : {"en", "zh_CN"}) {
        const End end = runOn(QStringLiteral("runs.sqlite"),
                              QStringList({QStringLiteral("--language"), QLatin1String(language)}) + list);
        QCOMPARE(end.code, 0);
        QCOMPARE(end.errors, QString());
        QCOMPARE(end.output, plain.output);
    }
}

void tst_KestHistory::takesInWhatItGaveOut()
{
    const End out = runOn(QStringLiteral("runs.sqlite"),
                          {QStringLiteral("export"), QStringLiteral("--out"), QStringLiteral("records.jsonl")});
    QCOMPARE(out.errors, QString());
    QCOMPARE(out.code, 0);
    QCOMPARE(read(QStringLiteral("records.jsonl")), linesOf(threeRuns()));
    QCOMPARE(runOn(QStringLiteral("runs.sqlite"), {QStringLiteral("export")}).output,
             QString::fromUtf8(linesOf(threeRuns())));
    const QStringList import = {QStringLiteral("import"), QStringLiteral("records.jsonl")};
    QCOMPARE(runOn(QStringLiteral("copy.sqlite"), import).output,
             QStringLiteral("3 added, 0 already there, 0 refused\n"));
    QCOMPARE(runOn(QStringLiteral("copy.sqlite"), import).output,
             QStringLiteral("0 added, 3 already there, 0 refused\n"));
    QCOMPARE(runOn(QStringLiteral("copy.sqlite"), {QStringLiteral("export")}).output,
             QString::fromUtf8(linesOf(threeRuns())));
}

void tst_KestHistory::keepsALineAsItCame()
{
    const auto afterImport = [this](const char *name, const QByteArray &input) {
        const QString store = QString::fromLatin1(name);
        const End in = run({QStringLiteral("--store"), store, QStringLiteral("import"), QStringLiteral("-")}, input);
        return in.code == 0 ? runOn(store, {QStringLiteral("export")}).output : in.errors;
    };
    const RunRecord record = threeRuns().constFirst();
    const QByteArray line = toJson(record, JsonLayout::Line);
    // Of a later version.
    QByteArray later = line;
    QVERIFY(later.startsWith("{\"batch\":"));
    later.replace(0, 1, "{ \"attempts\": [1, 2],");
    QCOMPARE(afterImport("later.sqlite", "  " + later.trimmed() + " \r\n"), QString::fromUtf8(later));
    QCOMPARE(afterImport("unended.sqlite", line.trimmed()), QString::fromUtf8(line));
    QCOMPARE(afterImport("lines.sqlite", toJson(record)), QString::fromUtf8(line));
}

void tst_KestHistory::takesChineseNamesInThePlainLocale()
{
    QVERIFY(write(QStringLiteral("三.jsonl"), linesOf(threeRuns())));
    const QByteArray before = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    const End end = runOn(QStringLiteral("记录.sqlite"), {QStringLiteral("import"), QStringLiteral("三.jsonl")});
    const End missing = runOn(QStringLiteral("记录.sqlite"), {QStringLiteral("import"), QStringLiteral("没有.jsonl")});
    qputenv("LC_ALL", before);
    QCOMPARE(end.errors, QString());
    QCOMPARE(end.code, 0);
    QVERIFY(QFile::exists(m_folder.filePath(QStringLiteral("记录.sqlite"))));
    QVERIFY2(missing.errors.contains(QStringLiteral("没有.jsonl")), qUtf8Printable(missing.errors));
}

void tst_KestHistory::takesInFolders()
{
    const QString folder = QStringLiteral("results/log/2024-05-06_60601F0A5F2A/");
    const QByteArray passed = "[Camera]:\n相机视频流OK\n\n";
    QVERIFY(write(folder + QStringLiteral("09-00-00/DetectorLog.txt"), passed));
    QVERIFY(write(folder + QStringLiteral("10-00-00/DetectorLog.txt"), passed));
    QVERIFY(write(folder + QStringLiteral("DetectorLog.txt"), "[Camera]:\n相机视频流NG\n\n"));
    const QStringList import = {QStringLiteral("import"), QStringLiteral("results")};
    const QString store = QStringLiteral("folders.sqlite");
    QCOMPARE(runOn(store, import).output, QStringLiteral("3 added, 0 already there, 0 refused\n"));
    QCOMPARE(runOn(store, import).output, QStringLiteral("0 added, 3 already there, 0 refused\n"));
    // What the station does before the next run: it is the same run all the same.
    QVERIFY(QDir(m_folder.filePath(folder)).mkpath(QStringLiteral("11-00-00")));
    QVERIFY(QFile::rename(m_folder.filePath(folder + QStringLiteral("DetectorLog.txt")),
                          m_folder.filePath(folder + QStringLiteral("11-00-00/DetectorLog.txt"))));
    QVERIFY(write(folder + QStringLiteral("DetectorLog.txt"), passed));
    QCOMPARE(runOn(store, import).output, QStringLiteral("1 added, 3 already there, 0 refused\n"));
    QVERIFY(write(QStringLiteral("others/log/2024-05-07_60601F0A5F2A/DetectorLog.txt"), passed));
    QCOMPARE(runOn(store, import + QStringList(QStringLiteral("others"))).output,
             QStringLiteral("1 added, 4 already there, 0 refused\n"));
    const QString list = runOn(store, {QStringLiteral("list"), QStringLiteral("--failed")}).output;
    QVERIFY2(list.contains(QStringLiteral("failed   60:60:1F:0A:5F:2A")) &&
                 list.contains(QStringLiteral("camera.video")),
             qPrintable(list));
}

void tst_KestHistory::takesInTheRestOfAStream()
{
    const QByteArray lines = linesOf(threeRuns());
    const End end =
        run({QStringLiteral("--store"), QStringLiteral("rest.sqlite"), QStringLiteral("import"), QStringLiteral("-")},
            "no record\n" + lines + "{\"schema\": 2}\n");
    QCOMPARE(end.output, QStringLiteral("3 added, 0 already there, 2 refused\n"));
    QCOMPARE(end.errors, QStringLiteral("KestHistory: -:1: not JSON: illegal value at byte 1\n"
                                        "KestHistory: -:5: schema 2 is not known\n"));
    QCOMPARE(end.code, 1);
}

void tst_KestHistory::writesTables()
{
    const End end = runOn(QStringLiteral("runs.sqlite"),
                          {QStringLiteral("export"), QStringLiteral("--csv"), QStringLiteral("--failed")});
    QCOMPARE(end.code, 0);
    const QStringList lines = end.output.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 9); // a heading, seven measurements and items, and what is behind the last line's end
    QVERIFY(lines.at(3).contains(QStringLiteral(",王芳,")));
    QVERIFY(lines.at(3).endsWith(QStringLiteral(",battery.voltage,4.36,V,3.6,4.35,")));
}

void tst_KestHistory::writesJunit()
{
    const End end = runOn(QStringLiteral("runs.sqlite"), {QStringLiteral("export"), QStringLiteral("--junit"),
                                                          QStringLiteral("--out"), QStringLiteral("junit")});
    QCOMPARE(end.errors, QString());
    QCOMPARE(end.code, 0);
    QCOMPARE(QDir(m_folder.filePath(QStringLiteral("junit"))).entryList(QDir::Files),
             QStringList({QStringLiteral("0b5f6d0e-8f0a-4c57-9c1e-3a2f5d7b9e10.xml"),
                          QStringLiteral("11111111-8f0a-4c57-9c1e-3a2f5d7b9e10.xml"),
                          QStringLiteral("22222222-8f0a-4c57-9c1e-3a2f5d7b9e10.xml")}));
    QVERIFY(read(QStringLiteral("junit/0b5f6d0e-8f0a-4c57-9c1e-3a2f5d7b9e10.xml")).contains("failures=\"1\""));
}

void tst_KestHistory::writesReports()
{
    const auto report = [this](const char *file) {
        return runOn(QStringLiteral("runs.sqlite"),
                     {QStringLiteral("report"), QStringLiteral("--out"), QString::fromLatin1(file)});
    };
    const End page = report("page.html");
    QCOMPARE(page.errors + page.output, QString());
    QCOMPARE(page.code, 0);
    QVERIFY(read(QStringLiteral("page.html")).contains("battery.info: battery.voltage 4.36 (3.6..4.35)"));
    QCOMPARE(report("page.pdf").code, 0);
    QVERIFY(read(QStringLiteral("page.pdf")).startsWith("%PDF-"));
    QCOMPARE(report("nowhere/page.html").code, 3);
    QCOMPARE(report("nowhere/page.pdf").code, 3);
}

void tst_KestHistory::prunes()
{
    QVERIFY(
        QFile::copy(m_folder.filePath(QStringLiteral("runs.sqlite")), m_folder.filePath(QStringLiteral("old.sqlite"))));
    const End end = runOn(QStringLiteral("old.sqlite"),
                          {QStringLiteral("prune"), QStringLiteral("--before"), QStringLiteral("2026-11-22")});
    QCOMPARE(end.errors, QString());
    QCOMPARE(end.output, QStringLiteral("2 removed\n"));
    QCOMPARE(end.code, 0);
    QCOMPARE(runOn(QStringLiteral("old.sqlite"), {QStringLiteral("export")}).output,
             QString::fromUtf8(linesOf(threeRuns().mid(2))));
}

void tst_KestHistory::sendsToTheServer()
{
    PostgresServer server;
    const QString reason = server.start();
    if (!reason.isEmpty()) {
        QSKIP(qUtf8Printable(reason));
    }
    QVERIFY(QFile::copy(m_folder.filePath(QStringLiteral("runs.sqlite")),
                        m_folder.filePath(QStringLiteral("queue.sqlite"))));
    const QByteArray file = "[History]\nfile=queue.sqlite\n";
    const QByteArray both = file + "server=" + server.url().toUtf8() + '\n';
    const QStringList forward = {QStringLiteral("forward")};
    const auto status = [this](const char *key) {
        const End end = runOn(QStringLiteral("queue.sqlite"), {QStringLiteral("status"), QStringLiteral("--json")});
        return QJsonDocument::fromJson(end.output.toUtf8()).object().value(QLatin1String(key));
    };

    const End nowhere = runBesideSettings(file, forward);
    QCOMPARE(nowhere.code, 3);
    QVERIFY2(nowhere.errors.contains(QStringLiteral("option.ini names no server")), qPrintable(nowhere.errors));

    server.kill();
    const End gone = runBesideSettings(both, forward);
    QCOMPARE(gone.code, 3);
    QCOMPARE(gone.output, QStringLiteral("0 sent\n"));
    QVERIFY2(gone.errors.startsWith(QStringLiteral("KestHistory: %1: the server cannot be reached").arg(server.url())),
             qPrintable(gone.errors));
    QCOMPARE(status("queued").toInt(), 3);
    QCOMPARE(QStringLiteral("KestHistory: %1\n").arg(status("lastError").toString()), gone.errors);

    QVERIFY(server.resume());
    const End sent = runBesideSettings(both, forward);
    QCOMPARE(sent.errors, QString());
    QCOMPARE(sent.output, QStringLiteral("3 sent\n"));
    QCOMPARE(sent.code, 0);
    QCOMPARE(runBesideSettings(both, forward).output, QStringLiteral("0 sent\n"));
    QCOMPARE(status("queued").toInt(), 0);
    QCOMPARE(status("lastError").toString(), QString());

    // Where the settings name a server alone, the station's own store has its usual name.
    const QByteArray alone = "[History]\nserver=" + server.url().toUtf8() + '\n';
    QCOMPARE(runBesideSettings(alone, forward).code, 0); // the station was never here
    QVERIFY(QFile::copy(m_folder.filePath(QStringLiteral("runs.sqlite")),
                        m_folder.filePath(QStringLiteral("history.sqlite"))));
    QCOMPARE(runBesideSettings(alone, {QStringLiteral("status")}).output.section(QLatin1Char('\n'), 2, 2),
             QStringLiteral("Queued      3"));
    QCOMPARE(runBesideSettings(alone, forward).output, QStringLiteral("3 sent\n"));
    QCOMPARE(runBesideSettings(alone, {QStringLiteral("status")}).output.section(QLatin1Char('\n'), 2, 2),
             QStringLiteral("Queued      0"));
    QVERIFY(QFile::remove(m_folder.filePath(QStringLiteral("history.sqlite"))));
    QCOMPARE(runOn(server.url(), {QStringLiteral("export")}).output, QString::fromUtf8(linesOf(threeRuns())));
}

void tst_KestHistory::sendsNothingFromAServer()
{
    PostgresServer server;
    const QString reason = server.start();
    if (!reason.isEmpty()) {
        QSKIP(qUtf8Printable(reason));
    }
    QVERIFY(write(QStringLiteral("three.jsonl"), linesOf(threeRuns())));
    QCOMPARE(runOn(server.url(), {QStringLiteral("import"), QStringLiteral("three.jsonl")}).output,
             QStringLiteral("3 added, 0 already there, 0 refused\n"));
    QCOMPARE(runOn(server.url(), {QStringLiteral("status")}).output.section(QLatin1Char('\n'), 2, 2),
             QStringLiteral("Queued      0"));
    // Where the settings name a server, runs that it does not have yet stay.
    const QByteArray settings = "[History]\nfile=queue.sqlite\nserver=" + server.url().toUtf8() + '\n';
    const End end = runBesideSettings(settings, {QStringLiteral("--store"), server.url(), QStringLiteral("prune"),
                                                 QStringLiteral("--before"), QStringLiteral("2099-01-01")});
    QCOMPARE(end.errors, QString());
    QCOMPARE(end.output, QStringLiteral("3 removed\n"));
}

/// Ctrl+C in the middle of an endless import: the program ends by itself, and what it has counted is what is there.
void tst_KestHistory::staysSoundWhenInterrupted()
{
    QProcess program;
    program.setWorkingDirectory(m_folder.path());
    program.start(QStringLiteral(KEST_HISTORY), {QStringLiteral("--store"), QStringLiteral("cut.sqlite"),
                                                 QStringLiteral("import"), QStringLiteral("-")});
    QVERIFY(program.waitForStarted());
    RunRecord run = exampleRecord();
    const auto storeSize = [this] { return QFileInfo(m_folder.filePath(QStringLiteral("cut.sqlite-wal"))).size(); };
    qint64 given = 0;
    bool isInterrupted = false;
    while (!program.waitForFinished(0) && given < 100000) {
        QByteArray lines;
        for (int i = 0; i < 500; ++i, ++given) {
            run.id = QUuid::createUuid();
            lines += toJson(run, JsonLayout::Line);
        }
        program.write(lines);
        while (program.bytesToWrite() > 0 && program.waitForBytesWritten()) { // each time a part
        }
        constexpr qint64 aPieceIsIn = 500000;
        if (!isInterrupted && storeSize() > aPieceIsIn) {
            ::kill(static_cast<pid_t>(program.processId()), SIGINT);
            isInterrupted = true;
        }
    }
    QVERIFY(isInterrupted);
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 130);
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    const int added = output.section(QLatin1Char(' '), 0, 0).toInt();
    QVERIFY2(added > 0 && added < given, qPrintable(output));
    const End status = runOn(QStringLiteral("cut.sqlite"), {QStringLiteral("status"), QStringLiteral("--json")});
    QCOMPARE(QJsonDocument::fromJson(status.output.toUtf8()).object().value(QStringLiteral("runs")).toInt(), added);
    const QStringList all = {QStringLiteral("list"), QStringLiteral("--limit"), QStringLiteral("0"),
                             QStringLiteral("--json")};
    QCOMPARE(QJsonDocument::fromJson(runOn(QStringLiteral("cut.sqlite"), all).output.toUtf8()).array().size(), added);
}

void tst_KestHistory::saysWhyItCannot_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("no such file") << QStringLiteral("nowhere.sqlite");
    QTest::newRow("no database") << QStringLiteral("text.sqlite");
    QTest::newRow("no such server") << QStringLiteral("postgresql://line@127.0.0.1:1/runs");
    QTest::newRow("a password in the address") << QStringLiteral("postgresql://line:secret@127.0.0.1:1/runs");
}

void tst_KestHistory::saysWhyItCannot()
{
    QFETCH(QString, store);
    QVERIFY(write(QStringLiteral("text.sqlite"), QByteArray(5000, 'x')));
    const End end = runOn(store, {QStringLiteral("list")});
    QCOMPARE(end.code, 3);
    QCOMPARE(end.output, QString());
    QVERIFY2(end.errors.startsWith(QStringLiteral("KestHistory: ")) && end.errors.count(QLatin1Char('\n')) == 1,
             qPrintable(end.errors));
    QVERIFY(!end.errors.contains(QStringLiteral("secret")));
}

QTEST_GUILESS_MAIN(tst_KestHistory)
#include "tst_KestHistory.moc"
