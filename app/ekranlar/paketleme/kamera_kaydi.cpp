/*
 * Films a package as one or more numbered parts. baslat, durdur, surdur and yeniParca each wait
 * for a turn in zincir_, so starts and ends do not overlap, and leave the work to parcaBaslat and
 * parcaBitir. A part is announced to the uploader before the camera starts, and handed over with
 * its length and server video id after it stops. The id is fetched beside the recording and
 * reaches the end of the part through a shared VideoBekleme. As the object can be destroyed during
 * any wait, the coroutines test a QPointer before touching members again.
 */
#include "app/ekranlar/paketleme/kamera_kaydi.h"

#include "app/ekranlar/paketleme/kamera_surucusu.h"

#include "app/ekranlar/paketleme/kamera_yoneticisi.h"
#include "app/ekranlar/paketleme/mp4_bilgi.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_video.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cmath>

namespace tarvix {

namespace {

void kayitYaz(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[paketleme-kamera] ") + metin;
}

} // namespace

// The server video's id of a running part, arriving when it arrives: an end waits for it only
// so long.
struct KameraKaydi::VideoBekleme {
    // Set on failure too, so bitti with an empty videoId means that no id will come.
    bool bitti = false;
    bool suresiDoldu = false;
    std::optional<qint64> videoId;
};

// Bits become bytes and 2% is added on top: 2,000,000 bit/s over 10 s gives 250,000 × 10 × 1.02 =
// 2,550,000.
qint64 tahminiBayt(qint64 bitHizi, std::chrono::milliseconds gecen) {
    return qint64(std::llround(double(bitHizi) / 8.0 * double(gecen.count()) / 1000.0 * 1.02));
}

// Cuts at the time limit or at 90% of the size limit, whichever comes first. With a limit of
// 100,000,000 bytes and 2,000,000 bit/s, about 255,000 bytes a second, the cut comes after some
// 353 s.
bool parcaKesilmeli(qint64 bitHizi, std::chrono::milliseconds gecen, const VideoSinirlari &sinirlar) {
    if (gecen >= std::chrono::seconds(sinirlar.azamiSn))
        return true;
    return double(tahminiBayt(bitHizi, gecen)) >= 0.9 * double(sinirlar.tavanBayt);
}

KameraKaydi::KameraKaydi(KameraYoneticisi &kamera, VideoYukleyici &yukleyici, PaketlemeIstemci &istemci,
                         KameraKaydiBaglami baglam, QObject *ust)
    : QObject(ust), kamera_(kamera), yukleyici_(yukleyici), istemci_(istemci), baglam_(std::move(baglam)),
      saat_([] { return QDateTime::currentDateTime(); }) {
    // Sets the interval only; the timer runs from a successful parcaBaslat until parcaBitir or
    // kapat.
    kesme_.setInterval(std::chrono::seconds(5));
    connect(&kesme_, &QTimer::timeout, this, &KameraKaydi::kesmeDenetimi);
}

KameraKaydi::~KameraKaydi() = default;

std::optional<QDateTime> KameraKaydi::parcaBaslangici() const {
    return parca_ ? std::optional(parca_->baslangic) : std::nullopt;
}

std::optional<QString> KameraKaydi::parcaOgesi() const {
    return parca_ ? std::optional(parca_->oge.id) : std::nullopt;
}

void KameraKaydi::bildir() {
    if (baglam_.degisti)
        baglam_.degisti();
}

// Stops only the periodic check; a running part is ended by durdur.
void KameraKaydi::kapat() {
    kesme_.stop();
}

QCoro::Task<> KameraKaydi::baslat(QString alici, qint64 kayitId, QString siparisNo, qint64 ilkParca) {
    QPointer<KameraKaydi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    if (!ben || !sira)
        co_return;
    try {
        // A part still running is closed before paket_ and parcaNo_ are overwritten.
        if (parca_) {
            co_await parcaBitir();
            if (!ben)
                co_return;
        }
        if (baglam_.filmeAlabilir() && kamera_.durum() == KameraDurumu::hazir && kamera_.acik() &&
            baglam_.firmaId() > 0) {
            paket_ = Paket{alici, kayitId, siparisNo};
            // A number above zero continues a record's earlier parts; anything else starts at 1.
            parcaNo_ = ilkParca > 0 ? ilkParca : 1;
            co_await parcaBaslat();
        }
    } catch (...) {
        kayitYaz(QStringLiteral("kayıt işlemi: ") + surucuHatasi(std::current_exception()));
    }
}

QCoro::Task<> KameraKaydi::durdur() {
    QPointer<KameraKaydi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    if (!ben || !sira)
        co_return;
    try {
        // Kept for surdur. A second durdur finds paket_ empty and leaves the remembered package as
        // it is.
        if (paket_)
            sonPaket_ = paket_;
        paket_.reset();
        co_await parcaBitir();
    } catch (...) {
        kayitYaz(QStringLiteral("kayıt işlemi: ") + surucuHatasi(std::current_exception()));
    }
}

QCoro::Task<> KameraKaydi::surdur() {
    QPointer<KameraKaydi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    if (!ben || !sira)
        co_return;
    try {
        if (!sonPaket_ || parca_ || !baglam_.filmeAlabilir() || kamera_.durum() != KameraDurumu::hazir ||
            !kamera_.acik())
            co_return;
        paket_ = sonPaket_;
        // The resumed recording is a new part: if part 1 was stopped, this one is 2 and gets its
        // path from that number.
        ++parcaNo_;
        co_await parcaBaslat();
    } catch (...) {
        kayitYaz(QStringLiteral("kayıt işlemi: ") + surucuHatasi(std::current_exception()));
    }
}

void KameraKaydi::kesmeDenetimi() {
    if (!parca_)
        return;
    const auto gecen = std::chrono::milliseconds(parca_->baslangic.msecsTo(simdi()));
    if (parcaKesilmeli(bitHizi_, gecen, baglam_.sinirlar()))
        yeniParca();
}

QCoro::Task<> KameraKaydi::yeniParca() {
    QPointer<KameraKaydi> ben(this);
    IslemZinciri::Sira sira = co_await zincir_.sira();
    if (!ben || !sira)
        co_return;
    try {
        // Checked again because the package may have ended while this waited for its turn.
        if (!parca_ || !paket_)
            co_return;
        // true holds back the change notice between the two parts; parcaBaslat sends one when it
        // is through.
        co_await parcaBitir(true);
        if (!ben)
            co_return;
        ++parcaNo_;
        co_await parcaBaslat();
    } catch (...) {
        kayitYaz(QStringLiteral("kayıt işlemi: ") + surucuHatasi(std::current_exception()));
    }
}

QCoro::Task<> KameraKaydi::parcaBaslat() {
    if (!paket_)
        co_return;
    QPointer<KameraKaydi> ben(this);
    // The decision, firm and package are read before the first wait, so the whole start works with
    // one set of values.
    const std::optional<KaliteKarari> karar = kamera_.karar();
    const qint64 firma = baglam_.firmaId();
    const Paket paket = *paket_;
    const QString yol = yukleyici_.yeniDosyaYolu(firma, paket.kayitId, parcaNo_);
    QDir().mkpath(QFileInfo(yol).absolutePath());
    const QSize boy = kamera_.onizlemeBoyutu();
    const QString cozunurluk = QStringLiteral("%1x%2").arg(boy.width()).arg(boy.height());
    const QString kameraAdi = kameraGorunenAd(kamera_.kamera());
    const KuyrukOgesi oge =
        co_await yukleyici_.kayitBasladi(paket.alici, cozunurluk, yol, firma, kameraAdi, paket.kayitId,
                                         baglam_.kullaniciId(), paket.siparisNo, parcaNo_);
    if (!ben)
        co_return;
    const bool basladi = co_await kamera_.kayitBaslat(yol);
    if (!ben)
        co_return;
    if (basladi) {
        auto bekleme = std::make_shared<VideoBekleme>();
        // Not awaited: filming goes on while the server answers. The part and the request share
        // bekleme, so either may finish first.
        videoAc(bekleme, paket.kayitId, cozunurluk, oge.ref, kameraAdi);
        parca_ = Parca{oge, simdi(), bekleme};
        // Without a quality decision the size estimate assumes 2,000,000 bit/s.
        bitHizi_ = karar ? karar->bitHizi : 2000000;
        kesme_.start();
    } else {
        // The camera did not start, so the entry announced above is withdrawn.
        co_await yukleyici_.kayitIptal(oge.id);
        if (!ben)
            co_return;
    }
    bildir();
}

QCoro::Task<> KameraKaydi::videoAc(std::shared_ptr<VideoBekleme> bekleme, qint64 kayitId, QString cozunurluk,
                                   QString ref, QString kamera) {
    QPointer<KameraKaydi> ben(this);
    std::optional<qint64> id;
    try {
        const VideoBaslatSonucu s = co_await istemci_.videoBaslat(kayitId, cozunurluk, ref, kamera);
        if (s.videoId > 0)
            id = s.videoId;
    } catch (...) {
        kayitYaz(QStringLiteral("video-baslat (kayıt başında) olmadı, kuyruk deneyecek: ") +
                 surucuHatasi(std::current_exception()));
    }
    // Written before the ben test, as bekleme outlives this object. The id comes before bitti, and
    // both before the signal, because the waiting parcaBitir reads them when it wakes.
    bekleme->videoId = id;
    bekleme->bitti = true;
    if (ben)
        Q_EMIT ben->videoKimligiGeldi();
}

QCoro::Task<> KameraKaydi::parcaBitir(bool paketSurer) {
    kesme_.stop();
    if (!parca_)
        co_return;
    QPointer<KameraKaydi> ben(this);
    // parca_ is emptied before the first wait, so from here on the part counts as ended and a
    // second end finds nothing to do.
    const Parca parca = *std::exchange(parca_, std::nullopt);
    const std::optional<QString> yazilan = co_await kamera_.kayitDurdur();
    if (!ben)
        co_return;
    // Measured before the wait for the video id, which would otherwise lengthen the part.
    const auto gecen = std::chrono::milliseconds(parca.baslangic.msecsTo(simdi()));
    if (yazilan && !yazilan->isEmpty() &&
        QFileInfo(*yazilan).absoluteFilePath() != QFileInfo(parca.oge.dosya).absoluteFilePath())
        yerineTasi(*yazilan, parca.oge.dosya);

    std::shared_ptr<VideoBekleme> bekleme = parca.video;
    if (!bekleme->bitti) {
        // The timer raises the same signal as an answer, so one wait covers both outcomes.
        QTimer::singleShot(videoBeklemesi_, this, [this, bekleme] {
            bekleme->suresiDoldu = true;
            Q_EMIT videoKimligiGeldi();
        });
        // The signal is shared by all parts, and a late answer for an earlier one also wakes this
        // wait, so the part's own flags decide.
        while (!bekleme->bitti && !bekleme->suresiDoldu) {
            co_await sinyalYaDaSon(this, &KameraKaydi::videoKimligiGeldi);
            if (!ben)
                co_return;
        }
    }
    const std::optional<qint64> videoId = bekleme->bitti ? bekleme->videoId : std::nullopt;

    const std::optional<Mp4Bilgi> bilgi = co_await mp4Bilgisi(parca.oge.dosya);
    if (!ben)
        co_return;
    const qint64 baslikSn = bilgi ? bilgi->sure / 1000 : 0;
    // The file's own length wins once it reaches a full second: 12,700 ms gives 12. A header of
    // 640 ms gives 0, so the measured time is used, 8 for 8,200 ms.
    const qint64 sureSn = bilgi && baslikSn >= 1 ? baslikSn : qint64(gecen.count() / 1000);
    const QString cozunurluk = bilgi ? bilgi->cozunurluk() : QString();
    co_await yukleyici_.kayitBitti(parca.oge.id, cozunurluk, sureSn, videoId);
    if (!ben)
        co_return;
    if (bilgi)
        kayitYaz(QStringLiteral("parça bitti: %1 %2 %3 sn").arg(parca.oge.id, cozunurluk).arg(baslikSn));
    if (!paketSurer)
        bildir();
}

// What the camera wrote elsewhere comes into the announced, private place; a recording never
// stays outside it, so what cannot be moved is deleted.
void KameraKaydi::yerineTasi(const QString &yazilan, const QString &hedef) const {
    // Symbolic links and anything that is not a regular file are left untouched.
    const QFileInfo kaynak(yazilan);
    if (!kaynak.exists() || kaynak.isSymLink() || !kaynak.isFile())
        return;
    QString hata;
    // An existing target is not overwritten; the new file is then dropped below and the reason
    // logged.
    if (QFileInfo::exists(hedef)) {
        hata = QStringLiteral("hedefte dosya var");
    } else if (!QFile::rename(yazilan, hedef)) {
        if (!QFile::copy(yazilan, hedef))
            hata = QStringLiteral("kopyalanamadı");
    }
    if (QFileInfo::exists(hedef))
        QFile::setPermissions(hedef, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // After a successful rename nothing is left here; after a copy or a failure this removes the
    // source.
    if (QFileInfo::exists(yazilan))
        QFile::remove(yazilan);
    if (!hata.isEmpty())
        kayitYaz(QStringLiteral("kayıt dosyası taşınamadı: ") + hata);
}

} // namespace tarvix
