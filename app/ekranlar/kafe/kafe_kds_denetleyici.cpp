/*
 * Fetches the kitchen's ticket list, manually or by poll, and sends the cook's actions to the
 * server while the screen already shows their result. An action lays its statuses over the list in
 * durum_, marks the lines in yazilan_ while the write runs, and takes the change back if the write
 * fails. getir() merges each new list with those marks, then picks the sound. After a wait the
 * code compares nesil_, which kur() raises on every restart, so that answers and timers from
 * before a restart leave the new state alone.
 */
#include "app/ekranlar/kafe/kafe_kds_denetleyici.h"

#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/tek_atis_zamanlayici.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace tarvix {

namespace {

void log(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[kafe-kds] ") + metin;
}

// A write without a result, as the write helper wants one.
QCoro::Task<bool> sonucsuz(std::function<QCoro::Task<>(QString)> eylem, QString istekId) {
    // The function object was taken by value, so it and its captures live in this coroutine's
    // frame until the write ends. A failure leaves as an exception; the true carries no meaning.
    co_await eylem(std::move(istekId));
    co_return true;
}

// A coroutine with plain parameters, which are copied into its frame. The lambdas that call it are
// not coroutines themselves, so the running write does not depend on captures that may be
// destroyed before it ends.
QCoro::Task<> fisDurumYaz(KafeIstemci *istemci, qint64 fisId, KafeKalemDurumu durum, QString istekId) {
    co_await istemci->fisDurum(fisId, durum, std::move(istekId));
}

QCoro::Task<> kalemDurumYaz(KafeIstemci *istemci, qint64 kalemId, KafeKalemDurumu durum, QString istekId) {
    co_await istemci->kalemDurum(kalemId, durum, std::move(istekId));
}

QCoro::Task<> fisTekrarYaz(KafeIstemci *istemci, qint64 fisId, QString istekId) {
    co_await istemci->fisTekrar(fisId, std::move(istekId));
}

// The write of a ticket's status under the id the uncertain-safe helper gives it.
std::function<QCoro::Task<>(QString)> fisDurumEylemi(KafeIstemci *istemci, qint64 fisId,
                                                     KafeKalemDurumu durum) {
    return [istemci, fisId, durum](QString istekId) {
        return fisDurumYaz(istemci, fisId, durum, std::move(istekId));
    };
}

// The lines of onceki, every one in the state durum.
QList<std::pair<qint64, KafeKalemDurumu>> hepsi(const QList<std::pair<qint64, KafeKalemDurumu>> &onceki,
                                                KafeKalemDurumu durum) {
    QList<std::pair<qint64, KafeKalemDurumu>> l;
    for (const auto &[id, d] : onceki)
        l.append({id, durum});
    return l;
}

QString masaEtiketi(const KafeMutfakFisi &fis) {
    return fis.masa.isEmpty() ? QStringLiteral("Fiş") : fis.masa;
}

} // namespace

KafeKdsSes::KafeKdsSes(Kapsayici &kapsayici) {
    // The lambda keeps a plain pointer, so the sound player must outlive every copy of cal.
    BildirimSesi *ses = &bildirimSesiProvider(kapsayici);
    cal = [ses](const QString &kod) {
        ses->cal(kod);
    };
}

KafeKdsSes &kafeKdsSesProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeKdsSes>();
}

KafeKdsDenetleyici::KafeKdsDenetleyici(Kapsayici &oturum)
    : KafeKdsDenetleyici(Ortam{.istemci = kafeIstemciProvider(oturum),
                               .yerelAyar = kafeYerelAyarProvider(oturum),
                               .ses = kafeKdsSesProvider(oturum).cal,
                               .zamanlar = kafeYoklamaProvider(oturum),
                               .cihaz = kfBuCihazUid(oturum)}) {
    // Another user or company on the same container starts over, as another station does.
    kafeOturumuIzle(oturum, this, oturum_, [this] { kur(); });
}

KafeKdsDenetleyici::KafeKdsDenetleyici(Ortam ortam, QObject *ust) : QObject(ust), ortam_(std::move(ortam)) {
    // An Ortam may leave the clock and the timer factory empty; both are filled in here, before
    // kur() and the first load can need them.
    if (!ortam_.saat)
        ortam_.saat = [] {
            return QDateTime::currentDateTime();
        };
    if (!ortam_.zamanlayici)
        ortam_.zamanlayici = [] {
            return std::make_unique<QtTekAtisZamanlayici>();
        };
    // Only another station needs a restart. Other settings, such as the sound, are read when they
    // are used, so the cards stay on screen when those change.
    connect(&ortam_.yerelAyar, &KafeYerelAyarNotifier::degisti, this, [this](const KafeYerelAyar &a) {
        if (kurulanEkran_ != a.kdsEkrani())
            kur();
    });
    kur();
}

KafeKdsDenetleyici::~KafeKdsDenetleyici() {
    bekletmeleriBitir();
}

KafeEkran KafeKdsDenetleyici::ekran() const {
    return ortam_.yerelAyar.deger().kdsEkrani();
}

QDateTime KafeKdsDenetleyici::simdi() const {
    return ortam_.saat();
}

void KafeKdsDenetleyici::bekletmeleriBitir() {
    for (const std::shared_ptr<TekAtisZamanlayici> &z : std::as_const(bekletmeler_))
        z->iptal();
    bekletmeler_.clear();
}

// Raising nesil_ is what cuts off the waits still running from the previous start. mesgul_ is
// deliberately not reset: a fetch under way still owns it and clears it when it returns, then
// starts the load this restart could not.
void KafeKdsDenetleyici::kur() {
    bekletmeleriBitir();
    ++nesil_;
    kurulanEkran_ = ekran();
    sonRev_.clear();
    ilk_ = true;
    atla_ = 0;
    hataSayisi_ = 0;
    sonYaziciDenetimi_.reset();
    yazilan_.clear();
    durum_ = KdsDurumu{};
    Q_EMIT degisti();
    const quint64 nesil = nesil_;
    QPointer<KafeKdsDenetleyici> ben(this);
    // The load waits for the event loop, so the constructor or the slot that called kur() finishes
    // first. Of two restarts in a row only the later one loads, because the earlier number no
    // longer matches.
    QTimer::singleShot(0, this, [ben, nesil] {
        if (ben && ben->nesil_ == nesil)
            ben->yukle();
    });
}

// One call is one new state and one signal, so fields that belong together go into one Degisiklik
// and listeners do not see half a step.
void KafeKdsDenetleyici::durumYaz(const KdsDurumu::Degisiklik &d) {
    durum_ = durum_.copyWith(d);
    Q_EMIT degisti();
}

QCoro::Task<> KafeKdsDenetleyici::yokla() {
    if (mesgul_ || durum_.durdu)
        co_return;
    // After a failed poll this many polls pass without a request; getir() sets the number.
    if (atla_ >= 1) {
        --atla_;
        co_return;
    }
    QPointer<KafeKdsDenetleyici> ben(this);
    const quint64 nesil = nesil_;
    const QString rev = sonRev_;
    co_await getir(false, rev);
    // The printer check needs a fresh list and a reachable server, so it follows only a fetch that
    // ended without an error.
    if (!ben || ben->nesil_ != nesil || durum_.durdu || durum_.hata)
        co_return;
    co_await yaziciDenetle();
}

// An empty revision asks without reference to the list already held. Unlike yokla() this does not
// look at durdu, so a manual load can bring a stopped display back: a successful fetch clears the
// flag.
QCoro::Task<> KafeKdsDenetleyici::yukle() {
    co_await getir(true, QString());
}

QCoro::Task<> KafeKdsDenetleyici::getir(bool elle, QString rev) {
    if (mesgul_)
        co_return;
    // One fetch at a time: a second caller returns at once instead of waiting for the first.
    mesgul_ = true;
    QPointer<KafeKdsDenetleyici> ben(this);
    const quint64 nesil = nesil_;
    KafeIstemci &istemci = ortam_.istemci;
    const KafeEkran e = ekran();
    QCoro::Task<IstekYaniti<KafeMutfakListesi>> gorev = yanitiBekle(istemci.mutfak(rev, e));
    auto [yanit, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    // Released before the generation check, since the yukle() below would otherwise find the
    // display busy and return without fetching.
    mesgul_ = false;
    if (nesil_ != nesil) {
        // Started over meanwhile (another station): its own first load found this fetch running
        // and waited for nothing; it comes now rather than at the next poll.
        if (!durum_.liste && !durum_.hata)
            yukle();
        co_return;
    }

    if (hata) {
        const KafeHata h = KafeHata::den(hata);
        const std::optional<int> kod = h.kod();
        // Missing endpoints are a server being updated as often as one without them: the display
        // keeps asking, slower, so it works again by itself once they are back.
        const bool dur = !h.ucYok() && kod && (*kod == 401 || *kod == 403 || *kod == 404 || *kod == 426);
        if (!dur) {
            // Failures in a row skip 1, 2, 4 and then 8 polls each time. A manual load that fails
            // adds to the count but sets no pause, so the next poll asks at once.
            const int n = hataSayisi_++;
            atla_ = elle ? 0 : std::min(1 << std::min(n, 3), 8);
        }
        // The list is left out of the change, so the last known cards stay on screen beside the
        // error.
        KdsDurumu::Degisiklik d;
        d.yukleniyor = false;
        d.hata = std::optional<KafeHata>(h);
        d.durdu = dur;
        durumYaz(d);
        co_return;
    }

    atla_ = 0;
    hataSayisi_ = 0;
    // An unchanged answer is usable only when there is a list to keep. It still proves the server
    // answers, so an old error or stop is cleared; the local statuses stay as they are.
    if (yanit->degismedi && durum_.liste) {
        if (durum_.hata || durum_.durdu) {
            KdsDurumu::Degisiklik d;
            d.hata = std::optional<KafeHata>();
            d.durdu = false;
            durumYaz(d);
        }
        co_return;
    }

    bool yeniKalem = false;
    bool yeniIptal = false;
    // The first successful fetch after a restart finds everything new; it counts nothing and stays
    // silent.
    if (!ilk_) {
        const QSet<qint64> eskiKalemler = durum_.liste ? durum_.liste->kalemIdleri() : QSet<qint64>();
        const QSet<qint64> eskiIptaller = durum_.liste ? durum_.liste->iptalFisIdleri() : QSet<qint64>();
        for (const qint64 id : yanit->kalemIdleri())
            if (!eskiKalemler.contains(id)) {
                yeniKalem = true;
                break;
            }
        for (const qint64 id : yanit->iptalFisIdleri())
            if (!eskiIptaller.contains(id)) {
                yeniIptal = true;
                break;
            }
    }
    ilk_ = false;
    sonRev_ = yanit->rev;

    // The new list carries the server's statuses, so a local one survives only while its write is
    // still running. Without that exception a list read before the write arrived would make the
    // card jump back for a moment.
    QHash<qint64, KafeKalemDurumu> yerel;
    for (auto it = durum_.yerel.cbegin(); it != durum_.yerel.cend(); ++it)
        if (yazilan_.contains(it.key()))
            yerel.insert(it.key(), it.value());
    // Acknowledgements of tickets that have left the list are dropped, so the set does not grow
    // through the day.
    const QSet<qint64> iptaller = yanit->iptalFisIdleri();
    QSet<qint64> onaylanan;
    for (const qint64 id : std::as_const(durum_.onaylanan))
        if (iptaller.contains(id))
            onaylanan.insert(id);

    KdsDurumu::Degisiklik d;
    d.liste = std::optional<KafeMutfakListesi>(*yanit);
    d.yukleniyor = false;
    d.hata = std::optional<KafeHata>();
    d.durdu = false;
    d.yerel = yerel;
    d.onaylanan = onaylanan;
    // Positive when the server is ahead: 12:00:30 there and 12:00:00 here gives 30 seconds. An
    // answer without a server time keeps the previous offset.
    if (yanit->sunucuZamani)
        d.saatFarki = KdsSure(simdi().msecsTo(*yanit->sunucuZamani));
    if (yeniKalem || yeniIptal)
        d.yeniSayac = durum_.yeniSayac + 1;
    durumYaz(d);

    // The kitchen's sound as this computer's settings hold it now; one sound per fetch.
    const QString ses = ortam_.yerelAyar.deger().kdsSes();
    // A fetch that brings both new lines and a new cancellation plays the cancellation's sound.
    if (yeniIptal)
        sesCal(kdsIptalSesi(ses));
    else if (yeniKalem)
        sesCal(ses);
}

QCoro::Task<> KafeKdsDenetleyici::yaziciDenetle() {
    if (!durum_.liste)
        co_return;
    // Ticket times are the server's, so this computer's time is moved by the offset before they
    // are compared.
    const QDateTime zaman = simdi().addMSecs(durum_.saatFarki.count());
    const QList<std::pair<KafeIstasyon, int>> sayilar = kdsBasilmayanlar(*durum_.liste, zaman);
    // With nothing left unprinted the warning goes away at once, without a request and regardless
    // of the one-minute limit.
    if (sayilar.isEmpty()) {
        if (!durum_.yaziciUyari.isEmpty()) {
            KdsDurumu::Degisiklik d;
            d.yaziciUyari = QString();
            durumYaz(d);
        }
        co_return;
    }
    // The limit compares this computer's clock with itself, so the offset plays no part: 59 999 ms
    // after the last request is too early, 60 000 ms is enough.
    const QDateTime su = simdi();
    if (sonYaziciDenetimi_ && sonYaziciDenetimi_->msecsTo(su) < 60000)
        co_return;
    // Before asking: a failed request waits its minute too.
    sonYaziciDenetimi_ = su;
    QPointer<KafeKdsDenetleyici> ben(this);
    const quint64 nesil = nesil_;
    KafeIstemci &istemci = ortam_.istemci;
    const QString cihaz = ortam_.cihaz;
    QCoro::Task<IstekYaniti<KafeYaziciListesi>> gorev = yanitiBekle(istemci.yazicilar(cihaz));
    auto [liste, hata] = co_await std::move(gorev);
    // Nothing of the controller is touched here, so this may run before the check that it still
    // exists. A warning already shown stays.
    if (hata) {
        log(QStringLiteral("yazıcı durumu okunamadı: ") + kfHataMetni(hata));
        co_return;
    }
    if (!ben || ben->nesil_ != nesil)
        co_return;
    KdsDurumu::Degisiklik d;
    // The counts are those from before the request, while the time is taken again, so the
    // request's own duration counts towards how long ago a printer computer was seen.
    d.yaziciUyari = kdsYaziciUyarisi(sayilar, *liste, simdi().addMSecs(durum_.saatFarki.count()));
    durumYaz(d);
}

// The cook's unconfirmed status comes before the one in the list, so a second action starts from
// what the screen shows.
KafeKalemDurumu KafeKdsDenetleyici::gecerli(const KafeMutfakKalemi &kalem) const {
    return durum_.yerel.value(kalem.id, kalem.durum);
}

void KafeKdsDenetleyici::sesCal(const QString &kod) {
    if (kod.isEmpty() || kod == u"sessiz" || !ortam_.ses)
        return;
    try {
        ortam_.ses(kod);
    } catch (...) {
        // A sound that cannot play changes nothing on the display.
    }
}

void KafeKdsDenetleyici::bekletmeBaslat(const QString &anahtar) {
    // A card held again starts its full time anew; the old timer must not end the new hold early.
    if (auto eski = bekletmeler_.take(anahtar))
        eski->iptal();
    QSet<QString> bekletilen = durum_.bekletilen;
    bekletilen.insert(anahtar);
    KdsDurumu::Degisiklik d;
    d.bekletilen = bekletilen;
    durumYaz(d);
    std::shared_ptr<TekAtisZamanlayici> z = ortam_.zamanlayici();
    bekletmeler_.insert(anahtar, z);
    QPointer<KafeKdsDenetleyici> ben(this);
    const quint64 nesil = nesil_;
    // Used only to compare addresses, never dereferenced. Capturing the shared pointer instead
    // would make the timer own itself through its callback.
    TekAtisZamanlayici *ham = z.get();
    z->kur(ortam_.zamanlar.bekletmeSuresi, [ben, nesil, anahtar, ham] {
        if (!ben || ben->nesil_ != nesil)
            return;
        // Only this hold's own timer: one started again since has replaced it.
        if (auto it = ben->bekletmeler_.find(anahtar); it != ben->bekletmeler_.end() && it->get() == ham) {
            // Later: the timer is still inside its own call.
            std::shared_ptr<TekAtisZamanlayici> birakilan = *it;
            ben->bekletmeler_.erase(it);
            QTimer::singleShot(0, ben.data(), [birakilan] {});
        }
        // Read from the current state rather than captured, because other cards may have started
        // or ended their hold meanwhile.
        QSet<QString> bekletilen = ben->durum_.bekletilen;
        if (!bekletilen.remove(anahtar))
            return;
        KdsDurumu::Degisiklik d;
        d.bekletilen = bekletilen;
        ben->durumYaz(d);
    });
}

QCoro::Task<> KafeKdsDenetleyici::yaz(std::function<QCoro::Task<>(QString)> eylem) {
    std::function<QCoro::Task<bool>(QString)> sarili = [eylem](QString id) {
        return sonucsuz(eylem, std::move(id));
    };
    // Left empty, so the helper supplies the request id that the wrapped action receives.
    const std::optional<QString> kimlik;
    const std::chrono::milliseconds gecikme = ortam_.zamanlar.tekrarGecikmesi;
    const YazmaAkisiTemeli::Bekleme bekleme = ortam_.bekleme;
    co_await kafeYaz<bool>(std::move(sarili), kimlik, gecikme, bekleme);
}

// Lines go one after another, and an exception ends the loop: if the second of three fails, the
// first is already stored and the third is not sent. That is why a failed action reads the list
// again instead of assuming the server holds the old statuses.
QCoro::Task<> KafeKdsDenetleyici::kalemleriYaz(QList<std::pair<qint64, KafeKalemDurumu>> yazilacak) {
    QPointer<KafeKdsDenetleyici> ben(this);
    KafeIstemci *istemci = &ortam_.istemci;
    for (const auto &[id, durum] : yazilacak) {
        const qint64 kalemId = id;
        const KafeKalemDurumu yeni = durum;
        std::function<QCoro::Task<>(QString)> eylem = [istemci, kalemId, yeni](QString istekId) {
            return kalemDurumYaz(istemci, kalemId, yeni, std::move(istekId));
        };
        co_await yaz(std::move(eylem));
        // The next round calls a member again, so the controller must still exist.
        if (!ben)
            co_return;
    }
}

// Shared path of the marking actions: record the undo, show the new status, start holds, write,
// and on failure take it all back. onceki holds the statuses before the action, and its ids decide
// which lines change.
QCoro::Task<> KafeKdsDenetleyici::uygula(QList<std::pair<qint64, KafeKalemDurumu>> onceki,
                                         KafeKalemDurumu yeni, Yazma yazma, QString etiket) {
    const quint64 sira = ++geriAlSirasi_;
    KdsGeriAlKaydi kayit{.onceki = onceki, .sira = sira};
    QList<KdsGeriAlKaydi> geriAl = durum_.geriAl;
    geriAl.append(kayit);
    // The oldest records go first; an eleventh action makes the first one impossible to undo.
    while (geriAl.size() > KdsDurumu::kEnCokGeriAl)
        geriAl.removeFirst();
    // The cards unfinished before the change are noted now, because afterwards it is too late to
    // tell which ones this action finished. Without the set, a card already finished would have
    // its hold restarted by an action on another card.
    QSet<QString> acik;
    for (const KafeMutfakFisi &f : durum_.kartlar())
        if (!durum_.bitti(f))
            acik.insert(f.anahtar());
    const QList<qint64> idler = yereldeGoster(hepsi(onceki, yeni), std::move(geriAl));
    if (durum_.liste)
        for (const KafeMutfakFisi &f : durum_.liste->fisler)
            if (acik.contains(f.anahtar()) && durum_.bitti(durum_.uygula(f)))
                bekletmeBaslat(f.anahtar());

    QCoro::Task<IstekYaniti<void>> gorev = isaretliYaz(idler, std::move(yazma));
    const auto [hata] = co_await std::move(gorev);
    // Also taken when the controller is gone or was restarted during the write: isaretliYaz() then
    // returns an empty result, so no member is touched below. After a real success the local
    // statuses stay until a new list replaces them.
    if (!hata)
        co_return;
    // The server's status shows again, the action can no longer be undone, and the list is read
    // anew so the card shows what the server holds.
    QHash<qint64, KafeKalemDurumu> geri = durum_.yerel;
    for (const qint64 id : idler)
        geri.remove(id);
    QList<KdsGeriAlKaydi> kayitlar = durum_.geriAl;
    // Found by number, not by position, since later actions may have added records or undone some
    // during the wait.
    kayitlar.removeIf([sira](const KdsGeriAlKaydi &k) { return k.sira == sira; });
    KdsDurumu::Degisiklik h;
    h.yerel = geri;
    h.geriAl = kayitlar;
    h.islemHatasi = etiket + QStringLiteral(" işaretlenemedi: ") + kfHataMetni(hata);
    durumYaz(h);
    // Not awaited: the action ends here and the fetch runs on by itself.
    yukle();
}

QList<qint64> KafeKdsDenetleyici::yereldeGoster(const QList<std::pair<qint64, KafeKalemDurumu>> &durumlar,
                                                QList<KdsGeriAlKaydi> geriAl) {
    QHash<qint64, KafeKalemDurumu> yerel = durum_.yerel;
    QList<qint64> idler;
    for (const auto &[id, durum] : durumlar) {
        yerel.insert(id, durum);
        idler << id;
    }
    // Statuses, undo list and the cleared error message go out in one state, so the card and the
    // undo button change together.
    KdsDurumu::Degisiklik d;
    d.yerel = yerel;
    d.geriAl = std::move(geriAl);
    d.islemHatasi = QString();
    durumYaz(d);
    return idler;
}

QCoro::Task<IstekYaniti<void>> KafeKdsDenetleyici::isaretliYaz(QList<qint64> idler, Yazma yazma) {
    // Marked before the write starts, so a list arriving during it cannot drop these local
    // statuses in getir().
    for (const qint64 id : idler)
        yazilan_.insert(id);
    QPointer<KafeKdsDenetleyici> ben(this);
    const quint64 nesil = nesil_;
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(yazma());
    IstekYaniti<void> yazim = co_await std::move(gorev);
    // kur() has already emptied yazilan_, and the same ids may be in flight again for the new
    // start, so they are not removed here. The empty result looks like success and makes the
    // callers stop.
    if (!ben || ben->nesil_ != nesil)
        co_return IstekYaniti<void>{};
    // Reached after a failure too, since yanitiBekle hands the error back as a value.
    for (const qint64 id : idler)
        yazilan_.remove(id);
    co_return yazim;
}

QCoro::Task<> KafeKdsDenetleyici::fisiIsaretle(KafeMutfakFisi fis,
                                               QList<std::pair<qint64, KafeKalemDurumu>> onceki,
                                               bool butunFis, KafeKalemDurumu hedef, QString ne) {
    // Nothing to change, as when a started ticket is started again: no write and no undo record.
    if (onceki.isEmpty())
        co_return;
    Yazma yazma;
    // One request for the ticket needs an id the server knows and a target that suits all its
    // lines; otherwise each listed line is written by itself.
    if (const qint64 fisId = fis.id; fisId >= 1 && butunFis) {
        yazma = [this, fisId, hedef]() -> QCoro::Task<> {
            return yaz(fisDurumEylemi(&ortam_.istemci, fisId, hedef));
        };
    } else {
        const QList<std::pair<qint64, KafeKalemDurumu>> yazilacak = hepsi(onceki, hedef);
        yazma = [this, yazilacak]() -> QCoro::Task<> {
            return kalemleriYaz(yazilacak);
        };
    }
    const QString etiket = masaEtiketi(fis) + ne;
    co_await uygula(std::move(onceki), hedef, std::move(yazma), etiket);
}

QCoro::Task<> KafeKdsDenetleyici::basla(KafeMutfakFisi fis) {
    if (fis.tur == KafeFisTuru::iptal)
        co_return;
    QList<std::pair<qint64, KafeKalemDurumu>> onceki;
    bool hepsiYeni = true;
    for (const KafeMutfakKalemi &k : fis.kalemler) {
        if (k.durum == KafeKalemDurumu::iptal)
            continue;
        // Lines yeni and yeni, with or without a cancelled one, go as one ticket write. With yeni
        // and hazir only the first is written, so the finished line is not set back to
        // hazirlaniyor.
        const KafeKalemDurumu g = gecerli(k);
        if (g == KafeKalemDurumu::yeni)
            onceki.append({k.id, KafeKalemDurumu::yeni});
        else
            hepsiYeni = false;
    }
    // All new: one ticket write; else each line its own.
    const QString ne = QStringLiteral(" hazırlanıyor");
    QCoro::Task<> gorev =
        fisiIsaretle(std::move(fis), std::move(onceki), hepsiYeni, KafeKalemDurumu::hazirlaniyor, ne);
    co_await gorev;
}

QCoro::Task<> KafeKdsDenetleyici::fisHazir(KafeMutfakFisi fis) {
    if (fis.tur == KafeFisTuru::iptal) {
        co_await iptalAnladim(std::move(fis));
        co_return;
    }
    // Each line's own status is kept, so undoing returns one to yeni and another to hazirlaniyor.
    // The ticket can still be written in one request, because hazir suits every pending line.
    QList<std::pair<qint64, KafeKalemDurumu>> onceki;
    for (const KafeMutfakKalemi &k : fis.bekleyenler())
        onceki.append({k.id, gecerli(k)});
    const QString ne = QStringLiteral(" hazır");
    QCoro::Task<> gorev = fisiIsaretle(std::move(fis), std::move(onceki), true, KafeKalemDurumu::hazir, ne);
    co_await gorev;
}

QCoro::Task<> KafeKdsDenetleyici::hazir(KafeMutfakKalemi kalem) {
    // One line goes through the same path as a ticket, so it can be undone, and its card is held
    // if this was the last pending line.
    QList<std::pair<qint64, KafeKalemDurumu>> onceki{{kalem.id, gecerli(kalem)}};
    const QList<std::pair<qint64, KafeKalemDurumu>> yazilacak{{kalem.id, KafeKalemDurumu::hazir}};
    Yazma yazma = [this, yazilacak]() -> QCoro::Task<> {
        return kalemleriYaz(yazilacak);
    };
    const QString etiket = kalem.ad + QStringLiteral(" hazır");
    co_await uygula(std::move(onceki), KafeKalemDurumu::hazir, std::move(yazma), etiket);
}

QCoro::Task<> KafeKdsDenetleyici::iptalAnladim(KafeMutfakFisi fis) {
    // A second tap on an acknowledged ticket does nothing, and a ticket without a server id has
    // nothing to write to.
    if (fis.tur != KafeFisTuru::iptal || fis.id < 1 || durum_.onaylanan.contains(fis.id))
        co_return;
    const qint64 fisId = fis.id;
    QSet<qint64> onaylanan = durum_.onaylanan;
    onaylanan.insert(fisId);
    KdsDurumu::Degisiklik d;
    d.onaylanan = onaylanan;
    d.islemHatasi = QString();
    durumYaz(d);
    // The acknowledgement finishes the card, and the hold keeps it visible for a moment. No undo
    // record is made for it.
    bekletmeBaslat(fis.anahtar());

    QPointer<KafeKdsDenetleyici> ben(this);
    const quint64 nesil = nesil_;
    QCoro::Task<IstekYaniti<void>> gorev =
        yanitiBekle(yaz(fisDurumEylemi(&ortam_.istemci, fisId, KafeKalemDurumu::teslim)));
    const auto [hata] = co_await std::move(gorev);
    if (!hata || !ben || ben->nesil_ != nesil)
        co_return;
    // Taken from the current state, so other tickets acknowledged during the wait keep theirs;
    // only this one becomes pending again.
    QSet<qint64> geri = durum_.onaylanan;
    geri.remove(fisId);
    KdsDurumu::Degisiklik h;
    h.onaylanan = geri;
    h.islemHatasi = QStringLiteral("İptal fişi onaylanamadı: ") + kfHataMetni(hata);
    durumYaz(h);
}

QCoro::Task<> KafeKdsDenetleyici::geriAl() {
    if (durum_.geriAl.isEmpty())
        co_return;
    QList<KdsGeriAlKaydi> kayitlar = durum_.geriAl;
    // The record leaves the list before the write, so a second undo during it takes the action
    // before. A failed undo does not put it back.
    const KdsGeriAlKaydi kayit = kayitlar.takeLast();
    const QList<qint64> idler = yereldeGoster(kayit.onceki, std::move(kayitlar));
    // Always line by line, also when the change went as one ticket write.
    const QList<std::pair<qint64, KafeKalemDurumu>> geri = kayit.onceki;
    Yazma yazma = [this, geri]() -> QCoro::Task<> {
        return kalemleriYaz(geri);
    };
    QCoro::Task<IstekYaniti<void>> gorev = isaretliYaz(idler, std::move(yazma));
    const auto [hata] = co_await std::move(gorev);
    if (!hata)
        co_return;
    KdsDurumu::Degisiklik h;
    h.islemHatasi = QStringLiteral("Geri alınamadı: ") + kfHataMetni(hata);
    durumYaz(h);
    // The lines are no longer marked as being written, so the list this brings replaces their
    // local statuses with the server's.
    co_await yukle();
}

// Returns nothing on success and a message for the cook otherwise. durum_ is not changed, and no
// member is used after the wait, so there is no generation check.
QCoro::Task<std::optional<QString>> KafeKdsDenetleyici::tekrarBas(KafeMutfakFisi fis) {
    if (fis.id < 1)
        co_return QStringLiteral("Bu fiş sunucuda kayıtlı değil.");
    const qint64 fisId = fis.id;
    KafeIstemci *istemci = &ortam_.istemci;
    std::function<QCoro::Task<>(QString)> eylem = [istemci, fisId](QString istekId) {
        return fisTekrarYaz(istemci, fisId, std::move(istekId));
    };
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(yaz(std::move(eylem)));
    const auto [hata] = co_await std::move(gorev);
    if (!hata)
        co_return std::nullopt;
    const KafeHata h = KafeHata::den(hata);
    if (h.kodMu(QStringLiteral("cihaz_tanimsiz")))
        co_return QStringLiteral("Bu istasyon için yazıcı bilgisayarı tanımlı değil (Ayarlar).");
    co_return h.mesaj();
}

const KdsDurumu &KafeKdsDenetleyici::hatayiKapat() {
    // Without a message there is no new state and no signal.
    if (!durum_.islemHatasi.isEmpty()) {
        KdsDurumu::Degisiklik d;
        d.islemHatasi = QString();
        durumYaz(d);
    }
    return durum_;
}

KafeKdsDenetleyici &kafeKdsProvider(Kapsayici &oturum) {
    return oturum.al<KafeKdsDenetleyici>();
}

} // namespace tarvix
