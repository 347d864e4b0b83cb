/*
 * Runs a till's day-end close: loads the summary, works out expected cash and difference from the
 * typed amounts, asks for confirmation and sends the close through an operation flow. The flow
 * calls back to store or clear a pending record and to ask the server about a close by its id; its
 * change signal ends in kapatDegisti(), which prints the report and reloads. The body must be in
 * bekleyenGovde_ before the flow starts, since the record is built from it. A close left pending
 * is picked up again at construction. Coroutines here check that the controller still exists
 * before touching it after a wait.
 */
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/core/yerel_an.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/kasa_yetki.h"

#include <QPointer>

#include <cmath>
#include <stdexcept>

namespace tarvix {

namespace {

const QString kAciklama = QStringLiteral("Gün sonu (Z) kapanışı");

// A typed amount that may be used: readable, finite and not below 0.
std::optional<double> tutarOku(const QString &metin) {
    const std::optional<double> s = ksSayiOku(metin);
    if (!s || !std::isfinite(*s) || *s < 0)
        return std::nullopt;
    return s;
}

// Takes the client and not the controller, so a send under way does not depend on the controller's
// life; the client must outlive it.
QCoro::Task<KasaKapanisSonucu> kapanisGonder(KasaIstemci *istemci, Json govde) {
    KasaGunSonuIstemci gunSonuIstemci(istemci->aktarim());
    const KasaHamYanit ham = co_await gunSonuIstemci.gunSonuKapatHam(std::move(govde));
    co_return KasaKapanisSonucu::json(ham.veri, ham.mesaj);
}

QCoro::Task<std::optional<KasaKapanisSonucu>> kapanisSorgula(KasaIstemci *istemci, QString islemId) {
    const std::optional<Json> yanit =
        co_await ksIslemSonucuSor(istemci->aktarim(), std::move(islemId), QStringLiteral("kapanis"));
    if (!yanit)
        co_return std::nullopt;
    co_return KasaKapanisSonucu::json(*yanit);
}

// The send step: the kept body, unchanged, whatever the id the flow hands over (it is the body's).
KsIslemAkisi<KasaKapanisSonucu>::Gonderim gonderim(KasaIstemci *istemci, Json govde) {
    // This lambda is not a coroutine itself: kapanisGonder gets its own copy of the body, so a
    // send does not read captures of a destroyed lambda, and a repeat sends the same body.
    return [istemci, govde](QString) {
        return kapanisGonder(istemci, govde);
    };
}

// Stands in when no print function is given, so zYazdir() can call yazdir_ without testing it and
// shows this error as the print state.
QCoro::Task<KsBaskiSonucu> yaziciYok(KasaFis) {
    co_return KsBaskiSonucu{.hata = QStringLiteral("Fiş yazıcısı yok."), .uyari = std::nullopt};
}

} // namespace

// Stores pointers into the session, and the print function keeps one to the session itself, so the
// session must outlive the controller. simdi is left unset, which makes the constructor use the
// system clock.
KasaGunSonuDenetleyici::Bagimliliklar KasaGunSonuDenetleyici::oturumdan(Kapsayici &oturum) {
    const KasaOturum &o = kasaOturumProvider(oturum).deger();
    Bagimliliklar b;
    b.firma = o.firma;
    b.kullanici = o.kullanici;
    b.kullaniciAdi = o.ad;
    b.yerel = &kasaYerelProvider(oturum);
    b.istemci = &kasaIstemciProvider(oturum);
    b.sunucuYetki = &kasaSunucuYetkiProvider(oturum);
    b.akisAyari = kasaAkisAyariProvider(oturum);
    Kapsayici *k = &oturum;
    b.yazdir = [k](KasaFis fis) {
        return ksFisYazdir(*k, std::move(fis));
    };
    return b;
}

KasaGunSonuDenetleyici::KasaGunSonuDenetleyici(Bagimliliklar b, qint64 kasaId, QString kasaAdi,
                                               KasaGunSonuSorulari sorular, QObject *ust)
    : QObject(ust), firma_(b.firma), kullanici_(b.kullanici), kullaniciAdi_(std::move(b.kullaniciAdi)),
      yerel_(b.yerel), istemci_(b.istemci), yazdir_(b.yazdir ? std::move(b.yazdir) : Yazdir(&yaziciYok)),
      saat_(b.simdi ? std::move(b.simdi) : std::function<QDateTime()>(&QDateTime::currentDateTime)),
      kasaId_(std::max<qint64>(0, kasaId)), kasaAdi_(std::move(kasaAdi)), sorular_(std::move(sorular)) {
    // The order matters: yukle() needs tarih_ to tell today from another day, and kayitYukle()
    // needs akis_. Both are started without being waited for and report through signals.
    tarih_ = simdi();
    akis_ = std::make_unique<KsIslemAkisi<KasaKapanisSonucu>>(
        [this](std::optional<QString> id) { return islemKaydet(std::move(id)); },
        [istemci = istemci_](QString id) { return kapanisSorgula(istemci, std::move(id)); }, KsYazma::kapanis,
        b.akisAyari);
    connect(akis_.get(), &KsIslemAkisiTemel::degisti, this, &KasaGunSonuDenetleyici::kapatDegisti);
    if (b.sunucuYetki)
        b.sunucuYetki->yukle();
    yukle();
    kayitYukle();
}

// The signal is cut before the flow is closed, so nothing emitted while closing can reach
// kapatDegisti() on an object being destroyed.
KasaGunSonuDenetleyici::~KasaGunSonuDenetleyici() {
    // An unclear close stays in its pending record for the next day-end view.
    disconnect(akis_.get(), nullptr, this, nullptr);
    akis_->kapat();
}

QDateTime KasaGunSonuDenetleyici::simdi() const {
    return saat_();
}

// The summary's name wins over the one given at construction, unless it is blank.
QString KasaGunSonuDenetleyici::kasaAdi() const {
    if (ozet_ && !ozet_->kasaAdi.trimmed().isEmpty())
        return ozet_->kasaAdi;
    return kasaAdi_;
}

// Compared with the clock at each call: a view left open past midnight no longer counts as today,
// and kapatilabilir() then says no.
bool KasaGunSonuDenetleyici::bugun() const {
    return tarih_.date() == simdi().date();
}

// Unchanged text returns early, so a view that writes its field back on degisti() does not start a
// loop.
void KasaGunSonuDenetleyici::sayilanAyarla(const QString &m) {
    if (m == sayilan_)
        return;
    sayilan_ = m;
    Q_EMIT degisti();
}

void KasaGunSonuDenetleyici::birakilanAyarla(const QString &m) {
    if (m == birakilan_)
        return;
    birakilan_ = m;
    Q_EMIT degisti();
}

void KasaGunSonuDenetleyici::acilisAyarla(const QString &m) {
    if (m == acilis_)
        return;
    acilis_ = m;
    Q_EMIT degisti();
}

// Emits nothing, since no figure shown is computed from the note.
void KasaGunSonuDenetleyici::notAyarla(const QString &m) {
    not_ = m;
}

// Opening cash is asked for and counted just for a first Z whose scope is not "kendi"; elsewhere
// text left in the field is ignored.
bool KasaGunSonuDenetleyici::acilisAlani(const KasaGunSonu &ozet) {
    return ozet.ilkZ && ozet.kapsam != u"kendi";
}

// Empty or unreadable opening cash counts as 0, which keeps the preview going while the user
// types; kapatGonder() refuses bad text before it calls this. With 1000 expected and 200 typed the
// result is 1200.
double KasaGunSonuDenetleyici::beklenen(const KasaGunSonu &ozet) const {
    double acilis = 0;
    if (acilisAlani(ozet)) {
        const std::optional<double> a = ksSayiOku(acilis_);
        if (a && std::isfinite(*a))
            acilis = *a;
    }
    return ksYuvarla(ozet.beklenenNakit + acilis);
}

QRgb KasaGunSonuDenetleyici::farkRengi(double fark) {
    // Shortage and surplus are both red from 0.005 on. The 1e-9 keeps a 0.005 stored slightly too
    // low on the red side; 0.004 is green.
    return std::abs(fark) >= 0.005 - 1e-9 ? kKirmizi : kYesil;
}

QString KasaGunSonuDenetleyici::isaretliFark(double fark) {
    return (fark > 0.004 + 1e-9 ? QStringLiteral("+") : QString()) + ksPara(fark);
}

// Empty while a close is busy, without a summary or without a readable count; an unreadable amount
// left counts as 0. With 1200 counted, 1150 expected and 200 left, the difference is +50 and the
// cash taken 1000.
std::optional<QString> KasaGunSonuDenetleyici::onizleme() const {
    if (mesgul() || !ozet_)
        return std::nullopt;
    const std::optional<double> sayilan = ksSayiOku(sayilan_);
    if (!sayilan || !std::isfinite(*sayilan))
        return std::nullopt;
    const std::optional<double> b = ksSayiOku(birakilan_);
    const double birakilan = b && std::isfinite(*b) ? *b : 0;
    const double fark = ksYuvarla(*sayilan - beklenen(*ozet_));
    const double alinan = ksYuvarla(*sayilan - birakilan);
    return QStringLiteral("Fark: ") + isaretliFark(fark) + QStringLiteral("  ·  Kasadan alınan: ") +
           ksPara(alinan);
}

// Needs a loaded summary, today's date and an open period. The server's own answer then decides
// when present, even against the local permission; otherwise both the permission and some movement
// are required.
bool KasaGunSonuDenetleyici::kapatilabilir(const KasaYetki &yetki) const {
    if (!ozet_ || !bugun() || ozet_->donemTipi != u"acik")
        return false;
    if (ozet_->kapatabilir)
        return *ozet_->kapatabilir;
    return yetki.gunSonu && ozet_->hareketVar;
}

// An unclear close counts as busy too: until it is resolved, no preview is given.
bool KasaGunSonuDenetleyici::mesgul() const {
    return akis_->asama() == KsAkisAsamasi::gonderiliyor || akis_->sorguluyor() ||
           akis_->asama() == KsAkisAsamasi::belirsiz;
}

void KasaGunSonuDenetleyici::bildir(const QString &metin) {
    if (sorular_.bildirim)
        sorular_.bildirim(metin, true);
}

QCoro::Task<> KasaGunSonuDenetleyici::yukle() {
    // Numbers the loads so that just the latest may write its result. If the user moves on two
    // days quickly and the first reply arrives last, it is dropped.
    const quint64 no = ++yukSayaci_;
    yukleniyor_ = true;
    yuklemeHatasi_.reset();
    Q_EMIT degisti();
    QPointer<KasaGunSonuDenetleyici> ben(this);
    KasaGunSonuIstemci gunSonuIstemci(istemci_->aktarim());
    const qint64 kasa = kasaId_;
    // Today is requested with an empty day.
    const QString gun = bugun() ? QString() : crGun(tarih_.date());
    std::optional<KasaGunSonu> alinan;
    std::optional<KsHata> hata;
    try {
        alinan = co_await gunSonuIstemci.gunSonu(kasa, gun);
    } catch (...) {
        hata = KsHata::den(std::current_exception());
    }
    // The pointer is tested first, because yukSayaci_ is a member. For the same reason the result
    // and the error were kept in locals until here.
    if (!ben || no != yukSayaci_)
        co_return;
    // A failed load sets the error and keeps the previous summary.
    if (alinan)
        ozet_ = std::move(alinan);
    else
        yuklemeHatasi_ = std::move(hata);
    yukleniyor_ = false;
    Q_EMIT degisti();
}

QCoro::Task<> KasaGunSonuDenetleyici::gunKaydir(int gun) {
    // The next or the day before on the calendar, at the same time on the clock: a day with a
    // change of the clock is not 24 hours long, and 24 hours on could leave the date where it is.
    tarih_ = yerelAn(tarih_.date().addDays(gun), tarih_.time());
    co_await yukle();
}

QCoro::Task<> KasaGunSonuDenetleyici::kapatGonder() {
    if (!ozet_ || !akis_->yeniIslemeAcik())
        co_return;
    // A copy, because a reload may replace ozet_ while the question is open; the figures confirmed
    // and the till id sent then come from the same summary.
    const KasaGunSonu ozet = *ozet_;
    const std::optional<double> sayilan = tutarOku(sayilan_);
    if (!sayilan) {
        bildir(QStringLiteral("Sayılan nakit tutarını girin"));
        co_return;
    }
    double birakilan = 0;
    // Blank means nothing is left in the till, while text that cannot be read stops the close.
    if (!birakilan_.trimmed().isEmpty()) {
        const std::optional<double> b = tutarOku(birakilan_);
        if (!b) {
            bildir(QStringLiteral("Kasada bırakılan tutarı geçersiz"));
            co_return;
        }
        birakilan = *b;
    }
    // Leaving exactly what was counted passes despite binary noise; 100.01 left of 100.00 counted
    // is refused, since 0.01 is above 0.004.
    if (birakilan - *sayilan > 0.004 + 1e-9) {
        bildir(QStringLiteral("Kasada bırakılan (") + ksPara(birakilan) +
               QStringLiteral(") sayılan nakitten (") + ksPara(*sayilan) + QStringLiteral(") büyük olamaz"));
        co_return;
    }
    std::optional<double> acilis;
    // A blank field stays nullopt and is handed to the body as such, apart from a typed 0.
    if (acilisAlani(ozet) && !acilis_.trimmed().isEmpty()) {
        acilis = tutarOku(acilis_);
        if (!acilis) {
            bildir(QStringLiteral("Açılış nakdi geçersiz"));
            co_return;
        }
    }
    const double beklenenNakit = beklenen(ozet);
    const double fark = ksYuvarla(*sayilan - beklenenNakit);
    const double alinan = ksYuvarla(*sayilan - birakilan);

    KasaKapanisOnayi soru;
    soru.baslik = QStringLiteral("Gün sonu (Z) kapatılsın mı?");
    soru.dugme = QStringLiteral("Kapat");
    soru.metin = QStringLiteral(
        "Açık dönem kapanır; kasadan alınan nakit kasadan çıkarılır ve özet Kasa & Banka'ya işlenir. "
        "Kasada bırakılan bozuk para sonraki döneme devreder. Kapanış geri alınamaz; Z raporu basılır.");
    soru.maddeler = {QStringLiteral("Beklenen nakit (çekmece): ") + ksPara(beklenenNakit),
                     QStringLiteral("Sayılan nakit: ") + ksPara(*sayilan),
                     QStringLiteral("Kasada bırakılan: ") + ksPara(birakilan),
                     QStringLiteral("Kasadan alınan: ") + ksPara(alinan)};
    if (acilis && *acilis > 0)
        soru.maddeler.append(QStringLiteral("Açılış nakdi (ilk Z): ") + ksPara(*acilis));
    if (const QString ad = kasaAdi(); !ad.trimmed().isEmpty())
        soru.maddeler.append(QStringLiteral("Kasa: ") + ad);
    soru.farkEtiketi = QStringLiteral("Sayım farkı (sayılan − beklenen)");
    soru.farkMetni = isaretliFark(fark);
    soru.farkRengi = farkRengi(fark);

    QPointer<KasaGunSonuDenetleyici> ben(this);
    bool evet = false;
    if (sorular_.onay) {
        // The copy lives in this coroutine, so the callback and its captures survive even if the
        // controller is destroyed while the question is open.
        auto onay = sorular_.onay;
        evet = co_await onay(soru);
    }
    // The flow is tested again, as another close may have started while the user was deciding.
    if (!ben || !evet || !akis_->yeniIslemeAcik())
        co_return;

    const qint64 kasa = ozet.kasaId >= 1 ? ozet.kasaId : kasaId_;
    // Kept for the report: the reload after a successful close replaces ozet_, but the printout
    // must show the period that was closed.
    anlikOzet_ = ozet;
    // Must be empty before the start, because kapatDegisti() prints just when it is.
    baskiDurumu_.clear();
    birakmaUyarisi_.reset();
    const QString islemId = ksIslemIdUret();
    // The note is read here, after the confirmation, while the amounts were fixed before it.
    const Json govde = ksKapanisGovdesi(acilis, islemId, kasa, not_, birakilan, *sayilan);
    bekleyenGovde_ = govde;
    KsIslemAkisi<KasaKapanisSonucu> *akis = akis_.get();
    auto gonder = gonderim(istemci_, govde);
    try {
        co_await akis->baslat(std::move(gonder), islemId);
    } catch (...) {
        // The flow refused: another close is under way; it shows itself.
    }
}

QCoro::Task<> KasaGunSonuDenetleyici::tekrarDene() {
    KsIslemAkisi<KasaKapanisSonucu> *akis = akis_.get();
    co_await akis->tekrarDene();
}

// Gives up an unclear close, but not before asking the server: dropping the record of a close that
// did go through would invite a second count for the same period.
QCoro::Task<> KasaGunSonuDenetleyici::birak() {
    if (akis_->asama() != KsAkisAsamasi::belirsiz || akis_->sorguluyor())
        co_return;
    KasaKapanisOnayi soru;
    soru.baslik = QStringLiteral("Belirsiz kapanış bırakılsın mı?");
    soru.dugme = QStringLiteral("Sor ve bırak");
    soru.metin = QStringLiteral("Önce sunucuya bu işlem numarasıyla kapanış olup olmadığı sorulur. Varsa Z "
                                "raporu gösterilir; yoksa kayıt silinir ve yeniden sayım yapılabilir.");
    QPointer<KasaGunSonuDenetleyici> ben(this);
    bool evet = false;
    if (sorular_.onay) {
        auto onay = sorular_.onay;
        evet = co_await onay(soru);
    }
    if (!ben || !evet || akis_->asama() != KsAkisAsamasi::belirsiz)
        co_return;
    KsIslemAkisi<KasaKapanisSonucu> *akis = akis_.get();
    const KsSorguSonucu sonuc = co_await akis->durumuSor();
    if (!ben)
        co_return;
    switch (sonuc) {
    case KsSorguSonucu::tamamlandi:
        break;
    // The server knows no close with this id, so the flow lets go of it first, and then the kept
    // body is dropped and the summary reloaded.
    case KsSorguSonucu::yok:
        co_await akis->birak();
        if (!ben)
            co_return;
        bekleyenGovde_.reset();
        birakmaUyarisi_.reset();
        Q_EMIT degisti();
        yukle();
        break;
    // Without an answer the close may still have happened, so the record and body stay and just a
    // warning is shown.
    case KsSorguSonucu::ulasilamadi:
        birakmaUyarisi_ = kBirakmaUyarisi;
        Q_EMIT degisti();
        break;
    }
}

QCoro::Task<> KasaGunSonuDenetleyici::kayitYukle() {
    QPointer<KasaGunSonuDenetleyici> ben(this);
    KasaYerel *yerel = yerel_;
    const std::optional<KasaBekleyenIslem> kayit =
        co_await yerel->bekleyenOku(KasaBekleyenTur::kapanis, firma_, kullanici_);
    // A close started while the record was being read takes precedence; restoring over it would
    // replace its body.
    if (!ben || !kayit || !akis_->yeniIslemeAcik())
        co_return;
    // Set before the flow is restored, so that a later save writes this body again. The server is
    // then asked for the outcome first, rather than sending the close again at once.
    bekleyenGovde_ = kayit->govde;
    KsIslemAkisi<KasaKapanisSonucu> *akis = akis_.get();
    akis->geriYukle(kayit->islemId, gonderim(istemci_, kayit->govde));
    co_await akis->durumuSor();
}

QCoro::Task<> KasaGunSonuDenetleyici::zYazdir(KasaKapanisSonucu sonuc) {
    // After a restored close there may be no snapshot, so the loaded summary is the fallback.
    const std::optional<KasaGunSonu> ozet = anlikOzet_ ? anlikOzet_ : ozet_;
    KasaFis fis;
    // The server's own report is preferred; its fields are laid over "tur", so a "tur" it sends
    // wins. Otherwise the report is built from the summary, and with neither nothing is printed.
    if (!sonuc.z.empty()) {
        Json m{{"tur", "z"}};
        for (const auto &[anahtar, deger] : sonuc.z.items())
            m[anahtar] = deger;
        fis = KasaFis::json(m);
    } else if (ozet) {
        fis = KasaFis::zRaporu(*ozet, sonuc.kapanis, kullaniciAdi_, kasaAdi_);
    } else {
        co_return;
    }
    // Set before the first wait: a further change signal of the flow then finds it filled and does
    // not print a second time.
    baskiDurumu_ = QStringLiteral("Z raporu yazdırılıyor…");
    Q_EMIT degisti();
    QPointer<KasaGunSonuDenetleyici> ben(this);
    Yazdir yazdir = yazdir_;
    const KsBaskiSonucu sonucu = co_await yazdir(std::move(fis));
    if (!ben)
        co_return;
    baskiDurumu_ = sonucu.durum(QStringLiteral("Z raporu yazıcıya gönderildi."));
    Q_EMIT degisti();
}

// Called by the flow with an id to store the pending close, and without one to clear it. An id
// without a kept body writes nothing.
QCoro::Task<> KasaGunSonuDenetleyici::islemKaydet(std::optional<QString> islemId) {
    KasaYerel *yerel = yerel_;
    const qint64 firma = firma_;
    const qint64 kullanici = kullanici_;
    std::optional<KasaBekleyenIslem> kayit;
    if (islemId) {
        if (!bekleyenGovde_)
            co_return;
        kayit = KasaBekleyenIslem{.islemId = *islemId,
                                  .govde = *bekleyenGovde_,
                                  .zaman = simdi(),
                                  .tahminiToplam = ksD(azAlan(*bekleyenGovde_, "sayilan_nakit")),
                                  .kalem = 0,
                                  .aciklama = kAciklama};
    }
    const bool kayitVar = kayit.has_value();
    const bool yazildi =
        co_await yerel->bekleyenYaz(KasaBekleyenTur::kapanis, firma, kullanici, std::move(kayit));
    // A record that could not be stored is thrown back to the flow, as the close could not be
    // picked up again after a restart; a failed clearing is not reported.
    if (kayitVar && !yazildi)
        throw std::runtime_error("kapanış kaydı yazılamadı");
}

void KasaGunSonuDenetleyici::kapatDegisti() {
    Q_EMIT degisti();
    const KsAkisAsamasi asama = akis_->asama();
    // The flow may signal success more than once; the empty print state lets just the first one
    // clear the fields, print and reload.
    if (asama == KsAkisAsamasi::basarili && akis_->sonuc() && baskiDurumu_.isEmpty()) {
        sayilan_.clear();
        birakilan_.clear();
        acilis_.clear();
        not_.clear();
        Q_EMIT alanlarTemizlendi();
        // Started before the reload, so that it reads its summary while that is still the one
        // before the close.
        zYazdir(*akis_->sonuc());
        yukle();
    } else if (asama == KsAkisAsamasi::hata && akis_->hata()) {
        const QString kod = akis_->hata()->sunucuKodu();
        // For these server codes the summary is fetched again. The typed amounts are kept after an
        // error, so the user can correct them and retry.
        if (kod == u"ACILIS_GECERSIZ" || kod == u"KAPANIS_BOS" || kod == u"KASA_YOK")
            yukle();
    }
}

} // namespace tarvix
