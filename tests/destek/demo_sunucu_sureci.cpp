/*
 * Runs the server program as a child process and learns its address from its standard output.
 * baslat() starts the child and spins a local event loop, while ciktiOku() gathers output until
 * the announcing line sets adres_; that, an early end or the timeout ends the wait. durdur()
 * clears the process and all that was read from it, and runs before each start, after a failed one
 * and on destruction.
 */
#include "tests/destek/demo_sunucu_sureci.h"

#include "tests/destek/program_yolu.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace tarvix::test {

namespace {

constexpr qsizetype kSaklananCikti = 2000;
constexpr int kBitisBeklemeMs = 3000;

} // namespace

DemoSunucuSureci::DemoSunucuSureci(QString program, QObject *ust)
    : QObject(ust),
      program_(program.isEmpty() ? programYolu(QString::fromLatin1(kProgramAdi)) : std::move(program)) {}

DemoSunucuSureci::~DemoSunucuSureci() {
    durdur();
}

// Also true while the process is still starting, before it has announced an address.
bool DemoSunucuSureci::calisiyor() const {
    return surec_ && surec_->state() != QProcess::NotRunning;
}

qint64 DemoSunucuSureci::pid() const {
    return surec_ ? surec_->processId() : 0;
}

QUrl DemoSunucuSureci::apiAdresi() const {
    if (adres_.isEmpty())
        return {};
    QUrl api = adres_;
    api.setPath(QStringLiteral("/api/mobile"));
    return api;
}

void DemoSunucuSureci::durdur() {
    if (!surec_)
        return;
    // Disconnected first, because waitForFinished() can still deliver output, which ciktiOku()
    // would otherwise take in during the shutdown.
    surec_->disconnect(this);
    if (surec_->state() != QProcess::NotRunning) {
        surec_->kill();
        surec_->waitForFinished(kBitisBeklemeMs);
    }
    // hata_ is left alone here, so the message baslat() builds survives its own call to durdur().
    surec_.reset();
    adres_.clear();
    tampon_.clear();
    ilkCikti_.clear();
}

bool DemoSunucuSureci::baslat(const QStringList &ekArgumanlar, int ms) {
    durdur();
    hata_.clear();
    const QFileInfo bilgi(program_);
    if (!bilgi.exists() || !bilgi.isExecutable()) {
        hata_ = QStringLiteral("program yok ya da çalıştırılamıyor: ") + program_;
        return false;
    }

    surec_ = std::make_unique<QProcess>();
    surec_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Connected before the loop's check below: slots run in connection order, so adres_ is already
    // set when that check looks at it.
    connect(surec_.get(), &QProcess::readyReadStandardOutput, this, &DemoSunucuSureci::ciktiOku);

    QEventLoop dongu;
    QTimer sure;
    sure.setSingleShot(true);
    sure.setTimerType(Qt::PreciseTimer);
    connect(&sure, &QTimer::timeout, &dongu, &QEventLoop::quit);
    connect(surec_.get(), &QProcess::readyReadStandardOutput, &dongu, [this, &dongu] {
        if (!adres_.isEmpty())
            dongu.quit();
    });
    connect(surec_.get(), &QProcess::finished, &dongu, &QEventLoop::quit);
    // A program that fails to start emits no finished(), so this case has to end the wait itself.
    connect(surec_.get(), &QProcess::errorOccurred, &dongu, [&dongu](QProcess::ProcessError hata) {
        if (hata == QProcess::FailedToStart)
            dongu.quit();
    });

    surec_->start(program_, QStringList{QStringLiteral("--port"), QStringLiteral("0")} + ekArgumanlar);
    sure.start(ms);
    // A failure reported inside start() calls quit() before the loop runs, which has no effect on
    // a later exec(); without this check the wait would last the full ms.
    if (adres_.isEmpty() && surec_->state() != QProcess::NotRunning)
        dongu.exec();
    // The line may sit in the pipe when the process ended at once.
    ciktiOku();
    if (!adres_.isEmpty())
        return true;

    if (surec_->error() == QProcess::FailedToStart)
        hata_ = QStringLiteral("başlatılamadı: ") + surec_->errorString();
    else if (surec_->state() == QProcess::NotRunning)
        hata_ = QStringLiteral("adresini bildirmeden bitti (çıkış kodu %1)").arg(surec_->exitCode());
    else
        hata_ = QStringLiteral("%1 ms içinde adresini bildirmedi").arg(ms);
    if (!ilkCikti_.isEmpty())
        hata_ += QStringLiteral("; çıktısı: ") + QString::fromUtf8(ilkCikti_).trimmed();
    // Comes last, since the message above needs the process and ilkCikti_, both of which this
    // clears.
    durdur();
    return false;
}

void DemoSunucuSureci::ciktiOku() {
    if (!surec_)
        return;
    const QByteArray gelen = surec_->readAllStandardOutput();
    if (!adres_.isEmpty()) {
        // Later output is only passed on, so that the pipe never fills up.
        std::fwrite(gelen.constData(), 1, size_t(gelen.size()), stderr);
        return;
    }
    // Keeps just the beginning of the output: with 1990 bytes held and 50 arriving, 10 are added.
    if (ilkCikti_.size() < kSaklananCikti)
        ilkCikti_ += gelen.left(kSaklananCikti - ilkCikti_.size());
    tampon_ += gelen;
    static const QRegularExpression satirKalibi(
        QStringLiteral("^tarvix-demo-sunucu dinliyor (http://127\\.0\\.0\\.1:([0-9]{1,5}))$"));
    qsizetype son;
    // Output may arrive cut anywhere, so an unfinished line stays in tampon_ until its newline
    // comes. Complete lines that don't match are dropped from it.
    while ((son = tampon_.indexOf('\n')) >= 0) {
        const QString satir = QString::fromUtf8(tampon_.left(son)).trimmed();
        tampon_.remove(0, son + 1);
        const auto eslesme = satirKalibi.match(satir);
        // Without a match the capture is empty and the port 0. The pattern alone would let 99999
        // through, hence the range check.
        const int port = eslesme.captured(2).toInt();
        if (eslesme.hasMatch() && port > 0 && port < 65536) {
            adres_ = QUrl(eslesme.captured(1));
            // Whatever followed the line is passed on as later output.
            std::fwrite(tampon_.constData(), 1, size_t(tampon_.size()), stderr);
            tampon_.clear();
            return;
        }
    }
}

} // namespace tarvix::test
