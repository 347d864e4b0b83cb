/*
 * Every way to start playing (baslat, another part, a retry, the automatic renewal) ends in the
 * hazirla coroutine, which gets an address from adresAl, puts a local relay in front of it when it
 * carries headers, and installs the playback once it is prepared. Changes of that playback come
 * back through dinle, which passes them on as degisti or schedules the renewal. nesil_ ties these
 * together: each hazirla takes a new number and gives up after a wait if the number has moved on.
 * The coroutines also hold a QPointer, because the object may be destroyed while they wait.
 */
#include "app/ekranlar/paketleme/video_oynatici_denetleyici.h"

#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_hata.h"
#include "app/ekranlar/paketleme/video_aktarici.h"

#include <QDesktopServices>
#include <QPointer>
#include <QTimer>

#include <stdexcept>

namespace tarvix {

PaketVideoOynaticiDenetleyici::PaketVideoOynaticiDenetleyici(PaketlemeIstemci &istemci,
                                                             std::shared_ptr<VideoOynatmaTesisi> tesis,
                                                             qint64 kayitId, PaketVideo video, QObject *ust)
    : QObject(ust), istemci_(istemci), tesis_(std::move(tesis)), kayitId_(kayitId), video_(std::move(video)),
      saat_([] { return QDateTime::currentDateTime(); }),
      acici_([](const QUrl &u) { return QDesktopServices::openUrl(u); }) {}

PaketVideoOynaticiDenetleyici::~PaketVideoOynaticiDenetleyici() {
    ++nesil_;
    // The listener captures a bare this, so it is detached before the playback is torn down; then
    // the playback goes before the relay it reads from.
    if (oynatma_)
        oynatma_->dinle({});
    oynatma_.reset();
    aktarici_.reset();
}

QString PaketVideoOynaticiDenetleyici::acilmadiMetni(const QString &uzanti) {
    QString m = QStringLiteral("Video oynatılamadı. ");
    if (uzanti.compare(QLatin1String("webm"), Qt::CaseInsensitive) == 0)
        m += QStringLiteral("Eski .webm kaydı bu bilgisayarda oynatılamıyor olabilir; ");
    return m + QStringLiteral("\"Tarayıcıda aç\" ile deneyin.");
}

OynatmaDegeri PaketVideoOynaticiDenetleyici::deger() const {
    return oynatma_ ? oynatma_->deger() : OynatmaDegeri{};
}

void PaketVideoOynaticiDenetleyici::baslat() {
    hazirlaBaslat(0);
}

void PaketVideoOynaticiDenetleyici::parcaVer(qint64 kayitId, PaketVideo video) {
    // Compared before the members are overwritten; afterwards the two sides would always match and
    // no part would ever be prepared anew.
    const bool ayni = kayitId == kayitId_ && video.id == video_.id;
    kayitId_ = kayitId;
    video_ = std::move(video);
    if (ayni)
        return;
    adres_.reset();
    otoDeneme_ = 0;
    hazirlaBaslat(0);
}

void PaketVideoOynaticiDenetleyici::oynatDuraklat() {
    if (!oynatma_)
        return;
    if (oynatma_->deger().oynuyor)
        oynatma_->duraklat();
    else
        oynatma_->oynat();
}

void PaketVideoOynaticiDenetleyici::konumaGit(qint64 ms) {
    if (oynatma_)
        oynatma_->konumaGit(ms);
}

void PaketVideoOynaticiDenetleyici::hizSec(double hiz) {
    hiz_ = hiz;
    if (oynatma_)
        oynatma_->hizAyarla(hiz);
    Q_EMIT degisti();
}

void PaketVideoOynaticiDenetleyici::yenidenDene() {
    adres_.reset();
    otoDeneme_ = 0;
    hazirlaBaslat(0);
}

// Shared by playing and opening outside, so both use one cached address while it lasts. The
// request names either the record or the video: for record 12 and video 7 it sends (12, 0) when
// webDonemi is set, otherwise (0, 7).
QCoro::Task<VideoAdresi> PaketVideoOynaticiDenetleyici::adresAl() {
    if (adres_ && !adres_->gecti(saat_()))
        co_return *adres_;
    QPointer<PaketVideoOynaticiDenetleyici> ben(this);
    const qint64 kayit = video_.webDonemi ? kayitId_ : 0;
    const qint64 videoId = video_.webDonemi ? 0 : video_.id;
    VideoAdresi adres = co_await istemci_.videoKaynagi(kayit, videoId);
    // A value must be returned or an exception thrown; the callers check their own QPointer after
    // catching this and end silently.
    if (!ben)
        throw std::runtime_error("oynatıcı kapandı");
    // Stamped with the player's clock, which decides when it expires.
    adres.alinma = saat_();
    adres_ = adres;
    co_return adres;
}

void PaketVideoOynaticiDenetleyici::hazirlaBaslat(qint64 baslangicMs) {
    hazirla(baslangicMs);
}

QCoro::Task<> PaketVideoOynaticiDenetleyici::hazirla(qint64 baslangicMs) {
    // Overtakes any run still waiting: if that one holds 1 and this one takes 2, it finds 1 != 2
    // when it wakes and drops its result.
    const quint64 nesil = ++nesil_;
    QPointer<PaketVideoOynaticiDenetleyici> ben(this);
    {
        // Moved into locals so that oynatma() is already null when the signals go out, while the
        // old objects live until the block ends. Locals die in reverse order, so the playback goes
        // before its relay.
        std::unique_ptr<VideoAktarici> eskiAktarici = std::move(aktarici_);
        std::unique_ptr<VideoOynatma> eski = std::move(oynatma_);
        if (eski)
            eski->dinle({});
        yukleniyor_ = true;
        hata_.clear();
        Q_EMIT oynatmaDegisti();
        Q_EMIT degisti();
    }
    // A slot of the two signals may have deleted this object.
    if (!ben)
        co_return;
    std::exception_ptr hata;
    std::unique_ptr<VideoAktarici> aktarici;
    std::unique_ptr<VideoOynatma> yeni;
    try {
        const VideoAdresi adres = co_await adresAl();
        if (!ben || nesil_ != nesil)
            co_return;
        QUrl oynatilacak = adres.url;
        if (!adres.basliksiz()) {
            aktarici = std::make_unique<VideoAktarici>(adres.url, adres.basliklar, istemci_.apiTaban());
            if (!aktarici->acik())
                throw std::runtime_error("yerel aktarıcı açılamadı");
            oynatilacak = aktarici->yerelAdres();
        }
        yeni = tesis_->olustur(oynatilacak);
        VideoOynatma *p = yeni.get();
        co_await p->hazirla();
        if (!ben || nesil_ != nesil)
            co_return; // the playback and its relay go with this frame
        if (baslangicMs > 0)
            p->konumaGit(baslangicMs);
        p->hizAyarla(hiz_);
        // Attached only after preparation; until then a failure arrives as an exception from the
        // wait.
        p->dinle([this] { dinle(); });
        aktarici_ = std::move(aktarici);
        oynatma_ = std::move(yeni);
        yukleniyor_ = false;
        Q_EMIT oynatmaDegisti();
        Q_EMIT degisti();
        co_return;
    } catch (...) {
        hata = std::current_exception();
    }
    // An overtaken run reports nothing, since yukleniyor_ and hata_ now belong to the newer one.
    if (!ben || nesil_ != nesil)
        co_return;
    yukleniyor_ = false;
    try {
        std::rethrow_exception(hata);
    } catch (const PaketlemeHata &h) {
        hata_ = h.kod() == 403 ? kYetkiYok : h.message();
    } catch (const ModulHatasi &h) {
        hata_ = h.kod() == 403 ? kYetkiYok : h.message();
    } catch (...) {
        hata_ = acilmadiMetni(video_.uzanti);
    }
    Q_EMIT degisti();
}

void PaketVideoOynaticiDenetleyici::dinle() {
    if (!oynatma_)
        return;
    const OynatmaDegeri d = oynatma_->deger();
    if (!d.hata) {
        Q_EMIT degisti();
        return;
    }
    // Detached at the first failure, so further changes from the broken playback cannot use up the
    // renewal or replace the text.
    oynatma_->dinle({});
    // A failure at 42000 ms prepares again with a new address and seeks to 42000; the next failure
    // shows its text. Only yenidenDene or another part sets the count back to 0.
    if (otoDeneme_ < 1) {
        ++otoDeneme_;
        adres_.reset();
        // Not from inside the playback's own signal: the renewal disposes of that playback.
        const qint64 konum = d.konumMs;
        const quint64 nesil = nesil_;
        QTimer::singleShot(0, this, [this, konum, nesil] {
            // A retry or a new part may have started before the timer fired; its preparation must
            // not be replaced by this one.
            if (nesil_ == nesil)
                hazirlaBaslat(konum);
        });
        return;
    }
    hata_ = QStringLiteral("Video oynatılamadı: ") +
            (d.hata->isEmpty() ? QStringLiteral("bilinmeyen hata") : *d.hata);
    Q_EMIT degisti();
}

QCoro::Task<> PaketVideoOynaticiDenetleyici::disaridaAc() {
    QPointer<PaketVideoOynaticiDenetleyici> ben(this);
    std::exception_ptr hata;
    try {
        const VideoAdresi adres = co_await adresAl();
        if (!ben)
            co_return;
        if (!adres.basliksiz()) {
            hata_ = kYalnizUygulama;
            Q_EMIT degisti();
            co_return;
        }
        if (!acici_(adres.url)) {
            hata_ = kAcilamadi;
            Q_EMIT degisti();
        }
        co_return;
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    hata_ = pkHataMetni(hata);
    Q_EMIT degisti();
}

} // namespace tarvix
