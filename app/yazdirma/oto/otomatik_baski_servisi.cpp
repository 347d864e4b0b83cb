/*
 * Prints shipping labels without user action: it polls the server for waiting orders, leases them
 * one by one, draws their labels and reports the result. The service supplies the steps and dongu_
 * drives them; getir fills kuyruk_, kirala takes orders from it, and ciz turns a leased job into
 * pages. The outcome goes into durum_ through durumYaz, which also tells the listeners. Steps that
 * wait on the network or the printer can outlive the service, so they check a QPointer before
 * touching it again. OtomatikBaskiKaynagi owns the service and rebuilds it when the user, the firm
 * or the rights change.
 */
#include "app/yazdirma/oto/otomatik_baski_servisi.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/bildirim/masaustu_yardimcilari.h"
#include "app/bildirim/tek_atis_zamanlayici.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "app/yazdirma/etiket/code128.h"
#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/etiket/etiket_cizim_hatasi.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/etiket/etiket_verisi.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "app/yazdirma/oto/etiket_bildirilecek_deposu.h"
#include "app/yazdirma/windows_yazici.h"
#include "app/yazdirma/yazici_hatasi.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"
#include "motor/pencere_yonetimi.h"

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <any>

namespace tarvix {

namespace {

using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;

// Used for drawing when the check gives no usable resolution, see yaziciyiDenetle.
constexpr int kVarsayilanDpi = 203;

void logla(const QString &metin) {
    IsDongusu::logla(OtomatikBaskiServisi::kTurAdi, metin);
}

// Rethrows the stored exception to get its type back. An exception that is not a std::exception
// falls through to the fixed text at the end.
QString cizimHataMetni(std::exception_ptr hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const EtiketCizimHatasi &e) {
        return e.mesaj();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("bilinmeyen hata");
}

// An order's labels in hand: those with something to print, and the template they are drawn with.
struct EtiketIcerigi {
    BekleyenSiparis siparis;
    QList<Json> etiketler;
    Json sablon;
};

// Valid only for jobs made by kiralaIc, which puts an EtiketIcerigi into icerik. The reference
// points into the job, so it must not outlive it.
const EtiketIcerigi &icerigi(const BaskiIsi &is) {
    return *std::any_cast<EtiketIcerigi>(&is.icerik);
}

// The printed report of an order; touches nothing of the service, which may go while it waits.
QCoro::Task<RaporSonucu> basildiRaporu(BaskiIstemci &istemci, BekleyenSiparis siparis, QString cihaz) {
    std::exception_ptr hata;
    try {
        co_await istemci.basildi(siparis.kanal, siparis.siparisNo, cihaz);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!hata)
        co_return RaporSonucu{.durum = RaporSonucu::Durum::alindi, .metin = QString()};
    // The server's refusals 404, 409 and 422 concern this order and become reddedildi. A 401
    // becomes vazgec, and whatever is left, such as a lost connection, becomes gitmedi.
    const BaskiHata h = BaskiHata::den(hata);
    if (h.durum() == 404 || h.durum() == 409 || h.durum() == 422)
        co_return RaporSonucu{.durum = RaporSonucu::Durum::reddedildi,
                              .metin = QStringLiteral("HTTP ") + QString::number(h.durum()) +
                                       QStringLiteral(": ") + h.message()};
    co_return RaporSonucu{.durum =
                              h.durum() == 401 ? RaporSonucu::Durum::vazgec : RaporSonucu::Durum::gitmedi,
                          .metin = baskiHataMetni(hata)};
}

} // namespace

// The service started last. Card clicks arrive through the static olay, which has no object of its
// own and finds the service here; the QPointer turns null when the service is destroyed.
QPointer<OtomatikBaskiServisi> OtomatikBaskiServisi::etkinServis_;
// The printer check is called through this pointer, so it can be replaced without changing
// yaziciyiDenetle.
OtomatikBaskiServisi::Denetim OtomatikBaskiServisi::yaziciDenetimi = &OtomatikBaskiServisi::yaziciDenetle;

// Fills in a real clock and a real wait where the caller left them empty, so the rest of the code
// can call both without testing them.
OtomatikBaskiServisi::OtomatikBaskiServisi(OtoBaskiOrtami ortam,
                                           std::unique_ptr<TekAtisZamanlayici> zamanlayici, QObject *ust)
    : QObject(ust), ortam_(std::move(ortam)), dongu_(*this, std::move(zamanlayici)),
      bildirilecek_(std::make_shared<EtiketBildirilecekIsler>(ortam_.bildirilecek, ortam_.firmaId)) {
    if (!ortam_.saat)
        ortam_.saat = [] {
            return QDateTime::currentDateTime();
        };
    if (!ortam_.bekle)
        ortam_.bekle = [](ms sure) {
            return QCoro::sleepFor(sure);
        };
    // Decided once for the life of the service: Degisiklik has no fields for these four, so
    // different rights or another device key need a new service. Without the right to view or
    // without a device key, baslat and yoklaSimdi do nothing.
    durum_.etkin = ortam_.yetki.gorebilir && !ortam_.cihaz.isEmpty();
    durum_.gorebilir = ortam_.yetki.gorebilir;
    durum_.duzenleyebilir = ortam_.yetki.duzenleyebilir;
    durum_.cihazAnahtari = ortam_.cihaz;
}

OtomatikBaskiServisi::~OtomatikBaskiServisi() {
    durdur();
}

// Takes effect once; a second call, or a call on a service that is not enabled, returns without
// connecting anything.
void OtomatikBaskiServisi::baslat() {
    if (basladi_ || !canli() || !durum_.etkin)
        return;
    basladi_ = true;
    sonYazici_ = ortam_.yerelAyar.deger().yazici();
    connect(&ortam_.yerelAyar, &YerelBaskiAyariNotifier::degisti, this, [this](const YerelBaskiAyari &a) {
        // The signal also comes for other local settings, such as the number of copies. Only a
        // different printer is a reason to drop the error wait and poll again.
        if (a.yazici() == sonYazici_)
            return;
        sonYazici_ = a.yazici();
        yaziciyiYenidenDene();
    });
    if (ortam_.pencere)
        odakBaglantisi_ = connect(ortam_.pencere.data(), &PencereYonetimi::odakAlindi, this,
                                  &OtomatikBaskiServisi::pencereOneGeldi);
    else
        logla(QStringLiteral("pencere dinleyicisi eklenemedi: pencere eklentisi yok"));
    // Set before the first cycle is planned, so a card shown in that cycle already finds its
    // service on a click.
    etkinServis_ = this;
    dongu_.planla(0ms);
}

// Can be called more than once; the destructor calls it too, and a loop that is already stopped
// ends it at the first test.
void OtomatikBaskiServisi::durdur() {
    if (!dongu_.canli())
        return;
    dongu_.durdur();
    if (odakBaglantisi_)
        disconnect(odakBaglantisi_);
    // Only the service that still holds the pointer clears it and the cards. If another one has
    // started since, both belong to that one.
    if (etkinServis_ == this) {
        etkinServis_ = nullptr;
        ortam_.merkez.kaynagiTemizle(kKaynak);
    }
}

QDateTime OtomatikBaskiServisi::simdi() const {
    return ortam_.saat();
}

// Changes to durum_ after construction come through here, so listeners hear of each one. The
// signal is sent even when the new values equal the old. After a stop the call is ignored, which
// lets late steps write without testing first.
void OtomatikBaskiServisi::durumYaz(const OtomatikBaskiDurumu::Degisiklik &d) {
    if (!canli())
        return;
    durum_ = durum_.copyWith(d);
    Q_EMIT degisti(durum_);
}

// Keeps the server's wish between 10 and 600 seconds, and at 120 or more while this computer may
// not print. A wish of 5 gives 10 seconds if printing is allowed and 120 if not; a wish of 900
// gives 600 in both cases.
std::chrono::seconds OtomatikBaskiServisi::yoklamaAraligi(const BekleyenListe &liste) {
    qint64 sn = std::clamp<qint64>(liste.yoklamaSn, 10, 600);
    if (!liste.yazdirabilir)
        sn = std::max<qint64>(sn, 120);
    return std::chrono::seconds(sn);
}

void OtomatikBaskiServisi::yoklaSimdi() {
    if (!canli() || !durum_.etkin)
        return;
    dongu_.yoklaSimdi();
}

// Forgets the one-minute wait after a failed print and the problem already shown, so the next
// cycle tries at once and may show a card for the same problem again.
void OtomatikBaskiServisi::yaziciyiYenidenDene() {
    if (!canli())
        return;
    sonYaziciHatasi_.reset();
    bildirilenSorun_.clear();
    yoklaSimdi();
}

// Leaves out orders whose key, made from firm and order, is in the bildirilecek store, so they are
// neither counted as waiting in the lists nor queued for another print.
QList<BekleyenSiparis> OtomatikBaskiServisi::suz(const QList<BekleyenSiparis> &liste) {
    QList<BekleyenSiparis> sonuc;
    for (const BekleyenSiparis &s : liste)
        if (!ortam_.bildirilecek.iceriyor(EtiketBildirilecekDeposu::anahtar(ortam_.firmaId, s)))
            sonuc << s;
    return sonuc;
}

// Asks the server for the waiting orders, writes them into the state and plans the cycle. A plan
// with only bitir ends the cycle there and gives the time until the next.
QCoro::Task<TurPlani> OtomatikBaskiServisi::getir() {
    QPointer<OtomatikBaskiServisi> ben(this);
    BaskiIstemci &istemci = ortam_.istemci;
    const QString cihaz = ortam_.cihaz;
    // Emptied before the request, so a poll that fails or brings no permission leaves no orders of
    // the previous cycle behind for kirala.
    kuyruk_.clear();
    BekleyenListe liste;
    std::exception_ptr hata;
    try {
        liste = co_await istemci.bekleyenler(cihaz);
    } catch (...) {
        hata = std::current_exception();
    }
    // The service may have been destroyed or stopped during the wait. The QPointer has to be
    // tested first, as canli() is a call on the object itself.
    if (!ben || !canli())
        co_return TurPlani{.bitir = ms(0)};
    if (hata)
        co_return TurPlani{.bitir = agHatasi(hata)};
    agHataSayisi_ = 0;
    normal_ = yoklamaAraligi(liste);
    if (!liste.yazdirabilir) {
        basamiyor(liste);
        co_return TurPlani{.bitir = normal_};
    }

    const QList<BekleyenSiparis> yeni = suz(liste.yeni);
    const QList<BekleyenSiparis> birikmis = suz(liste.birikmis);
    // The lists are the filtered ones while the totals are the server's own. An open question
    // about accumulated orders stays open from poll to poll as long as some are left; it is not
    // opened here but in turSonu.
    OtomatikBaskiDurumu::Degisiklik d{.buCihaz = liste.buCihaz,
                                      .otoYetki = liste.otoYetki,
                                      .yazdirabilir = true,
                                      .yaziciCihaz = liste.yaziciCihaz,
                                      .firmaAktif = liste.aktif,
                                      .yazici = yaziciAdi().first,
                                      .sonYoklama = simdi(),
                                      .yeni = yeni,
                                      .birikmis = birikmis,
                                      .toplamYeni = liste.yeniToplam,
                                      .toplamBirikmis = liste.birikmisToplam,
                                      .birikmisOnayBekliyor =
                                          !birikmis.isEmpty() && durum_.birikmisOnayBekliyor};
    // An answered poll disproves a network or permission error. A printer error stays, since only
    // a passed check, a successful print or the loss of printing permission clears it.
    if (durum_.hataTuru == BaskiHataTuru::ag || durum_.hataTuru == BaskiHataTuru::yetki) {
        d.hataTuru = BaskiHataTuru::yok;
        d.sonHata = QString();
    }
    durumYaz(d);

    // Comes after durumYaz, so the waiting orders are still shown to a user who may only view
    // them. kuyruk_ is empty at this point and the next poll is five minutes away.
    if (!durum_.duzenleyebilir) {
        hataYaz(BaskiHataTuru::yetki,
                QStringLiteral("Etiket basmak için sipariş düzenleme yetkisi gerekiyor; bu "
                               "kullanıcıyla otomatik yazdırma yapılamaz."));
        co_return TurPlani{.bitir = ms(300s)};
    }

    // New orders go first; accumulated ones follow only after the user has agreed through
    // birikmisiYazdir. With 3 orders queued, enFazla is 4, one more than the queue can give.
    kuyruk_ = yeni;
    if (birikmisYazdirilsin_)
        kuyruk_ += birikmis;
    // A printer that failed its last check is checked again in every cycle, so its problem is
    // cleared once it works, whether or not an order waits.
    co_return TurPlani{.yaziciDenetle = !kuyruk_.isEmpty() || onKontrol_,
                       .al = !kuyruk_.isEmpty(),
                       .enFazla = int(kuyruk_.size()) + 1,
                       .aralik = normal_};
}

// Without a printer name the check is not run and the naming problem is the result. Otherwise the
// name is written in afterwards, because the check does not return it, and a resolution below 1
// becomes 203.
QCoro::Task<YaziciDenetimSonucu> OtomatikBaskiServisi::yaziciyiDenetle() {
    const auto [yazici, adSorunu] = yaziciAdi();
    if (!adSorunu.isEmpty())
        co_return YaziciDenetimSonucu{.yazici = yazici, .dpi = 0, .sorun = adSorunu};
    const Denetim denetim = yaziciDenetimi;
    YaziciDenetimSonucu sonuc = co_await denetim(yazici);
    sonuc.yazici = yazici;
    if (sonuc.dpi < 1)
        sonuc.dpi = kVarsayilanDpi;
    co_return sonuc;
}

// The last argument allows a card only when orders are waiting; with an empty queue the problem
// shows in the state alone.
ms OtomatikBaskiServisi::yaziciSorunu(const QString &sorun) {
    yaziciHatasi(sorun, std::nullopt, true, !kuyruk_.isEmpty());
    return normal_;
}

IsAdimi OtomatikBaskiServisi::yaziciHazir() {
    if (onKontrol_)
        yaziciDuzeldi();
    // A print failed a moment ago although the check passes: the queue waits a minute for it.
    if (sonYaziciHatasi_ && !kuyruk_.isEmpty()) {
        // Example: a print that failed 20 seconds ago leaves 40000 ms, so the cycle stops for 40
        // seconds, or for normal_ if that is shorter. With one second or less left it goes on at
        // once.
        const qint64 kalan = 60000 - sonYaziciHatasi_->msecsTo(simdi());
        if (kalan > 1000)
            return IsAdimi::dur(std::min(ms(kalan), normal_));
    }
    return IsAdimi::devam();
}

// Settles what is left of the accumulated orders. If the user chose to skip them, the rest is
// skipped without asking; if there is no answer yet, birikmisiSor opens the question; if none are
// left, an open question is withdrawn.
QCoro::Task<ms> OtomatikBaskiServisi::turSonu() {
    QPointer<OtomatikBaskiServisi> ben(this);
    BaskiIstemci &istemci = ortam_.istemci;
    std::exception_ptr hata;
    // A copy, because durum_ can be replaced while atla is waiting.
    const QList<BekleyenSiparis> kalanBirikmis = durum_.birikmis;
    if (!kalanBirikmis.isEmpty() && birikmisAtlansin_ && !birikmisYazdirilsin_) {
        try {
            co_await istemci.atla(kalanBirikmis);
            if (!ben)
                co_return 0ms;
            durumYaz(
                {.birikmis = QList<BekleyenSiparis>{}, .toplamBirikmis = 0, .birikmisOnayBekliyor = false});
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben || !canli())
            co_return 0ms;
        if (hata)
            logla(QStringLiteral("kalan birikmişler atlanamadı: ") + baskiHataMetni(hata));
    } else if (!kalanBirikmis.isEmpty() && !birikmisYazdirilsin_) {
        birikmisiSor();
    } else if (kalanBirikmis.isEmpty() && durum_.birikmisOnayBekliyor) {
        durumYaz({.birikmisOnayBekliyor = false});
    }
    co_return normal_;
}

// Marks the order as being printed around the real work in kiralaIc. When a job comes back the
// mark stays until isBitti; when none does, or on an exception, it is removed here. An empty queue
// gives an empty Kiralama.
QCoro::Task<Kiralama> OtomatikBaskiServisi::kirala() {
    if (kuyruk_.isEmpty())
        co_return Kiralama{};
    const BekleyenSiparis siparis = kuyruk_.takeFirst();
    QPointer<OtomatikBaskiServisi> ben(this);
    durumYaz(
        {.basiyor = true, .basilanSiparis = siparis.kanalAdi + QStringLiteral(" · ") + siparis.siparisNo});
    Kiralama kira;
    std::exception_ptr hata;
    try {
        kira = co_await kiralaIc(siparis);
    } catch (...) {
        hata = std::current_exception();
    }
    if (ben && (hata || !kira.is))
        durumYaz({.basiyor = false, .basilanSiparis = QString()});
    if (hata)
        std::rethrow_exception(hata);
    co_return kira;
}

// Leases one order and picks the labels worth printing. A failure is sorted by whom it concerns:
// this computer or user, which ends the cycle, or only this order, which is dropped so that the
// next can follow.
QCoro::Task<Kiralama> OtomatikBaskiServisi::kiralaIc(BekleyenSiparis siparis) {
    QPointer<OtomatikBaskiServisi> ben(this);
    const QString anahtar = siparis.anahtar();
    BaskiIstemci &istemci = ortam_.istemci;
    const QString cihaz = ortam_.cihaz;

    EtiketIsi is;
    std::exception_ptr hata;
    try {
        is = co_await istemci.al(siparis.kanal, siparis.siparisNo, cihaz);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || !canli())
        co_return Kiralama{.bitir = ms(300s)};
    if (hata) {
        const BaskiHata h = BaskiHata::den(hata);
        if (h.yaziciDegil()) {
            ++yaziciDegilSayisi_;
            logla(anahtar + QStringLiteral(" kiralanmadı: bu bilgisayar basamaz (") + h.sebep() +
                  QStringLiteral("); kuyruk durdu."));
            OtomatikBaskiDurumu::Degisiklik d{.yazdirabilir = false};
            // The refusal tells which condition is gone. Clearing buCihaz also hides the badge,
            // while clearing otoYetki leaves it visible.
            if (h.cihazTanimsiz())
                d.buCihaz = false;
            else
                d.otoYetki = false;
            durumYaz(d);
            // Asked again at once, once: the server may have just assigned this computer.
            co_return Kiralama{.bitir = yaziciDegilSayisi_ < 2 ? ms(0) : normal_};
        }
        if (h.durum() == 403) {
            hataYaz(BaskiHataTuru::yetki, h.message());
            co_return Kiralama{.bitir = ms(300s)};
        }
        // The order itself is refused, so it leaves the lists and atlandi reports it as skipped.
        // The next poll is not brought forward or put off.
        if (h.durum() == 404 || h.durum() == 422) {
            logla(anahtar + QStringLiteral(" atlandı (HTTP ") + QString::number(h.durum()) +
                  QStringLiteral(": ") + h.message() + QLatin1Char(')'));
            listedenDus(siparis);
            co_return Kiralama{.atlandi = true};
        }
        if (h.durum() == 409) {
            logla(anahtar + QStringLiteral(" atlandı (") + (h.sebep().isEmpty() ? h.message() : h.sebep()) +
                  QLatin1Char(')'));
            listedenDus(siparis);
            co_return Kiralama{.atlandi = true};
        }
        // agHatasi raises the failure count that geriCekilme reads, so the order of these two
        // lines matters: the first failure gives 60 seconds, the second 120.
        agHatasi(hata);
        co_return Kiralama{.bitir = geriCekilme()};
    }
    // A granted lease proves that this computer may print, so a later refusal gets its immediate
    // second try again.
    yaziciDegilSayisi_ = 0;
    for (const QString &uyari : is.uyarilar)
        logla(anahtar + QStringLiteral(" uyarı: ") + uyari);

    QList<Json> basilacaklar;
    for (const Json &m : is.etiketler) {
        // A label is worth printing if it brings its own picture or has a tracking number that is
        // not blank after trimming.
        const EtiketVerisi v = EtiketVerisi::oku(m);
        if (v.resmiVar() || !Code128::phpTrim(v.takipNo()).isEmpty())
            basilacaklar << m;
    }
    // Nothing printable is left, so the server is told why and the order is dropped without a job.
    if (basilacaklar.isEmpty()) {
        co_await hataBildir(siparis, QStringLiteral("Etikette kargo barkodu yok; basılmadı."));
        if (!ben)
            co_return Kiralama{.bitir = ms(300s)};
        listedenDus(siparis);
        co_return Kiralama{.atlandi = true};
    }
    co_return Kiralama{
        .is = BaskiIsi{
            .kimlik = etiketIsKimligi(siparis),
            .yenidenBasim = false,
            .icerik = EtiketIcerigi{.siparis = siparis, .etiketler = basilacaklar, .sablon = is.sablon}}};
}

// Draws one image per label at the resolution of the checked printer. The job is taken by value,
// so icerik, which points into it, stays valid across the waits.
QCoro::Task<BaskiCiktisi> OtomatikBaskiServisi::ciz(BaskiIsi is, YaziciDenetimSonucu yazici) {
    QPointer<OtomatikBaskiServisi> ben(this);
    const EtiketIcerigi &icerik = icerigi(is);
    const EtiketSablonAyari ayar = EtiketSablonAyari::oku(icerik.sablon);
    // Read before drawing starts, so a change of the local setting during the waits does not
    // affect this job.
    const int kopya = ortam_.yerelAyar.deger().kopya();
    QList<QImage> resimler;
    for (const Json &m : icerik.etiketler) {
        QImage resim = co_await EtiketCizici::ciz(m, icerik.sablon, yazici.dpi);
        if (!ben)
            co_return BaskiCiktisi{};
        resimler << std::move(resim);
    }
    co_return BaskiCiktisi{.sayfalar = BaskiCiktisi::Sayfalar{.resimler = std::move(resimler),
                                                              .belgeAdi = QStringLiteral("Kargo etiketi ") +
                                                                          icerik.siparis.siparisNo,
                                                              .yukseklikMm = ayar.boyMm(),
                                                              .genislikMm = ayar.enMm(),
                                                              .kopya = kopya}};
}

// A label that cannot be drawn is the order's problem, not the printer's. The server gets the
// reason, cut with a limit of 300, the order is dropped and the queue goes on.
QCoro::Task<IsAdimi> OtomatikBaskiServisi::cizilemedi(BaskiIsi is, std::exception_ptr hata) {
    QPointer<OtomatikBaskiServisi> ben(this);
    const BekleyenSiparis siparis = icerigi(is).siparis;
    const QString metin = cizimHataMetni(hata);
    logla(siparis.anahtar() + QStringLiteral(" çizilemedi: ") + metin);
    const QString sebep = QStringLiteral("Etiket çizilemedi: ") + kisalt(metin, 300);
    co_await hataBildir(siparis, sebep);
    if (!ben)
        co_return IsAdimi::dur(300s);
    listedenDus(siparis);
    co_return IsAdimi::devam();
}

// A failed print is treated as a printer problem: the order stays in the lists and printing
// pauses. The 60 seconds returned match the wait that yaziciHazir enforces from the time noted in
// yaziciHatasi.
QCoro::Task<ms> OtomatikBaskiServisi::basilamadi(BaskiIsi is, QString mesaj) {
    QPointer<OtomatikBaskiServisi> ben(this);
    const BekleyenSiparis siparis = icerigi(is).siparis;
    co_await hataBildir(siparis, mesaj);
    if (!ben)
        co_return ms(300s);
    yaziciHatasi(mesaj, siparis, false, true);
    co_return ms(60s);
}

// The page went out, so the printer works: the retry wait and the remembered problem are dropped
// and a shown printer error is cleared. Errors of other kinds are left alone.
void OtomatikBaskiServisi::basildi(const BaskiIsi &is) {
    const EtiketIcerigi &icerik = icerigi(is);
    sonYaziciHatasi_.reset();
    bildirilenSorun_.clear();
    if (!canli())
        return;
    listedenDus(icerik.siparis);
    OtomatikBaskiDurumu::Degisiklik d{
        .basilanSayisi = durum_.basilanSayisi + 1, .sonBaski = simdi(), .sonSablon = icerik.sablon};
    // Keeps the first label that is not marked as a ready-made picture. If all of them are,
    // sonEtiket stays unset and the state keeps the earlier one.
    for (const Json &m : icerik.etiketler)
        if (!(azAlan(m, "resmi_png").is_boolean() && azAlan(m, "resmi_png").get<bool>())) {
            d.sonEtiket = m;
            break;
        }
    if (durum_.hataTuru == BaskiHataTuru::yazici) {
        d.hataTuru = BaskiHataTuru::yok;
        d.sonHata = QString();
    }
    durumYaz(d);
}

// Counterpart of the mark set in kirala; without it the badge would go on naming this order as
// being printed.
void OtomatikBaskiServisi::isBitti(const BaskiIsi &, IsSonu) {
    durumYaz({.basiyor = false, .basilanSiparis = QString()});
}

// Not a coroutine itself: it hands over the client, the order and the device key, and the returned
// task no longer needs the service.
QCoro::Task<RaporSonucu> OtomatikBaskiServisi::bildir(IsKimligi is) {
    return basildiRaporu(ortam_.istemci, etiketSiparisi(is), ortam_.cihaz);
}

// Removes the order from whichever list holds it and lowers that total by the number removed. With
// 10 listed of 25, dropping one gives 9 of 24. The total never goes below the list size, and an
// order found in neither list causes no signal.
void OtomatikBaskiServisi::listedenDus(const BekleyenSiparis &siparis) {
    if (!canli())
        return;
    const QString a = siparis.anahtar();
    QList<BekleyenSiparis> yeni = durum_.yeni, birikmis = durum_.birikmis;
    const qsizetype y = yeni.removeIf([&a](const BekleyenSiparis &s) { return s.anahtar() == a; });
    const qsizetype b = birikmis.removeIf([&a](const BekleyenSiparis &s) { return s.anahtar() == a; });
    if (y == 0 && b == 0)
        return;
    durumYaz({.yeni = yeni,
              .birikmis = birikmis,
              .toplamYeni = std::max<qint64>(yeni.size(), durum_.toplamYeni - y),
              .toplamBirikmis = std::max<qint64>(birikmis.size(), durum_.toplamBirikmis - b)});
}

// Counts the failure, shows it and returns the time until the next try. 403 and 426 are shown as
// permission errors; these two and 404 wait the full 300 seconds, as a quick repeat is not
// expected to help.
ms OtomatikBaskiServisi::agHatasi(std::exception_ptr hata) {
    const BaskiHata h = BaskiHata::den(hata);
    ++agHataSayisi_;
    const int d = h.durum();
    hataYaz(d == 403 || d == 426 ? BaskiHataTuru::yetki : BaskiHataTuru::ag, h.message());
    const ms gecikme = d == 403 || d == 426 || d == 404 ? ms(300s) : geriCekilme();
    logla(QStringLiteral("yoklama başarısız (") + QString::number(agHataSayisi_) + QStringLiteral(". kez, ") +
          QString::number(std::chrono::duration_cast<std::chrono::seconds>(gecikme).count()) +
          QStringLiteral(" sn sonra): ") + h.message());
    return gecikme;
}

// Doubles from one minute up to five: 60, 120 and 240 seconds for the first three failures. The
// shift stops at 3, which gives 480 and is cut to 300. A count of 0 is treated as 1.
ms OtomatikBaskiServisi::geriCekilme() const {
    const int k = std::min(std::max(agHataSayisi_, 1) - 1, 3);
    return std::chrono::seconds(std::min(60 << k, 300));
}

void OtomatikBaskiServisi::hataYaz(BaskiHataTuru tur, const QString &metin) {
    durumYaz({.hataTuru = tur, .sonHata = metin, .sonHataZamani = simdi()});
}

// Writes the state for a poll whose answer says this computer may not print, and forgets the
// printer troubles, which mean nothing until it may again.
void OtomatikBaskiServisi::basamiyor(const BekleyenListe &liste) {
    yaziciDegilSayisi_ = 0;
    sonYaziciHatasi_.reset();
    onKontrol_ = false;
    bildirilenSorun_.clear();
    // Once the computer is no longer the assigned one, the user's answer about accumulated orders
    // lapses. If it is assigned again, the question is asked anew.
    if (!liste.buCihaz) {
        birikmisSoruldu_ = birikmisYazdirilsin_ = birikmisAtlansin_ = odaktaSor_ = false;
    }
    // Only a missing user right is shown as an error. A computer that is not assigned, or a firm
    // that has printing switched off, is a normal state, and hataTuru yok then also clears an
    // earlier error.
    const bool yetkiEksik = liste.buCihaz && liste.aktif && !liste.otoYetki;
    const QString mesaj =
        yetkiEksik ? QStringLiteral(
                         "Bu bilgisayar yazıcı olarak tanımlı; ancak giriş yapan kullanıcının "
                         "\"Kargo Etiketini Otomatik Yazdırabilir\" yetkisi olmadığı için etiket basılmıyor.")
                   : QString();
    OtomatikBaskiDurumu::Degisiklik d{.buCihaz = liste.buCihaz,
                                      .otoYetki = liste.otoYetki,
                                      .yazdirabilir = false,
                                      .yaziciCihaz = liste.yaziciCihaz,
                                      .firmaAktif = liste.aktif,
                                      .sonYoklama = simdi(),
                                      .birikmisOnayBekliyor = false,
                                      .hataTuru = yetkiEksik ? BaskiHataTuru::yetki : BaskiHataTuru::yok,
                                      .sonHata = mesaj};
    // The assigned computer still shows what is waiting, even though it cannot print it; any other
    // one shows empty lists.
    if (liste.buCihaz) {
        d.yeni = suz(liste.yeni);
        d.birikmis = suz(liste.birikmis);
        d.toplamYeni = liste.yeniToplam;
        d.toplamBirikmis = liste.birikmisToplam;
        d.yazici = yaziciAdi().first;
    } else {
        d.yeni = QList<BekleyenSiparis>{};
        d.birikmis = QList<BekleyenSiparis>{};
        d.toplamYeni = 0;
        d.toplamBirikmis = 0;
    }
    // The same message on every poll keeps the time it first appeared. The comparison needs the
    // old state, so it comes before durumYaz.
    if (yetkiEksik && mesaj != durum_.sonHata)
        d.sonHataZamani = simdi();
    durumYaz(d);
}

// Returns the printer name and the problem, of which exactly one is filled. The locally chosen
// printer wins; the Windows default is used only when none is chosen.
std::pair<QString, QString> OtomatikBaskiServisi::yaziciAdi() const {
    const QString secili = ortam_.yerelAyar.deger().yazici();
    if (!secili.isEmpty())
        return {secili, QString()};
    const QString varsayilan = WindowsYazici::varsayilanYazici().value_or(QString()).trimmed();
    if (!varsayilan.isEmpty())
        return {varsayilan, QString()};
    return {
        QString(),
        QStringLiteral("Bu bilgisayarda varsayılan yazıcı yok. Kargo Etiketi ekranından bir yazıcı seçin.")};
}

// Only a reported printer state or a YaziciHatasi counts as a problem. If the check fails in
// another way, the result is empty and passes as no problem, so printing is still tried, at the
// default resolution.
QCoro::Task<YaziciDenetimSonucu> OtomatikBaskiServisi::yaziciDenetle(QString yazici) {
    try {
        const std::optional<QString> sorun = co_await WindowsYazici::durumSorunu(yazici);
        if (sorun && !sorun->trimmed().isEmpty())
            co_return YaziciDenetimSonucu{.dpi = 0, .sorun = sorun->trimmed()};
        const int dpi = co_await WindowsYazici::yaziciDpi(yazici);
        co_return YaziciDenetimSonucu{.dpi = dpi, .sorun = QString()};
    } catch (const YaziciHatasi &e) {
        co_return YaziciDenetimSonucu{.dpi = 0, .sorun = e.mesaj()};
    } catch (const std::exception &e) {
        logla(QStringLiteral("yazıcı ön denetimi yapılamadı (") + yazici + QStringLiteral("): ") +
              QString::fromUtf8(e.what()));
    } catch (...) {
        logla(QStringLiteral("yazıcı ön denetimi yapılamadı (") + yazici + QStringLiteral(")"));
    }
    co_return YaziciDenetimSonucu{};
}

// onKontrol separates a failed check from a failed print. Only a failed print starts the
// one-minute wait; a failed check instead sets onKontrol_, which makes getir request a check in
// each cycle until one passes.
void OtomatikBaskiServisi::yaziciHatasi(const QString &sorun, const std::optional<BekleyenSiparis> &siparis,
                                        bool onKontrol, bool bildir) {
    if (!onKontrol)
        sonYaziciHatasi_ = simdi();
    onKontrol_ = onKontrol;
    const QString metin = QStringLiteral("Etiket basılamadı: ") + sorun;
    hataYaz(BaskiHataTuru::yazici, metin);
    // One card per problem: the same text is not shown again until a success, a repaired printer
    // or a retry clears bildirilenSorun_.
    if (bildir && sorun != bildirilenSorun_ && canli()) {
        bildirilenSorun_ = sorun;
        const QString govde = siparis
                                  ? siparis->kanalAdi + QStringLiteral(" · Sipariş ") + siparis->siparisNo +
                                        QStringLiteral(". Yazıcı düzelene kadar yazdırma bekliyor.")
                                  : QStringLiteral("Otomatik etiket yazdırma durdu. Yazıcıyı kontrol edin.");
        kartGoster(metin, govde, kHataKarti, true);
    }
}

// Reached when a check passes after one that failed. A later failure with the same text may then
// show a card again.
void OtomatikBaskiServisi::yaziciDuzeldi() {
    onKontrol_ = false;
    bildirilenSorun_.clear();
    if (canli() && durum_.hataTuru == BaskiHataTuru::yazici)
        durumYaz({.hataTuru = BaskiHataTuru::yok, .sonHata = QString()});
}

// Catches its own failures, so a report that does not get through never stops the caller. After
// the wait it uses only local values, which is why it needs no QPointer while its callers do.
QCoro::Task<> OtomatikBaskiServisi::hataBildir(BekleyenSiparis siparis, QString sebep) {
    BaskiIstemci &istemci = ortam_.istemci;
    const QString anahtar = siparis.anahtar();
    try {
        const BaskiHataYaniti y =
            co_await istemci.hata(siparis.kanal, siparis.siparisNo, sebep, ortam_.cihaz);
        if (y.kalici)
            logla(anahtar + QLatin1Char(' ') + QString::number(y.deneme) +
                  QStringLiteral(". hatada kalıcı hataya düştü (\"Tekrar dene\"ye kadar basılmaz)."));
    } catch (...) {
        logla(QStringLiteral("hata bildirilemedi (") + anahtar + QStringLiteral("): ") +
              baskiHataMetni(std::current_exception()));
    }
}

// Callers start it without waiting for it, so it takes its texts by value and logs its failures
// itself. The service is read only before the wait; afterwards it may be gone.
QCoro::Task<> OtomatikBaskiServisi::kartGoster(QString baslik, QString govde, QString id, bool hata) {
    BildirimMerkezi &merkez = ortam_.merkez;
    try {
        // The handler captures nothing and looks the service up at the time of the click, so a
        // card that outlives its service leads to no dangling object.
        merkez.isleyiciKaydet(kKaynak, [](BildirimOlayi o) { return olay(std::move(o)); });
        ZelpaBildirim kart;
        kart.id = id;
        kart.kaynak = kKaynak;
        kart.tur = BildirimTuru::etiket;
        kart.baslik = kisalt(baslik, 160);
        kart.govde = kisalt(govde, 240);
        kart.zaman = simdi();
        kart.eylemler = {BildirimEylemi{
            .id = QStringLiteral("ac"), .etiket = QStringLiteral("Kargo Etiketi’ni aç"), .birincil = true}};
        kart.ses = QStringLiteral("nazik");
        if (hata)
            kart.renk = Tema::Palet::kirmizi600;
        co_await merkez.goster(std::move(kart));
    } catch (...) {
        logla(QStringLiteral("bildirim gösterilemedi: ") + IsDongusu::hataYazisi(std::current_exception()));
    }
}

QCoro::Task<> OtomatikBaskiServisi::olay(BildirimOlayi olay) {
    if (olay.eylem != QLatin1String("ac"))
        co_return;
    if (OtomatikBaskiServisi *servis = etkinServis_.data())
        co_await servis->bildirimTiklandi();
}

QCoro::Task<> OtomatikBaskiServisi::bildirimTiklandi() {
    QPointer<OtomatikBaskiServisi> ben(this);
    // A copy, because ortam_ goes with the service if that is destroyed while the window is being
    // raised.
    const auto oneGetir = ortam_.pencereyiOneGetir;
    if (oneGetir)
        co_await oneGetir();
    if (!ben || !canli())
        co_return;
    if (ortam_.rotaGit)
        ortam_.rotaGit(kRota);
    // onayIstegi is a counter: raising it asks the screen to open the question, and a repeated
    // request is still seen as a change. Clearing odaktaSor_ keeps a later focus from asking once
    // more.
    if (durum_.birikmisOnayBekliyor && !durum_.birikmis.isEmpty()) {
        odaktaSor_ = false;
        durumYaz({.onayIstegi = durum_.onayIstegi + 1});
    }
}

// With no window to ask about, the application counts as being in front, so the question is put at
// once instead of waiting for a focus signal that cannot come.
bool OtomatikBaskiServisi::uygulamaOnde() const {
    const PencereYonetimi *p = ortam_.pencere.data();
    if (!p)
        return true;
    if (!p->gorunur() || p->kucultulmus())
        return false;
    return p->odakta();
}

// Called at the end of each cycle while accumulated orders are unanswered. The badge flag is
// renewed if needed, but the question itself is put only once, until birikmisSoruldu_ is reset in
// basamiyor.
void OtomatikBaskiServisi::birikmisiSor() {
    if (!durum_.birikmisOnayBekliyor)
        durumYaz({.birikmisOnayBekliyor = true});
    if (birikmisSoruldu_)
        return;
    birikmisSoruldu_ = true;
    if (uygulamaOnde()) {
        durumYaz({.onayIstegi = durum_.onayIstegi + 1});
        return;
    }
    // The window is not in front, so a card is shown and the question waits for pencereOneGeldi.
    // The flag is set before the card, which may bring the user back right away.
    odaktaSor_ = true;
    kartGoster(
        QString::number(durum_.birikmisSayisi()) + QStringLiteral(" kargo etiketi onayınızı bekliyor"),
        QStringLiteral("Otomatik yazdırma açılmadan önce gelen, basılmamış siparişler var. Yazdırmak ya da "
                       "atlamak için Tarvix penceresine dönün."),
        kBirikmisKarti, false);
}

void OtomatikBaskiServisi::pencereOneGeldi() {
    if (!odaktaSor_ || !canli())
        return;
    odaktaSor_ = false;
    // Checked again because the orders may have been printed, skipped or withdrawn between the
    // card and the focus.
    if (durum_.birikmisOnayBekliyor && !durum_.birikmis.isEmpty())
        durumYaz({.onayIstegi = durum_.onayIstegi + 1});
}

// Records the consent and polls at once, since accumulated orders enter the queue only in getir.
// The consent holds for later polls too, until the orders are skipped or the computer loses its
// assignment.
void OtomatikBaskiServisi::birikmisiYazdir() {
    if (!canli())
        return;
    birikmisYazdirilsin_ = true;
    birikmisAtlansin_ = false;
    birikmisSoruldu_ = true;
    odaktaSor_ = false;
    durumYaz({.birikmisOnayBekliyor = false});
    yoklaSimdi();
}

// Returns the number given by the server. An exception from atla reaches the caller with the flags
// and lists unchanged, as they are written only after the wait.
QCoro::Task<qint64> OtomatikBaskiServisi::birikmisiAtla() {
    const QList<BekleyenSiparis> liste = durum_.birikmis;
    if (liste.isEmpty())
        co_return 0;
    QPointer<OtomatikBaskiServisi> ben(this);
    BaskiIstemci &istemci = ortam_.istemci;
    const qint64 atlanan = co_await istemci.atla(liste);
    if (!ben || !canli())
        co_return atlanan;
    // The list may hold only part of the total. This flag lets turSonu skip the remainder that
    // later polls bring, without asking again.
    birikmisAtlansin_ = true;
    birikmisYazdirilsin_ = false;
    birikmisSoruldu_ = true;
    odaktaSor_ = false;
    // A poll may have replaced the list during the wait, so only the orders actually sent are
    // taken out of the current one. With 20 sent of a total of 30, the total becomes 10.
    QSet<QString> gonderilen;
    for (const BekleyenSiparis &s : liste)
        gonderilen.insert(s.anahtar());
    QList<BekleyenSiparis> kalan = durum_.birikmis;
    kalan.removeIf([&gonderilen](const BekleyenSiparis &s) { return gonderilen.contains(s.anahtar()); });
    durumYaz({.birikmis = kalan,
              .toplamBirikmis = std::max<qint64>(kalan.size(), durum_.toplamBirikmis - gonderilen.size()),
              .birikmisOnayBekliyor = false});
    yoklaSimdi();
    co_return atlanan;
}

// Puts off the question without answering it: birikmisOnayBekliyor stays set, so the badge keeps
// warning, but neither a focus nor the next cycle asks again.
void OtomatikBaskiServisi::sonraSor() {
    birikmisSoruldu_ = true;
    odaktaSor_ = false;
}

// ---------------------------------------------------------------------------------------------

OtomatikBaskiKaynagi::OtomatikBaskiKaynagi(Kapsayici &oturum) : oturum_(oturum) {
    // Made first, the client and the refused set go after the service that uses them.
    baskiIstemciProvider(oturum);
    // A change in the refused rights or the signed-in user can alter the key; yenidenKur decides
    // whether it really did.
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, [this] { yenidenKur(); });
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, [this] { yenidenKur(); });
}

// The service is destroyed here, before the other members it was built beside.
OtomatikBaskiKaynagi::~OtomatikBaskiKaynagi() {
    servis_.reset();
}

// Without a service the default state is returned; its etkin is false, so its badge is gizli.
OtomatikBaskiDurumu OtomatikBaskiKaynagi::durum() const {
    return servis_ ? servis_->durum() : OtomatikBaskiDurumu{};
}

// Keeps the service wanted as long as at least one registered object exists. A null or already
// registered object is ignored. The newest rotaGit is stored, but a running service keeps the one
// it was built with.
void OtomatikBaskiKaynagi::tut(QObject *izleyici, std::function<void(const QString &)> rotaGit) {
    if (!izleyici || izleyiciler_.contains(izleyici))
        return;
    izleyiciler_.append(izleyici);
    rotaGit_ = std::move(rotaGit);
    connect(izleyici, &QObject::destroyed, this, [this, izleyici] {
        // The object is already being destroyed, so its pointer serves only as a value to remove.
        // When the last one goes, yenidenKur takes the service down.
        izleyiciler_.removeAll(izleyici);
        yenidenKur();
    });
    yenidenKur();
}

// What the service depends on: user, firm and rights. None means that no service should run:
// nobody is signed in, the user is cash desk staff, or the right to view is missing.
std::optional<OtomatikBaskiKaynagi::Anahtar> OtomatikBaskiKaynagi::anahtar() const {
    const AuthNotifier *auth = oturum_.bul<AuthNotifier>();
    if (!auth)
        return std::nullopt;
    const MobileUser *k = auth->state().girisYapan();
    if (!k || k->isKasaPersoneli)
        return std::nullopt;
    const BaskiYetki y = baskiYetkiProvider(oturum_);
    if (!y.gorebilir)
        return std::nullopt;
    return Anahtar{.kullanici = k->id,
                   .firma = k->companyId,
                   .yetki = {.gorebilir = y.gorebilir, .duzenleyebilir = y.duzenleyebilir}};
}

void OtomatikBaskiKaynagi::yenidenKur() {
    const std::optional<Anahtar> yeni = izleyiciler_.isEmpty() ? std::nullopt : anahtar();
    // Signals that change nothing relevant end here, so a running service keeps its queue,
    // counters and the user's answers.
    if (yeni == anahtar_ && (bool(servis_) == bool(yeni)))
        return;
    const bool vardi = bool(servis_);
    // The old service has to go first: its durdur clears the active pointer and its cards before
    // the new one starts and claims both.
    servis_.reset();
    anahtar_ = yeni;
    if (yeni) {
        // The bildirilecek store comes from the process container when there is one, the rest from
        // the session, so that store is not tied to this session.
        Kapsayici *surec = oturum_.surec() ? oturum_.surec() : &oturum_;
        Kapsayici *k = &oturum_;
        OtoBaskiOrtami ortam{.istemci = baskiIstemciProvider(oturum_),
                             .merkez = bildirimMerkeziProvider(oturum_),
                             .bildirilecek = etiketBildirilecekProvider(*surec),
                             .yerelAyar = yerelBaskiAyariProvider(oturum_),
                             .cihaz = cihazAnahtariProvider(oturum_),
                             .firmaId = yeni->firma,
                             .yetki = yeni->yetki,
                             .pencere = anaPencereBaglantisiProvider(oturum_).yonetim(),
                             .pencereyiOneGetir = [k] { return hatirlatmaPenceresiniOneGetir(*k); },
                             .rotaGit = rotaGit_,
                             .saat = {},
                             .bekle = {}};
        servis_ = std::make_unique<OtomatikBaskiServisi>(std::move(ortam));
        // Connected before baslat, so the first change of state is already passed on.
        connect(servis_.get(), &OtomatikBaskiServisi::degisti, this, &OtomatikBaskiKaynagi::degisti);
        servis_->baslat();
    }
    if (vardi || servis_)
        Q_EMIT degisti();
}

// Null when the session has no kaynak or the kaynak holds no service. Rebuilding replaces the
// service, so callers should ask again instead of keeping the pointer.
OtomatikBaskiServisi *otomatikBaskiProvider(Kapsayici &oturum) {
    auto *kaynak = oturum.bul<OtomatikBaskiKaynagi>();
    return kaynak ? kaynak->servis() : nullptr;
}

void otomatikBaskiyiTut(Kapsayici &oturum, QObject *izleyici, std::function<void(const QString &)> rotaGit) {
    oturum.al<OtomatikBaskiKaynagi>().tut(izleyici, std::move(rotaGit));
}

} // namespace tarvix
