#include "tests/destek/ozel_yazici_sunucusu.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace tarvix::test {

namespace {

const QStringList kSistemKlasorleri = {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                       QStringLiteral("/sbin"), QStringLiteral("/bin")};

QString programBul(const QString &ad) {
    QString yol = QStandardPaths::findExecutable(ad, kSistemKlasorleri);
    if (yol.isEmpty())
        yol = QStandardPaths::findExecutable(ad);
    return yol;
}

bool dosyaYaz(const QString &yol, const QByteArray &icerik, QFile::Permissions izin = {}) {
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(icerik) != icerik.size())
        return false;
    f.close();
    return izin == QFile::Permissions() || f.setPermissions(izin);
}

// The printer of every test queue: a backend that copies the job's bytes unchanged into
// "<folder>/<job number>", renaming it into place only once it is whole. (For a raw job to a
// "file:" device the scheduler runs no program at all and writes nothing, so queues use this.)
// Mode 0700 makes a scheduler that runs as root run it as root, which may write the folder.
const char *const kArkaUc = R"(#!/bin/sh
[ $# -eq 0 ] && exit 0
hedef="${DEVICE_URI#kayit:}"
if [ $# -ge 6 ]; then cat "$6" > "$hedef/$1.gecici"; else cat > "$hedef/$1.gecici"; fi || exit 1
mv "$hedef/$1.gecici" "$hedef/$1"
)";

// Generous bounds: a loaded machine (the whole suite in parallel, a sanitizer build) may take
// tens of seconds to start the scheduler or to run one of its programs; a healthy one answers in
// well under a second, so a longer bound costs nothing when all is well.
constexpr int kBaslamaSiniriMs = 120000;
constexpr int kYonetimSiniriMs = 60000;

// Whether the scheduler on soket both takes a connection and answers a request on it: a socket
// file that already accepts may belong to a scheduler still reading its configuration.
bool yanitVerir(const QString &soket) {
    QLocalSocket s;
    s.connectToServer(soket);
    if (!s.waitForConnected(1000))
        return false;
    s.write("OPTIONS * HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    if (!s.waitForBytesWritten(1000))
        return false;
    return s.bytesAvailable() > 0 || s.waitForReadyRead(5000);
}

} // namespace

OzelYaziciSunucusu::OzelYaziciSunucusu() {
    surec_.setProcessChannelMode(QProcess::MergedChannels);
}

OzelYaziciSunucusu::~OzelYaziciSunucusu() {
    durdur();
    if (ortamAyarlandi_) {
        if (eskiSunucuVardi_)
            qputenv("CUPS_SERVER", eskiSunucu_);
        else
            qunsetenv("CUPS_SERVER");
    }
}

void OzelYaziciSunucusu::durdur() {
    if (surec_.state() == QProcess::NotRunning)
        return;
    surec_.terminate(); // SIGTERM to the scheduler's own process id
    if (!surec_.waitForFinished(5000)) {
        surec_.kill();
        surec_.waitForFinished(2000);
    }
}

QString OzelYaziciSunucusu::ciktiKlasoru(const QString &kuyruk) const {
    return QDir(dizin_.path()).filePath(QStringLiteral("cikti/") + kuyruk);
}

QString OzelYaziciSunucusu::baslat() {
    if (!dizin_.isValid())
        return QStringLiteral("geçici klasör açılamadı");
    const QString cupsd = programBul(QStringLiteral("cupsd"));
    if (cupsd.isEmpty())
        return QStringLiteral("cupsd bulunamadı (scripts/setup cups-daemon kurar)");
    const QString daemon = QStringLiteral("/usr/lib/cups/daemon");
    if (!QDir(daemon).exists())
        return QStringLiteral("%1 yok (cups-daemon)").arg(daemon);

    const QDir d(dizin_.path());
    for (const char *alt : {"spool", "tmp", "cache", "state", "log", "cikti", "bin/backend", "bin/filter"}) {
        if (!d.mkpath(QString::fromLatin1(alt)))
            return QStringLiteral("klasör açılamadı: %1").arg(QString::fromLatin1(alt));
    }
    if (!QFile::link(daemon, d.filePath(QStringLiteral("bin/daemon"))))
        return QStringLiteral("bin/daemon bağlanamadı");
    if (!dosyaYaz(d.filePath(QStringLiteral("bin/backend/kayit")), kArkaUc,
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QStringLiteral("arka uç yazılamadı");

    const QString soket = d.filePath(QStringLiteral("cups.sock"));
    const QByteArray yapilandirma = QStringLiteral(R"(LogLevel warn
Listen %1
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)")
                                        .arg(soket)
                                        .toUtf8();
    const QByteArray dosyalar = QStringLiteral(R"(ServerRoot %1
ServerBin %1/bin
RequestRoot %1/spool
TempDir %1/tmp
CacheDir %1/cache
StateDir %1/state
ErrorLog %1/log/error_log
AccessLog %1/log/access_log
PageLog %1/log/page_log
FileDevice Yes
)")
                                    .arg(dizin_.path())
                                    .toUtf8();
    const QString conf = d.filePath(QStringLiteral("cupsd.conf"));
    const QString filesConf = d.filePath(QStringLiteral("cups-files.conf"));
    if (!dosyaYaz(conf, yapilandirma) || !dosyaYaz(filesConf, dosyalar))
        return QStringLiteral("yapılandırma yazılamadı");

    surec_.setWorkingDirectory(dizin_.path());
    surec_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), filesConf});
    if (!surec_.waitForStarted(5000))
        return QStringLiteral("cupsd başlatılamadı: %1").arg(surec_.errorString());

    eskiSunucuVardi_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    eskiSunucu_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", soket.toUtf8());
    ortamAyarlandi_ = true;

    // Until the scheduler answers on its socket, however long a loaded machine takes to start
    // it; the bound only keeps a scheduler that never comes up from hanging the test.
    const QDeadlineTimer son(kBaslamaSiniriMs);
    while (!son.hasExpired()) {
        if (surec_.state() == QProcess::NotRunning) {
            QFile log(d.filePath(QStringLiteral("log/error_log")));
            log.open(QIODevice::ReadOnly);
            return QStringLiteral("cupsd durdu: %1 %2")
                .arg(QString::fromLocal8Bit(surec_.readAll()), QString::fromLocal8Bit(log.readAll()));
        }
        if (yanitVerir(soket))
            return {};
        QThread::msleep(50);
    }
    return QStringLiteral("cupsd %1 saniyede yanıt vermedi").arg(kBaslamaSiniriMs / 1000);
}

QString OzelYaziciSunucusu::yonet(const QString &program, const QStringList &argumanlar) {
    const QString yol = programBul(program);
    if (yol.isEmpty())
        return QStringLiteral("%1 bulunamadı (cups-client)").arg(program);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(yol, argumanlar); // an argument list: no shell sees the names
    if (!p.waitForFinished(kYonetimSiniriMs))
        return QStringLiteral("%1 bitmedi").arg(program);
    const QString cikti = QString::fromLocal8Bit(p.readAll());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("%1: %2").arg(program, cikti);
    return {};
}

QString OzelYaziciSunucusu::kuyrukEkle(const QString &ad, const QString &ppdYolu) {
    if (!QDir().mkpath(ciktiKlasoru(ad)))
        return QStringLiteral("çıktı klasörü açılamadı");
    QStringList argumanlar = {QStringLiteral("-p"), ad, QStringLiteral("-E"), QStringLiteral("-v"),
                              QStringLiteral("kayit:") + ciktiKlasoru(ad)};
    if (!ppdYolu.isEmpty())
        argumanlar << QStringLiteral("-P") << ppdYolu;
    return yonet(QStringLiteral("lpadmin"), argumanlar);
}

QList<QByteArray> OzelYaziciSunucusu::ciktilar(const QString &kuyruk) const {
    const QDir d(ciktiKlasoru(kuyruk));
    QList<int> numaralar;
    for (const QString &ad : d.entryList(QDir::Files)) {
        bool tamam = false;
        const int n = ad.toInt(&tamam);
        if (tamam)
            numaralar.append(n);
    }
    std::sort(numaralar.begin(), numaralar.end());
    QList<QByteArray> sonuc;
    for (const int n : numaralar) {
        QFile f(d.filePath(QString::number(n)));
        if (f.open(QIODevice::ReadOnly))
            sonuc.append(f.readAll());
    }
    return sonuc;
}

bool OzelYaziciSunucusu::ciktiBekle(const QString &kuyruk, int adet, int ms) const {
    const QDeadlineTimer son(ms);
    while (!son.hasExpired()) {
        if (ciktilar(kuyruk).size() >= adet)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    return ciktilar(kuyruk).size() >= adet;
}

} // namespace tarvix::test
