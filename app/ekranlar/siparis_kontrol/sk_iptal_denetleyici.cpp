/*
 * Keeps the late-cancellation list loaded and carries out the back-on-shelf mark. The timer, the
 * screen's trigger and the refresh go through listeyiOku, filter and search changes through
 * sorguDegistir; both start the paged list's oku, and the outcome comes back in ilkSayfaGeldi or
 * yuklenemedi. sessiz_ links the two ends, so it has to be set before oku is called. A mark runs
 * through satirEylemi and, once stored, reads the list again.
 */
#include "app/ekranlar/siparis_kontrol/sk_iptal_denetleyici.h"

#include "app/ekranlar/siparis_kontrol/siparis_kontrol_istemci.h"
#include "app/ekranlar/siparis_kontrol/sk_hata_metni.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace tarvix {

// The load function keeps the client's address, so the client must outlive this object.
SkIptalDenetleyici::SkIptalDenetleyici(SiparisKontrolIstemci &istemci, QObject *ust)
    : SayfaliListe([i = &istemci](SkIptalSorgusu s) { return i->iptaller(std::move(s)); }, SkIptalSorgusu{},
                   ust),
      istemci_(istemci), isaretlenen_(new SatirMesgulleri(this)), tazele_(new QTimer(this)),
      saat_([] { return QDateTime::currentDateTime(); }) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaGecikmesiMs));
    connect(isaretlenen_, &SatirMesgulleri::degisti, this, [this] { Q_EMIT degisti(); });
    tazele_->setInterval(kTazelemeMs);
    // A tick during a running load is skipped; otherwise a silent reload could take the place of
    // one the user asked for and hide its failure.
    connect(tazele_, &QTimer::timeout, this, [this] {
        if (!yukleniyor())
            listeyiOku(true);
    });
    tazele_->start();
}

SkListeGorunumu SkIptalDenetleyici::gorunum() const {
    return sayfa() ? SkListeGorunumu::hesapla(*sayfa(), sorgu()) : SkListeGorunumu{};
}

QCoro::Task<> SkIptalDenetleyici::listeyiOku(bool sessiz) {
    sessiz_ = sessiz;
    if (!sessiz)
        hata_.clear();
    // The page shown stays until the answer replaces it.
    return oku(sorgu(), true);
}

void SkIptalDenetleyici::ilkSayfaGeldi() {
    hata_.clear();
    sonYukleme_ = saat_();
    Q_EMIT yuklendi(*sayfa());
}

// A failed silent reload leaves hata_ as it was while a page is on show; the next one may succeed.
void SkIptalDenetleyici::yuklenemedi(std::exception_ptr hata, bool, bool) {
    if (!sessiz_ || !sayfa())
        hata_ = skHataMetni(hata);
}

void SkIptalDenetleyici::sorguDegistir(const SkIptalSorgusu &yeni) {
    if (yeni == sorgu())
        return;
    // The query changed but its request did not, as with another page or another text within a
    // search: the new query is put in place and the page already held is viewed afresh.
    if (yeni.parametreler() == sorgu().parametreler()) {
        sorguyuKoy(yeni);
        return;
    }
    sessiz_ = false;
    hata_.clear();
    // A QCoro task starts at the call and runs on without its handle, so t may be dropped.
    QCoro::Task<> t = oku(yeni, true);
    Q_UNUSED(t)
}

void SkIptalDenetleyici::aramaUygula(const QString &metin) {
    SkIptalSorgusu::Degisim d;
    // Trimmed, so a space typed after "ali" gives an equal query and no load.
    d.q = metin.trimmed();
    sorguDegistir(sorgu().kopya(d, 1));
}

void SkIptalDenetleyici::tetikle() {
    listeyiOku(true);
}

// The texts are taken by value because the coroutine outlives the call. A failed request ends as
// y.hata, not as an exception.
QCoro::Task<SatirYaniti> skRafaDonduGonder(SiparisKontrolIstemci *istemci, QString pazaryeri,
                                           QString siparisNo,
                                           std::function<void(const SkRafaDonduSonucu &)> sonuc) {
    SatirYaniti y;
    try {
        QCoro::Task<SkRafaDonduSonucu> gorev = istemci->rafaDondu(std::move(pazaryeri), std::move(siparisNo));
        const SkRafaDonduSonucu s = co_await std::move(gorev);
        y.sonuc = SatirSonucu::kaydedildi;
        y.mesaj = s.tekrar ? QStringLiteral("Zaten rafa döndü olarak işaretliydi")
                           : QStringLiteral("Rafa döndü olarak işaretlendi");
        if (sonuc)
            sonuc(s);
    } catch (...) {
        y.hata = skHataMetni(std::current_exception());
    }
    co_return y;
}

namespace {

// The send, then (once stored) the screen told and the list read again before the row is free.
QCoro::Task<SatirYaniti> iptalIsaretiGonder(QPointer<SkIptalDenetleyici> d, SiparisKontrolIstemci *istemci,
                                            SkIptalSatiri satir,
                                            std::shared_ptr<SkIptalDenetleyici::Isaret> isaret) {
    QCoro::Task<SatirYaniti> gorev =
        skRafaDonduGonder(istemci, satir.pazaryeri, satir.siparisNo,
                          [isaret](const SkRafaDonduSonucu &s) { isaret->sonuc = s; });
    SatirYaniti y = co_await std::move(gorev);
    isaret->hata = y.hata;
    // The controller may have been destroyed during the send, so the QPointer is tested after the
    // wait.
    if (y.sonuc != SatirSonucu::kaydedildi || !d)
        co_return y;
    Q_EMIT d->rafaDondu(satir.pazaryeri, satir.siparisNo);
    QCoro::Task<> yukleme = d->listeyiOku(true);
    co_await std::move(yukleme);
    co_return y;
}

} // namespace

QCoro::Task<SkIptalDenetleyici::Isaret> SkIptalDenetleyici::isaretle(SkIptalSatiri satir, QWidget *ekran,
                                                                     SatirEylemiAyari rapor) {
    // Shared with the send, which fills in the answer or error while this coroutine waits in
    // satirEylemi.
    const auto isaret = std::make_shared<Isaret>();
    rapor.anahtar = satir.anahtar();
    rapor.mesguller = isaretlenen_;
    if (!ekran)
        rapor.soruBasligi.clear();
    rapor.gonder = [d = QPointer<SkIptalDenetleyici>(this), istemci = &istemci_, satir, isaret] {
        return iptalIsaretiGonder(d, istemci, satir, isaret);
    };
    QObject *sahip = ekran ? static_cast<QObject *>(ekran) : this;
    const SatirSonucu s = co_await satirEylemi(sahip, std::move(rapor));
    // A refused question counts as not done, just like an order that is already being marked.
    if (s == SatirSonucu::mesgul || s == SatirSonucu::vazgecildi)
        isaret->yapilmadi = true;
    co_return *isaret;
}

} // namespace tarvix
