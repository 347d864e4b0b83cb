/*
 * Takes kitchen tickets from the server, prints them and reports them back, as the steps that a
 * job cycle (dongu_) calls. getir decides whether a take is due, the printer is checked, kirala
 * takes a ticket, ciz draws it, and bildir tells the server it was printed. Failed prints wait in
 * tekrarlar_, owed reports in the settings file. KafeFisYaziciKaynagi owns the service and
 * replaces it when the user, the kitchen right or the printer mark changes; hafiza_ carries
 * stations and warnings across. A service can therefore go during a wait, so coroutines check for
 * that before touching it again.
 */
#include "app/ekranlar/kafe/kafe_yazici_servisi.h"

#include "app/bildirim/tek_atis_zamanlayici.h"
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_mutfak_yazici.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace tarvix {

namespace {

using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;

const QString kYetkisizBaslik = QStringLiteral("Mutfak fişleri bu bilgisayarda basılmıyor");
const QString kYetkisizGovde = QStringLiteral(
    "Bu bilgisayar mutfak/bar fişi yazıcısı, ancak oturumdaki kullanıcının mutfak yetkisi "
    "(zelpa_kafem.kitchen) yok: mutfak fişleri BASILMIYOR. Mutfak yetkili kullanıcıyla giriş yapın.");
const QString kTanimsiz =
    QStringLiteral("Bu bilgisayar mutfak/bar yazıcısı olarak tanımlı değil. Mutfak ekranı → "
                   "Ayarlar'dan tanımlayın (Kafe yöneticisi).");
const QString kYaziciBaslik = QStringLiteral("Mutfak fişi basılamadı");
const QString kYaziciGovdeSonu = QStringLiteral("Düzelince bekleyen fişler sırayla basılır.");

void log(const QString &metin) {
    IsDongusu::logla(KafeFisYaziciServisi::kTurAdi, metin);
}

// Why the server refused: the data's "sebep", else its code, else the message.
QString sebep(const KafeHata &h) {
    const QString s = kfMetin(h.veri(), {"sebep"});
    if (!s.isEmpty())
        return s;
    return h.sunucuKodu().isEmpty() ? h.mesaj() : h.sunucuKodu();
}

// A ticket with no table and no number of its own, adisyonNo "17" and id 42, reads "Adisyon 17 ·
// #42"; its cancellation reads "İPTAL · Adisyon 17 · #42".
QString etiket(const KafeMutfakFisi &f) {
    QString e = f.tur == KafeFisTuru::iptal ? QStringLiteral("İPTAL · ") : QString();
    e += f.masa.isEmpty() ? QStringLiteral("Adisyon ") + f.adisyonNo : f.masa;
    e += QStringLiteral(" · ");
    e += f.no.isEmpty() ? QStringLiteral("#") + QString::number(f.id) : f.no;
    return e;
}

// The company's owed reports as the file holds them, younger than six hours.
KafeBildirilecekler kayitli(const KafeYerelAyarNotifier &yerel, qint64 firma) {
    return yerel.deger().bildirilecekler(firma);
}

// Changes one owed report in the file, whatever became of the service meanwhile: the file, not
// the service, is what a restart reads.
QCoro::Task<> kayitDegistir(KafeYerelAyarNotifier *yerel, qint64 firma, qint64 id,
                            std::optional<QDateTime> zaman) {
    // The whole map is read, changed and written back with one entry different. Nothing is waited
    // for between the read and the start of the write, and removing an id that is not there writes
    // nothing.
    KafeBildirilecekler harita = kayitli(*yerel, firma);
    if (zaman)
        harita.insert(id, *zaman);
    else if (!harita.remove(id))
        co_return;
    // A failed write is logged and goes no further, so the caller continues as if the change had
    // been stored.
    try {
        co_await yerel->bildirilecekAyarla(firma, std::move(harita));
    } catch (const std::exception &e) {
        log(QStringLiteral("bildirilecek fişler kaydedilemedi: ") + QString::fromUtf8(e.what()));
    }
}

// The key is the id in decimal. The owed-report store and bildir turn it back with toLongLong, so
// it must stay a plain number.
IsKimligi fisKimligi(qint64 id) {
    return {.anahtar = QString::number(id), .ad = QStringLiteral("#") + QString::number(id), .veri = Json()};
}

// Only for jobs built by kirala, which puts the ticket in icerik. With other content the cast
// gives null and must not be dereferenced.
const KafeMutfakFisi &fisi(const BaskiIsi &is) {
    return *std::any_cast<KafeMutfakFisi>(&is.icerik);
}

// The company's owed reports in the settings file, as the job cycle's.
class KafeBildirilecekIsler final : public BildirilecekIsler {
public:
    KafeBildirilecekIsler(KafeYerelAyarNotifier &yerel, qint64 firma) : yerel_(yerel), firma_(firma) {}

    QList<IsKimligi> kayitlar() override {
        QList<IsKimligi> sonuc;
        for (const qint64 id : kayitli(yerel_, firma_).keys())
            sonuc << fisKimligi(id);
        return sonuc;
    }
    bool iceriyor(const QString &anahtar) override {
        return kayitli(yerel_, firma_).contains(anahtar.toLongLong());
    }
    QCoro::Task<> ekle(IsKimligi is, QDateTime zaman) override {
        const std::optional<QDateTime> borc = zaman;
        co_await kayitDegistir(&yerel_, firma_, is.anahtar.toLongLong(), borc);
    }
    // Not awaited: the removal runs on by itself. It holds the notifier's pointer and plain
    // values, nothing of this object, so it may finish after this object is gone.
    void cikar(const QString &anahtar) override {
        kayitDegistir(&yerel_, firma_, anahtar.toLongLong(), std::nullopt);
    }

private:
    KafeYerelAyarNotifier &yerel_; // the process's
    qint64 firma_;
};

// The printed report of a ticket; touches nothing of the service, which may go while it waits.
QCoro::Task<RaporSonucu> basildiRaporu(KafeIstemci &istemci, qint64 id, QString cihaz) {
    // The task is started and awaited in two steps; a failure comes back as a value in hata
    // instead of being thrown.
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(istemci.fisBasildi(id, cihaz));
    const auto [hata] = co_await std::move(gorev);
    if (!hata)
        co_return RaporSonucu{.durum = RaporSonucu::Durum::alindi, .metin = QString()};
    const KafeHata h = KafeHata::den(hata);
    const std::optional<int> kod = h.kod();
    // A conflict is the server's final word on this ticket, so it counts as refused and not as
    // undelivered. A lease that moved to another computer gets its own text, other conflicts the
    // server's reason.
    if (kod == 409)
        co_return RaporSonucu{.durum = RaporSonucu::Durum::reddedildi,
                              .metin =
                                  h.kodMu(QStringLiteral("baska_cihazda"))
                                      ? QStringLiteral("kira başka bilgisayara geçmiş; yeniden basılmayacak")
                                      : sebep(h)};
    // A 404 counts as refused only when the endpoint itself exists. A missing endpoint, a network
    // failure or a refused sign-in falls through to gitmedi, because none of them says anything
    // about the ticket.
    if ((kod == 404 && !h.ucYok()) || kod == 422)
        co_return RaporSonucu{.durum = RaporSonucu::Durum::reddedildi, .metin = sebep(h)};
    co_return RaporSonucu{.durum = RaporSonucu::Durum::gitmedi, .metin = h.mesaj()};
}

} // namespace

// bildirilecek_ is built from ortam_, so ortam_ has to be declared before it in the class.
KafeFisYaziciServisi::KafeFisYaziciServisi(KafeYaziciOrtami ortam,
                                           std::unique_ptr<TekAtisZamanlayici> zamanlayici, QObject *ust)
    : QObject(ust), ortam_(std::move(ortam)), dongu_(*this, std::move(zamanlayici)),
      bildirilecek_(std::make_shared<KafeBildirilecekIsler>(ortam_.yerelAyar, ortam_.oturum.firmaId)) {
    if (!ortam_.saat)
        ortam_.saat = [] {
            return QDateTime::currentDateTime();
        };
    // Without a shared memory the service gets its own, and "once per sign-in" then means once per
    // service.
    if (!ortam_.hafiza)
        ortam_.hafiza = std::make_shared<KafeYaziciHafizasi>();
}

// The cycle is stopped while the members it calls into still exist.
KafeFisYaziciServisi::~KafeFisYaziciServisi() {
    durdur();
}

// Starts once; a second call does nothing. zorla_ makes the first active cycle take tickets even
// if the list alone would not call for it.
void KafeFisYaziciServisi::baslat() {
    if (basladi_ || !canli())
        return;
    basladi_ = true;
    zorla_ = true;
    const KafeOturum oturum = ortam_.oturum;
    KafeYaziciHafizasi &hafiza = *ortam_.hafiza;
    // The stations are read once per sign-in. The sign-in is noted before the read starts, because
    // the read can change the mark and so rebuild the service, whose own baslat would otherwise
    // ask again.
    if (ortam_.mutfakYetkisi && oturum.firmaId >= 1 && hafiza.esitlenen != oturum) {
        hafiza.esitlenen = oturum;
        // Not awaited, but it runs up to its first wait at once, so esitleniyor_ is already set
        // when the first cycle begins and getir waits for the answer.
        tanimEsitle(oturum.firmaId);
    }
    // This is the mark as stored now. If the read just started changes it, the owner builds a new
    // service with the new value.
    const bool yaziciPc = ortam_.yerelAyar.deger().yaziciPcMi(oturum.firmaId);
    durum_ = KafeYaziciDurumu{};
    durum_.aktif = yaziciPc && ortam_.mutfakYetkisi;
    durum_.yetkisiz = !ortam_.mutfakYetkisi && yaziciPc && oturum.firmaId >= 1;
    if (durum_.yetkisiz && hafiza.uyarilan != oturum) {
        hafiza.uyarilan = oturum;
        // The warning is shown on the next turn of the event loop, after baslat has returned. With
        // this as context, it is dropped if the service goes first.
        QTimer::singleShot(0, this, [this] { uyar(kYetkisizBaslik, kYetkisizGovde); });
    }
    // An active service begins at once. An inactive one waits a full poll and then only asks
    // whether it has been given a station.
    if (durum_.aktif)
        dongu_.planla(0ms);
    else if (tanimYoklanir())
        dongu_.planla(ortam_.yoklama);
}

void KafeFisYaziciServisi::durdur() {
    dongu_.durdur();
}

KafeBildirilecekler KafeFisYaziciServisi::bildirilecek() const {
    return kayitli(ortam_.yerelAyar, ortam_.oturum.firmaId);
}

// The single way to change the status after baslat; a stopped service writes and signals nothing.
// The signal goes out on each call, even when the values stay the same.
void KafeFisYaziciServisi::durumYaz(const KafeYaziciDurumu::Degisiklik &d) {
    if (!canli())
        return;
    durum_ = durum_.copyWith(d);
    Q_EMIT degisti(durum_);
}

// The wait before the next try after n failures in a row: 15 s, 30 s, 60 s, 120 s, then 240 s from
// the fifth on. The clamp also keeps the shift small however long the failures last.
KafeFisYaziciServisi::ms KafeFisYaziciServisi::geriCekilme(int n) {
    const int us = std::clamp(n - 1, 0, 4);
    return std::min<ms>(ms(15s) * (1 << us), ms(300s));
}

void KafeFisYaziciServisi::yoklaSimdi() {
    zorla_ = true;
    if (!canli() || !durum_.aktif)
        return;
    dongu_.yoklaSimdi();
}

QCoro::Task<TurPlani> KafeFisYaziciServisi::getir() {
    QPointer<KafeFisYaziciServisi> ben(this);
    // The stations being read decide which tickets concern this computer, so the cycle waits for
    // that read. The service may be destroyed meanwhile, hence the guard.
    if (esitleniyor_) {
        co_await sinyalYaDaSon(this, &KafeFisYaziciServisi::esitlemeBitti);
        if (!ben)
            co_return TurPlani{.bitir = ms(300s)};
    }
    if (!canli())
        co_return TurPlani{.bitir = ms(300s)};
    if (!durum_.aktif) {
        const ms sonraki = co_await tanimYokla();
        co_return TurPlani{.bitir = sonraki};
    }
    // The process's, so it stays when this service goes while a ticket prints.
    KafeIstemci &istemci = ortam_.istemci;
    // Cleared first, so that yaziciHazir leaves the take counters alone in a cycle that only
    // checks the printer.
    alacak_ = false;
    simdiki_ = simdi();
    // A take is due when there was none yet, when carpan_ minutes have passed since the last, when
    // one was asked for, or when failed prints wait. With carpan_ at 2 that is 120 000 ms.
    bool vakti =
        !sonTur_ || sonTur_->msecsTo(simdiki_) >= 60000LL * carpan_ || zorla_ || !tekrarlar_.isEmpty();
    bool degisti = false;
    const QString rev = rev_;
    QCoro::Task<IstekYaniti<KafeMutfakListesi>> gorev = yanitiBekle(istemci.mutfak(rev, KafeEkran::tumu));
    const IstekYaniti<KafeMutfakListesi> yanit = co_await std::move(gorev);
    if (!ben || !canli())
        co_return TurPlani{.bitir = ms(300s)};
    // The list only says whether a take is due; a take that is due goes on without it.
    if (yanit.hata) {
        // With no take due the failure ends the cycle and sets the wait. Otherwise the take goes
        // ahead and kirala meets the failure itself if it lasts.
        if (!vakti)
            co_return TurPlani{.bitir = hataIsle(KafeHata::den(yanit.hata))};
    } else {
        const KafeMutfakListesi &liste = *yanit.deger;
        // A list without a revision cannot be compared, so it counts as changed unless the server
        // says it is not.
        degisti = !liste.degismedi && (liste.rev.isEmpty() || liste.rev != rev_);
        if (!liste.rev.isEmpty())
            rev_ = liste.rev;
        // An unchanged answer leaves the known waiting stations as they are. Tickets already taken
        // but not printed count as waiting too.
        if (!liste.degismedi) {
            bekleyenIstasyonlar_.clear();
            for (const KafeMutfakFisi &f : liste.fisler)
                if (f.basimDurumu == u"bekliyor" || f.basimDurumu == u"alindi")
                    bekleyenIstasyonlar_.insert(f.istasyon);
            basilmamis_ = basilmamisVar();
        }
        hataSayisi_ = 0;
        // Another station's tickets wait: it may have been given to this computer meanwhile. Its
        // stations are read again, once a poll while such a ticket waits.
        if (baskaIstasyonBekliyor() &&
            (!sonTanim_ || sonTanim_->msecsTo(simdiki_) >= ortam_.yoklama.count())) {
            // Noted before the read, so a read that fails also waits a full poll before the next
            // one.
            sonTanim_ = simdiki_;
            if (!esitleniyor_) {
                // A copy, because tanimEsitle replaces the set and the two are compared
                // afterwards.
                const QSet<KafeIstasyon> once = ortam_.hafiza->istasyonlar;
                co_await tanimEsitle(ortam_.oturum.firmaId);
                if (!ben || !canli())
                    co_return TurPlani{.bitir = ms(300s)};
                basilmamis_ = basilmamisVar();
                // A station given to it now: its tickets are taken at once.
                vakti = vakti || (basilmamis_ && ortam_.hafiza->istasyonlar != once);
            }
        }
        // Tickets waiting for this computer end the stretched interval. The test is repeated
        // because vakti was worked out with the old carpan_: at 2, with the last take 90 s ago, it
        // asked for 120 s, while this one asks for 60 s.
        if (basilmamis_) {
            carpan_ = 1;
            vakti = vakti || !sonTur_ || sonTur_->msecsTo(simdiki_) >= 60000;
        }
        // No take, but the printer is still checked, so a printer problem shows even while no
        // tickets come.
        if (!degisti && !vakti)
            co_return TurPlani{.yaziciDenetle = true, .al = false};
    }
    alacak_ = true;
    // An idle take is one due by time alone. Only such a take may lengthen the interval, and only
    // such a take leaves carpan_ as it was.
    bosta_ = !degisti && !zorla_ && tekrarlar_.isEmpty() && !basilmamis_;
    co_return TurPlani{.yaziciDenetle = true, .al = true, .enFazla = kTurBasinaFis, .aralik = ms(5s)};
}

QCoro::Task<YaziciDenetimSonucu> KafeFisYaziciServisi::yaziciyiDenetle() {
    KafeMutfakYazdirici &yazdirici = ortam_.yazdirici;
    // The settings are fixed here for the cycle: ciz draws with the same copy that was checked,
    // even if the user saves others in between.
    ayar_ = ortam_.yerelAyar.deger();
    // The local copy lives in the coroutine, so the check does not depend on the service while it
    // waits. An empty sorun in the result means no problem was found.
    const KafeYerelAyar ayar = ayar_;
    const QString yazici = yazdirici.yazici(ayar);
    const std::optional<QString> sorun = co_await yazdirici.sorun(ayar);
    co_return YaziciDenetimSonucu{.yazici = yazici, .dpi = 0, .sorun = sorun.value_or(QString())};
}

KafeFisYaziciServisi::ms KafeFisYaziciServisi::yaziciSorunu(const QString &sorun) {
    yaziciHatasi(sorun);
    return 60s;
}

// The take is booked here and not in getir: when the printer check fails, zorla_ and sonTur_ keep
// their values and the take stays due for the next cycle.
IsAdimi KafeFisYaziciServisi::yaziciHazir() {
    if (alacak_) {
        if (!bosta_)
            carpan_ = 1;
        zorla_ = false;
        sonTur_ = simdiki_;
        alim_ = 0;
        cakisma_ = 0;
    }
    return IsAdimi::devam();
}

// Clears the card and the error text. sonYoklama gets the time the cycle began, as set in getir.
QCoro::Task<KafeFisYaziciServisi::ms> KafeFisYaziciServisi::turSonu() {
    hatasiz();
    durumYaz({.hata = QString(),
              .hataTuru = KafeYaziciHataTuru::yok,
              .sonYoklama = std::optional<QDateTime>(simdiki_)});
    co_return 5s;
}

QCoro::Task<Kiralama> KafeFisYaziciServisi::kirala() {
    QPointer<KafeFisYaziciServisi> ben(this);
    KafeIstemci &istemci = ortam_.istemci;
    const QString cihaz = ortam_.cihaz;
    // The number of this take since yaziciHazir set it to zero; the first one is 0.
    const int sira = alim_++;
    // Failed prints come before new tickets, oldest failure first and asked for by id. 0 asks for
    // whatever is next.
    const qint64 istenen = tekrarlar_.isEmpty() ? 0 : tekrarlar_.first();
    std::optional<KafeMutfakFisi> fis;
    std::exception_ptr hata;
    // The error is held, so that the service's existence is checked before either outcome touches
    // a member.
    try {
        fis = co_await istemci.fisAl(cihaz, istenen);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || !canli())
        co_return Kiralama{.bitir = ms(300s)};
    if (hata) {
        const KafeHata h = KafeHata::den(hata);
        const std::optional<int> kod = h.kod();
        // Tested before the status codes, because it concerns the computer and not the ticket,
        // whichever code comes with it.
        if (h.kodMu(QStringLiteral("cihaz_tanimsiz")))
            co_return Kiralama{.bitir = tanimsiz()};
        // The server no longer gives out this failed ticket, so it leaves the list and the take
        // moves on. This has to come before the lease test below, which would end the cycle. A 404
        // from a missing endpoint is left out, or the waiting tickets would be forgotten while the
        // endpoint is away.
        if (istenen > 0 && (kod == 409 || (kod == 404 && !h.ucYok()))) {
            log(QStringLiteral("#") + QString::number(istenen) + QStringLiteral(" yeniden alınamadı (") +
                sebep(h) + QStringLiteral("); atlandı."));
            tekrarlar_.removeAll(istenen);
            durumYaz({.bekleyenBaski = int(tekrarlar_.size())});
            co_return Kiralama{.atlandi = true};
        }
        // Another computer printing the station is a normal state: the error is cleared and the
        // lease is asked for again in 30 s.
        if (kod == 409 && h.kodMu(QStringLiteral("baska_cihazda"))) {
            durumYaz({.baskaCihazda = true,
                      .hata = QString(),
                      .hataTuru = KafeYaziciHataTuru::yok,
                      .sonYoklama = std::optional<QDateTime>(simdi())});
            co_return Kiralama{.bitir = ms(30s)};
        }
        if (kod == 409) {
            log(QStringLiteral("fiş atlandı (") + sebep(h) + QLatin1Char(')'));
            // The first two conflicts move on to another ticket; the third ends the cycle for 5 s,
            // so a server that keeps answering this way is not asked in a tight loop. A printed or
            // reported ticket starts the count again.
            if (++cakisma_ >= 3)
                co_return Kiralama{.bitir = ms(5s)};
            co_return Kiralama{.atlandi = true};
        }
        co_return Kiralama{.bitir = hataIsle(h)};
    }
    hataSayisi_ = 0;
    if (!fis) {
        // An empty answer to a request by id says only that this ticket is done with; new ones may
        // still wait, so the cycle goes on.
        if (istenen > 0) {
            tekrarlar_.removeAll(istenen);
            cakisma_ = 0;
            co_return Kiralama{.atlandi = true};
        }
        // The server has nothing for this computer, whatever the last list said. The flag stays
        // down until a changed list or a station read works it out again.
        basilmamis_ = false;
        // Nothing new and nothing found: the takes of an idle kitchen grow further apart.
        if (bosta_ && sira == 0)
            carpan_ = std::min(2 * carpan_, kEnBuyukCarpan);
        hatasiz();
        durumYaz({.baskaCihazda = false,
                  .bekleyenBaski = int(tekrarlar_.size()),
                  .hata = QString(),
                  .hataTuru = KafeYaziciHataTuru::yok,
                  .sonYoklama = std::optional<QDateTime>(simdi())});
        co_return Kiralama{.bitir = ms(5s)};
    }
    // A ticket was found, so the kitchen is busy and timed takes return to one a minute.
    carpan_ = 1;
    const bool yenidenBasim = fis->yenidenBasim;
    co_return Kiralama{
        .is = BaskiIsi{.kimlik = fisKimligi(fis->id), .yenidenBasim = yenidenBasim, .icerik = *fis}};
}

// Getting a ticket shows that no other computer holds the lease, so baskaCihazda is cleared with
// it.
void KafeFisYaziciServisi::basliyor(const BaskiIsi &is) {
    durumYaz({.basiyor = true,
              .baskaCihazda = false,
              .sonFis = etiket(fisi(is)),
              .sonYoklama = std::optional<QDateTime>(simdi())});
}

// Ticket and settings are copied into the coroutine, because the service may go while the ticket
// is drawn. The check's result is not needed: the settings in ayar_ are the ones it was made with.
QCoro::Task<BaskiCiktisi> KafeFisYaziciServisi::ciz(BaskiIsi is, YaziciDenetimSonucu) {
    KafeMutfakYazdirici &yazdirici = ortam_.yazdirici;
    const KafeMutfakFisi fis = fisi(is);
    const KafeYerelAyar ayar = ayar_;
    co_return co_await yazdirici.cikti(fis, ayar);
}

// A ticket that cannot be drawn for the printer (none named, its resolution unread) failed to
// print as much as one the printer refused.
QCoro::Task<IsAdimi> KafeFisYaziciServisi::cizilemedi(BaskiIsi is, std::exception_ptr hata) {
    const QString mesaj = IsDongusu::yaziciMesaji(hata);
    log(QStringLiteral("fiş basılamadı (") + is.kimlik.ad + QStringLiteral("): ") + mesaj);
    co_return IsAdimi::dur(basilamayan(fisi(is).id, mesaj));
}

QCoro::Task<KafeFisYaziciServisi::ms> KafeFisYaziciServisi::basilamadi(BaskiIsi is, QString mesaj) {
    co_return basilamayan(fisi(is).id, mesaj);
}

// Keeps the ticket for another try and gives the wait before it. The id is added once, at the end,
// so a ticket that fails again keeps its place, and before yaziciHatasi, which shows the length of
// the list.
KafeFisYaziciServisi::ms KafeFisYaziciServisi::basilamayan(qint64 id, const QString &mesaj) {
    if (!tekrarlar_.contains(id))
        tekrarlar_.append(id);
    yaziciHatasi(mesaj);
    return 60s;
}

// Paper is out, so the ticket leaves the retry list here, whatever becomes of its report to the
// server.
void KafeFisYaziciServisi::basildi(const BaskiIsi &is) {
    tekrarlar_.removeAll(fisi(is).id);
    hatasiz();
    durumYaz({.basilanSayisi = durum_.basilanSayisi + 1,
              .basiyor = false,
              .bekleyenBaski = int(tekrarlar_.size()),
              .hata = QString(),
              .hataTuru = KafeYaziciHataTuru::yok,
              .sonBaski = simdi()});
}

// A ticket that ended with its report alone needs no reprint and leaves the retry list as well,
// but does not raise basilanSayisi, which only basildi does.
void KafeFisYaziciServisi::isBitti(const BaskiIsi &is, IsSonu sonu) {
    if (sonu == IsSonu::raporlandi)
        tekrarlar_.removeAll(fisi(is).id);
    if (sonu == IsSonu::basildi || sonu == IsSonu::raporlandi)
        cakisma_ = 0;
}

QCoro::Task<RaporSonucu> KafeFisYaziciServisi::bildir(IsKimligi is) {
    return basildiRaporu(ortam_.istemci, is.anahtar.toLongLong(), ortam_.cihaz);
}

// With no station known, any waiting ticket counts as this computer's, so a failed station read
// does not hold back printing. Otherwise one shared station is enough.
bool KafeFisYaziciServisi::basilmamisVar() const {
    const QSet<KafeIstasyon> &istasyonlar = ortam_.hafiza->istasyonlar;
    if (istasyonlar.isEmpty())
        return !bekleyenIstasyonlar_.isEmpty();
    return bekleyenIstasyonlar_.intersects(istasyonlar);
}

// With no station known there is nothing to compare with, so the answer is no and getir does not
// read the stations on this ground. With one station held and tickets waiting at it and at
// another, both this and basilmamisVar are true.
bool KafeFisYaziciServisi::baskaIstasyonBekliyor() const {
    const QSet<KafeIstasyon> &istasyonlar = ortam_.hafiza->istasyonlar;
    if (istasyonlar.isEmpty())
        return false;
    for (const KafeIstasyon i : bekleyenIstasyonlar_)
        if (!istasyonlar.contains(i))
            return true;
    return false;
}

// Shows the failure and returns the wait before the next try. The count goes up first, so the
// first failure waits 15 s; a successful list or take sets it back to zero.
KafeFisYaziciServisi::ms KafeFisYaziciServisi::hataIsle(const KafeHata &hata) {
    ++hataSayisi_;
    if (hata.ucYok()) {
        // Asked again as after any failure, not five minutes later: missing endpoints are as
        // often a server being updated, and the tickets and the message wait for nothing once
        // they are back.
        durumYaz({.hata = KafeHata::kUcYok, .hataTuru = KafeYaziciHataTuru::etkinDegil});
        return geriCekilme(hataSayisi_);
    }
    const std::optional<int> kod = hata.kod();
    // Asking again soon does not change a refused sign-in, a missing right or a client the server
    // wants upgraded, so the wait is a fixed five minutes.
    if (kod == 401 || kod == 403 || kod == 426) {
        durumYaz({.hata = hata.mesaj(), .hataTuru = KafeYaziciHataTuru::yetki});
        return 300s;
    }
    durumYaz({.hata = hata.mesaj(), .hataTuru = KafeYaziciHataTuru::ag});
    return geriCekilme(hataSayisi_);
}

// Reads this computer's stations from the server and sets the printer mark to match. The error is
// returned, not thrown, so callers may start this without awaiting it.
QCoro::Task<KafeFisYaziciServisi::Esitleme> KafeFisYaziciServisi::tanimEsitle(qint64 firma) {
    esitleniyor_ = true;
    QPointer<KafeFisYaziciServisi> ben(this);
    KafeIstemci &istemci = ortam_.istemci;
    KafeYerelAyarNotifier &yerel = ortam_.yerelAyar;
    // Shared ownership keeps the memory alive for the answer even if the service and its owner
    // have gone.
    const std::shared_ptr<KafeYaziciHafizasi> hafiza = ortam_.hafiza;
    const QString cihaz = ortam_.cihaz;
    std::exception_ptr hata;
    try {
        const KafeYaziciListesi liste = co_await istemci.yazicilar(cihaz);
        // The sign-in's answer, also when this service was replaced meanwhile: the next one
        // relies on it.
        hafiza->istasyonlar = liste.buCihazIstasyonlari;
        // Must follow the line above: changing the mark can rebuild the service, and the new one
        // reads the stations from the memory. An empty set clears the mark.
        co_await yerel.yaziciPcAyarla(firma, !liste.buCihazIstasyonlari.isEmpty());
    } catch (...) {
        hata = std::current_exception();
        log(QStringLiteral("yazıcı tanımı eşitlenemedi: ") + kfHataMetni(hata));
    }
    if (!ben)
        co_return Esitleme{hata};
    // The flag falls before the signal, so a cycle woken by it finds the read finished.
    esitleniyor_ = false;
    Q_EMIT esitlemeBitti();
    co_return Esitleme{hata};
}

// A station given to this computer turns the mark on, and the service rebuilt active prints from
// its first cycle on; until then, one small read a poll.
QCoro::Task<KafeFisYaziciServisi::ms> KafeFisYaziciServisi::tanimYokla() {
    if (!tanimYoklanir())
        co_return ms(300s);
    QPointer<KafeFisYaziciServisi> ben(this);
    const std::exception_ptr hata = (co_await tanimEsitle(ortam_.oturum.firmaId)).hata;
    if (!ben || !canli())
        co_return ms(300s);
    if (!hata) {
        hataSayisi_ = 0;
        co_return ortam_.yoklama;
    }
    ++hataSayisi_;
    const KafeHata h = KafeHata::den(hata);
    const std::optional<int> kod = h.kod();
    // A refusal for lack of sign-in or right waits five minutes, as in hataIsle, but without
    // touching the status: an inactive service has no printing problem to show.
    if (!h.ucYok() && (kod == 401 || kod == 403 || kod == 426))
        co_return ms(300s);
    // Never sooner than the poll. With a 60 s poll the second failure (30 s) still waits 60 s, the
    // fourth 120 s.
    co_return std::max(ortam_.yoklama, geriCekilme(hataSayisi_));
}

// Forgets the last warning, so the same problem can raise a card again later. uyariAcik lives in
// the shared memory, so a card raised by an earlier service is taken down too.
void KafeFisYaziciServisi::hatasiz() {
    sonUyari_.clear();
    KafeYaziciHafizasi &hafiza = *ortam_.hafiza;
    if (!hafiza.uyariAcik)
        return;
    hafiza.uyariAcik = false;
    if (ortam_.uyariKaldir)
        ortam_.uyariKaldir(QStringLiteral("yazici"));
}

// For the text "Kağıt yok" the status reads "Mutfak fişi basılamadı: Kağıt yok" and the card's
// body "Kağıt yok. Düzelince bekleyen fişler sırayla basılır."
void KafeFisYaziciServisi::yaziciHatasi(const QString &metin) {
    const QString yazi = kYaziciBaslik + QStringLiteral(": ") + metin;
    durumYaz({.basiyor = false,
              .bekleyenBaski = int(tekrarlar_.size()),
              .hata = yazi,
              .hataTuru = KafeYaziciHataTuru::yazici,
              .sonYoklama = std::optional<QDateTime>(simdi())});
    // The card's title holds two lines: the printer's own sentence goes in its body, whole.
    QString govde = metin.trimmed();
    if (!govde.endsWith(QLatin1Char('.')))
        govde += QLatin1Char('.');
    uyar(kYaziciBaslik, govde + QLatin1Char(' ') + kYaziciGovdeSonu);
}

// The mark says this computer prints, the server says it holds no station: the stations are read
// again (a station taken away clears the mark, and the service rebuilt inactive polls for one
// given back), and the next cycle comes a poll later.
KafeFisYaziciServisi::ms KafeFisYaziciServisi::tanimsiz() {
    durumYaz({.basiyor = false,
              .hata = kTanimsiz,
              .hataTuru = KafeYaziciHataTuru::tanimsiz,
              .sonYoklama = std::optional<QDateTime>(simdi())});
    uyar(kYetkisizBaslik, kTanimsiz);
    // One read at a time. It is not awaited; the next cycle waits in getir if it is still running.
    if (!esitleniyor_ && tanimYoklanir())
        tanimEsitle(ortam_.oturum.firmaId);
    return ortam_.yoklama;
}

void KafeFisYaziciServisi::uyar(const QString &baslik, const QString &govde) {
    // One card per distinct warning: the same one again waits until a quiet cycle.
    const QString anahtar = baslik + QLatin1Char('\n') + govde;
    if (!canli() || anahtar == sonUyari_)
        return;
    sonUyari_ = anahtar;
    // Set before the card is shown, so hatasiz also asks for its removal when showing it failed
    // halfway.
    ortam_.hafiza->uyariAcik = true;
    // A card that cannot be shown must not stop the printing, so a standard exception is only
    // logged.
    try {
        if (ortam_.uyar)
            ortam_.uyar(KafeUyari{
                .anahtar = QStringLiteral("yazici"), .baslik = baslik, .govde = govde, .kalici = true});
    } catch (const std::exception &e) {
        log(QStringLiteral("uyarı gösterilemedi: ") + QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------------------------------------

KafeFisYaziciKaynagi::KafeFisYaziciKaynagi(Kapsayici &oturum) : oturum_(oturum) {
    // Rebuilt on the next turn of the event loop: a change may come from inside the service's own
    // call (its station sync sets the mark).
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        connect(
            auth, &AuthNotifier::degisti, this, [this] { yenidenKur(); }, Qt::QueuedConnection);
    // The signal comes for other settings too; yenidenKur compares the key and leaves the service
    // running unless the mark changed.
    connect(
        &kafeYerelAyarProvider(oturum), &KafeYerelAyarNotifier::degisti, this, [this] { yenidenKur(); },
        Qt::QueuedConnection);
}

// The service goes first, while the members and the signal target it uses still exist.
KafeFisYaziciKaynagi::~KafeFisYaziciKaynagi() {
    servis_.reset();
}

// Without a service the default status stands in, whose summary is "Yazıcı PC değil".
KafeYaziciDurumu KafeFisYaziciKaynagi::durum() const {
    return servis_ ? servis_->durum() : KafeYaziciDurumu{};
}

// The service exists only while at least one watcher does. A watcher given twice is ignored, so
// its end is connected once.
void KafeFisYaziciKaynagi::tut(QObject *izleyici) {
    if (!izleyici || izleyiciler_.contains(izleyici))
        return;
    izleyiciler_.append(izleyici);
    // By now the watcher is being destroyed; its pointer serves only to find the entry and is not
    // followed.
    connect(izleyici, &QObject::destroyed, this, [this, izleyici] {
        izleyiciler_.removeAll(izleyici);
        yenidenKur();
    });
    yenidenKur();
}

// What the service depends on: company and user, printer mark and kitchen right. There is none
// without a sign-in, and then no service either.
std::optional<KafeFisYaziciKaynagi::Anahtar> KafeFisYaziciKaynagi::anahtar() const {
    const AuthNotifier *auth = oturum_.bul<AuthNotifier>();
    if (!auth)
        return std::nullopt;
    const MobileUser *k = auth->state().girisYapan();
    if (!k)
        return std::nullopt;
    const KafeOturum oturum{k->companyId, k->id};
    return Anahtar{.oturum = oturum,
                   .yaziciPc = kafeYerelAyarProvider(oturum_).deger().yaziciPcMi(oturum.firmaId),
                   .mutfak = KafeYetki::kullanicidan(k).mutfak};
}

void KafeFisYaziciKaynagi::yenidenKur() {
    const std::optional<Anahtar> yeni = izleyiciler_.isEmpty() ? std::nullopt : anahtar();
    // The same key with the service in the matching state means nothing to do, so repeated signals
    // do not interrupt a print.
    if (yeni == anahtar_ && bool(servis_) == bool(yeni))
        return;
    const bool vardi = bool(servis_);
    // The old service ends before the new one is made, so two never take tickets side by side.
    servis_.reset();
    anahtar_ = yeni;
    if (yeni) {
        KafeYaziciOrtami ortam{.istemci = kafeIstemciProvider(oturum_),
                               .yerelAyar = kafeYerelAyarProvider(oturum_),
                               .yazdirici = kafeMutfakYazdiriciProvider(oturum_),
                               .uyar = kafeUyariProvider(oturum_),
                               .uyariKaldir = kafeUyariKaldiriciProvider(oturum_),
                               .cihaz = kfCihazUid(cihazAnahtariProvider(oturum_)),
                               .oturum = yeni->oturum,
                               .mutfakYetkisi = yeni->mutfak,
                               .hafiza = hafiza_,
                               .saat = {},
                               .yoklama = kafeYoklamaProvider(oturum_).yaziciAraligi};
        servis_ = std::make_unique<KafeFisYaziciServisi>(std::move(ortam));
        // Connected before baslat, so no status change of the new service is missed.
        connect(servis_.get(), &KafeFisYaziciServisi::degisti, this, &KafeFisYaziciKaynagi::degisti);
        servis_->baslat();
    }
    // baslat sets the first status without a signal, so it is announced here, as is the loss of a
    // service.
    if (vardi || servis_)
        Q_EMIT degisti();
}

// Null when nobody watches or nobody is signed in. yenidenKur replaces the service, so callers
// should ask again and not keep the pointer.
KafeFisYaziciServisi *kafeFisYaziciProvider(Kapsayici &oturum) {
    auto *kaynak = oturum.bul<KafeFisYaziciKaynagi>();
    return kaynak ? kaynak->servis() : nullptr;
}

void kafeFisYazicisiniTut(Kapsayici &oturum, QObject *izleyici) {
    oturum.al<KafeFisYaziciKaynagi>().tut(izleyici);
}

} // namespace tarvix
