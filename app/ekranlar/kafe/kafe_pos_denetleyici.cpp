/*
 * Reads halls, menu and tickets from the server, sends the user's writes and settles payments
 * whose outcome is unknown. The screen's state is one value, durum_, which yaz replaces before
 * emitting degisti. Coroutines copy kurulum_ and often yazma_ before they wait: a changed kurulum_
 * means the session started over, a changed yazma_ that a write came in between, and the late
 * answer is dropped. Writes pass through gonder, which marks the state busy until its caller has
 * placed the answer or read again. A source object owns the payment flow and its record on disk; a
 * small second controller keeps the summary.
 */
#include "app/ekranlar/kafe/kafe_pos_denetleyici.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_odeme_kaydi.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>
#include <QTimer>

namespace tarvix {

namespace {

void log(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[kafe-pos] ") + metin;
}

// A write without a ticket in its answer, as the write helper wants a result.
QCoro::Task<bool> iptalYaz(KafeIstemci *istemci, qint64 adisyonId, QString sebep, QString istekId) {
    // The answer carries no ticket, so true merely tells gonder that the call came back without an
    // exception.
    co_await istemci->adisyonIptal(adisyonId, std::move(sebep), std::move(istekId));
    co_return true;
}

// Writes amounts into the write keys: 2 gives "2", 1.5 gives "1.5". Twelve digits hide rounding
// noise, so 0.1 + 0.2 and 0.3 give the same key.
QString sayiMetni(double d) {
    return QString::number(d, 'g', 12);
}

// The order is kept, so {3, 7} gives "3,7" and {7, 3} a different key.
QString idlerMetni(const QList<qint64> &idler) {
    QStringList l;
    for (qint64 id : idler)
        l << QString::number(id);
    return l.join(QLatin1Char(','));
}

} // namespace

// Unmarks the running poll on every way out of it, unless a rebuild started over meanwhile.
struct KafePosDenetleyici::YoklamaIsareti {
    // The controller can be destroyed while its poll waits, hence the guarded pointer.
    QPointer<KafePosDenetleyici> sahip;
    quint64 kurulum;
    // Runs on an early co_return and on an exception alike. After a rebuild the flag may already
    // belong to a new poll, so an old marker leaves it alone.
    ~YoklamaIsareti() {
        if (sahip && sahip->canli(kurulum))
            sahip->yoklaniyor_ = false;
    }
};

// ---- KafeOdemeAkisiKaynagi ----

KafeOdemeAkisiKaynagi::KafeOdemeAkisiKaynagi(Kapsayici &oturum) : oturum_(oturum) {
    // kur reads oturumKimligi_ through kayitYolu, so the watch that is handed this field is set up
    // before the first kur. On a session change the flow object is replaced, and yenilendi tells
    // holders of the old one to fetch it again.
    kafeOturumuIzle(oturum_, this, oturumKimligi_, [this] {
        kur();
        Q_EMIT yenilendi();
    });
    kur();
}

KafeOdemeAkisiKaynagi::~KafeOdemeAkisiKaynagi() {
    if (akis_)
        akis_->kapat();
}

// Closes the running flow, makes a new one for the present user and, when that user has a payment
// record on disk, loads it into the flow as uncertain.
void KafeOdemeAkisiKaynagi::kur() {
    if (akis_)
        akis_->kapat();
    // A payment prepared by the previous user must not be written under the next user's path.
    hazirlanan_.reset();
    // The flow belongs to this source and reads its members before its first wait only.
    akis_ = std::make_unique<KafeOdemeAkisi>(
        kafeYoklamaProvider(oturum_),
        [this](std::optional<QString> istekId) { return kaliciYaz(std::move(istekId)); });
    // A payment a crash left unsettled comes back as uncertain under its own id and body.
    const QString yol = kayitYolu();
    const std::optional<KafeOdemeKaydi> kayit = yol.isEmpty() ? std::nullopt : kafeOdemeKaydiOku(yol);
    if (!kayit)
        return;
    KafeIstemci &istemci = kafeIstemciProvider(oturum_);
    const qint64 adisyonId = kayit->adisyonId;
    // The resend closure lives on in the flow after kayit is gone, so it holds its own copies of
    // the ticket id and the body.
    const Json govde = kayit->govde;
    log(QStringLiteral("önceki oturumdan belirsiz ödeme geri alındı: adisyon ") + QString::number(adisyonId));
    // The stored id and body are reused unchanged, so a retry is recognisable as the same payment.
    // The ticket id goes in as the flow's label, which belirsizOdemeyiDenetle later reads back
    // with etiket().
    akis_->geriYukle(
        kayit->istekId,
        [&istemci, adisyonId, govde](QString istekId) {
            return istemci.kapatHam(adisyonId, govde, std::move(istekId));
        },
        QVariant(adisyonId),
        KafeHata(
            QStringLiteral("Önceki oturumda alınan ödemenin sonucu bilinmiyor; aynı işlem numarasıyla tekrar "
                           "deneyin — çift tahsilat olmaz."),
            std::nullopt, ApiErrorKind::network, Json::object(), {}, true));
}

// The record belongs to one user of one company. Until both ids are at least 1 the path is empty,
// which kur and kaliciYaz take as nothing to read or write.
QString KafeOdemeAkisiKaynagi::kayitYolu() const {
    if (!oturumKimligi_ || oturumKimligi_->firmaId < 1 || oturumKimligi_->kullaniciId < 1)
        return {};
    return kafeOdemeKaydiYolu(uygulamaVeriKlasoru(), oturumKimligi_->firmaId, oturumKimligi_->kullaniciId);
}

// Has to be called before the payment gets its id: kaliciYaz takes ticket and body from here and
// writes no record for an id when nothing was prepared.
void KafeOdemeAkisiKaynagi::kayitHazirla(qint64 adisyonId, Json govde) {
    hazirlanan_ = std::make_pair(adisyonId, std::move(govde));
}

// The flow's hook for its record on disk. With an id it writes the prepared ticket and body under
// that id; without one it hands an empty record to the same writer.
QCoro::Task<> KafeOdemeAkisiKaynagi::kaliciYaz(std::optional<QString> istekId) {
    // The path is fixed before the wait, so a session change during the write cannot redirect it
    // to another user's record.
    const QString yol = kayitYolu();
    if (yol.isEmpty())
        co_return;
    std::optional<KafeOdemeKaydi> kayit;
    if (istekId) {
        if (!hazirlanan_)
            co_return;
        KafeOdemeKaydi k;
        k.adisyonId = hazirlanan_->first;
        k.istekId = *istekId;
        k.govde = hazirlanan_->second;
        k.zaman = QDateTime::currentDateTime();
        kayit = std::move(k);
    }
    co_await kafeOdemeKaydiYaz(yol, std::move(kayit));
}

// The reference is good until the source rebuilds its flow on a session change. Ask again instead
// of keeping it, as the controller does through ortam_.odemeAkisi.
KafeOdemeAkisi &kafeOdemeAkisiProvider(Kapsayici &oturum) {
    return oturum.al<KafeOdemeAkisiKaynagi>().akis();
}

// ---- KafePosDenetleyici ----

KafePosDenetleyici::KafePosDenetleyici(Kapsayici &oturum)
    : KafePosDenetleyici(
          Ortam{.istemci = kafeIstemciProvider(oturum),
                .odemeAkisi = [&oturum]() -> KafeOdemeAkisi & { return kafeOdemeAkisiProvider(oturum); },
                .zamanlar = kafeYoklamaProvider(oturum)}) {
    // Another user or company on the same session starts from nothing.
    kafeOturumuIzle(oturum, this, oturum_, [this] { kur(); });
}

KafePosDenetleyici::KafePosDenetleyici(Ortam ortam, QObject *ust) : QObject(ust), ortam_(std::move(ortam)) {
    // simdi calls this clock without a check, so an empty one is replaced before kur or a read can
    // need it.
    if (!ortam_.saat)
        ortam_.saat = [] {
            return QDateTime::currentDateTime();
        };
    kur();
}

KafePosDenetleyici::~KafePosDenetleyici() = default;

QDateTime KafePosDenetleyici::simdi() const {
    return ortam_.saat();
}

// Puts the controller back to its first state, at construction and on a session change. The order
// matters: the counters move first, then the state is emptied and announced, and loading starts
// last.
void KafePosDenetleyici::kur() {
    // Coroutines still waiting hold the old number, so canli turns them away when their answers
    // arrive.
    ++kurulum_;
    ++yazma_;
    // The old poll's marker no longer clears this flag once kurulum_ has moved on; left set, it
    // would block polling for good.
    yoklaniyor_ = false;
    belirsizYazma_.reset();
    odemePenceresiAdisyonu.reset();
    durum_ = KafePosDurumu{};
    Q_EMIT degisti();
    if (!ortam_.ilkYukleme)
        return;
    const quint64 kurulum = kurulum_;
    QPointer<KafePosDenetleyici> ben(this);
    // Loading starts from the event loop, after the code that created or reset the controller has
    // finished. If two rebuilds follow each other at once, the first timer finds an old number and
    // just the second one loads.
    QTimer::singleShot(0, this, [ben, kurulum] {
        if (ben && ben->canli(kurulum))
            ben->yukle();
    });
}

// Merges the fields set in the change into the state and announces it once. Put what belongs
// together into one change, so listeners don't see a half-updated state.
void KafePosDenetleyici::yaz(const KafePosDurumu::Degisiklik &d) {
    durum_ = durum_.copyWith(d);
    Q_EMIT degisti();
}

std::optional<std::chrono::milliseconds>
KafePosDenetleyici::saatFarkiOku(const std::optional<QDateTime> &sunucu) const {
    if (!sunucu)
        return std::nullopt;
    // The offset is server time minus local time: server 12:00:05 against local 12:00:00 gives
    // +5000 ms.
    return std::chrono::milliseconds(simdi().msecsTo(*sunucu));
}

// Publishes a notice through the state, unless a payment window is registered; then the caller
// just gets the text back. The counter makes the same text given twice count as two notices.
QString KafePosDenetleyici::bilgiVer(const QString &metin) {
    if (!odemePenceresiAdisyonu) {
        KafePosDurumu::Degisiklik d;
        d.bilgi = metin;
        d.bilgiSayac = durum_.bilgiSayac + 1;
        yaz(d);
    }
    return metin;
}

// ---- Reads ----

QCoro::Task<> KafePosDenetleyici::yukle() {
    // The full load: halls, then menu, then the ticket on show. A failed hall request does not
    // stop the menu, as the two have separate error fields.
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    {
        KafePosDurumu::Degisiklik d;
        d.yukleniyor = true;
        // An empty std::optional<KafeHata> is a value of the change and clears the error; a field
        // left unset keeps what the state has.
        d.hata = std::optional<KafeHata>();
        yaz(d);
    }
    // Taken before the requests leave, so a write started while they run is noticed.
    const quint64 nesil = yazma_;
    KafeIstemci &istemci = ortam_.istemci;
    // Both requests go out together; the halls are placed first.
    QCoro::Task<KafeSalonlar> salonGorevi = istemci.salonlar();
    // A QCoro task starts running when it is created, so this request is under way while the halls
    // are awaited below.
    QCoro::Task<KafeMenu> menuGorevi = istemci.menu();
    QCoro::Task<IstekYaniti<KafeSalonlar>> salonYaniti = yanitiBekle(std::move(salonGorevi));
    auto [salonlar, salonHatasi] = co_await std::move(salonYaniti);
    if (ben && ben->canli(kurulum)) {
        KafePosDurumu::Degisiklik d;
        d.yukleniyor = false;
        // When a write came in between, neither branch applies: the plan in the state is newer
        // than this answer, and the change just ends the loading.
        if (salonHatasi) {
            d.hata = std::optional<KafeHata>(KafeHata::den(salonHatasi));
        } else if (yazma_ == nesil) {
            // The first load builds a new plan; later ones update the present plan with the halls
            // read.
            d.plan = durum_.plan.salonlar.isEmpty() ? MasaPlani::ilk(salonlar->salonlar)
                                                    : durum_.plan.guncelle(salonlar->salonlar);
            d.rev = durum_.rev.revle(salonlar->rev);
            d.saatFarki = saatFarkiOku(salonlar->sunucuZamani);
        }
        yaz(d);
    }
    QCoro::Task<IstekYaniti<KafeMenu>> menuYaniti = yanitiBekle(std::move(menuGorevi));
    IstekYaniti<KafeMenu> menu = co_await std::move(menuYaniti);
    if (!ben || !ben->canli(kurulum))
        co_return;
    menuYaz(std::move(menu));
    // The ticket is looked up now, not at the start, because the user may have chosen another
    // table during the load.
    if (durum_.adisyon)
        co_await adisyonGetir(durum_.adisyon->id);
}

QCoro::Task<> KafePosDenetleyici::menuYenile() {
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    KafeIstemci &istemci = ortam_.istemci;
    QCoro::Task<IstekYaniti<KafeMenu>> gorev = yanitiBekle(istemci.menu());
    IstekYaniti<KafeMenu> menu = co_await std::move(gorev);
    if (ben && ben->canli(kurulum))
        menuYaz(std::move(menu));
}

// A failed read sets menuHata and leaves the earlier menu usable; a good one replaces the menu and
// clears the error.
void KafePosDenetleyici::menuYaz(IstekYaniti<KafeMenu> okunan) {
    KafePosDurumu::Degisiklik d;
    if (okunan.deger) {
        d.menu = std::optional<KafeMenu>(std::move(*okunan.deger));
        d.menuHata = std::optional<KafeHata>();
    } else {
        d.menuHata = std::optional<KafeHata>(KafeHata::den(okunan.hata));
    }
    yaz(d);
}

// Quiet refresh of the halls: a failure is just logged, a success also clears the load error. Some
// callers start it without awaiting it, so it checks for itself that the controller still exists
// and that no write has changed the plan since.
QCoro::Task<> KafePosDenetleyici::salonlariYenile() {
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    const quint64 nesil = yazma_;
    KafeIstemci &istemci = ortam_.istemci;
    QCoro::Task<IstekYaniti<KafeSalonlar>> gorev = yanitiBekle(istemci.salonlar());
    auto [salonlar, hata] = co_await std::move(gorev);
    // log touches no member, so this branch may run before the check that the controller still
    // exists.
    if (hata) {
        log(QStringLiteral("salonlar yenilenemedi: ") + kfHataMetni(hata));
        co_return;
    }
    if (!ben || !ben->canli(kurulum) || yazma_ != nesil)
        co_return;
    KafePosDurumu::Degisiklik d;
    d.plan = durum_.plan.guncelle(salonlar->salonlar);
    d.rev = durum_.rev.revle(salonlar->rev);
    d.hata = std::optional<KafeHata>();
    d.saatFarki = saatFarkiOku(salonlar->sunucuZamani);
    yaz(d);
}

QCoro::Task<> KafePosDenetleyici::yokla() {
    // One poll at a time, and none beside a write or a load, which bring their own fresh data.
    if (yoklaniyor_ || durum_.islemde || durum_.yukleniyor)
        co_return;
    yoklaniyor_ = true;
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    // Lives in the coroutine's frame to the end, so the returns below need not lower the flag
    // themselves.
    const YoklamaIsareti isaret{ben, kurulum};
    // Comes before the change mark is read: it may close a ticket and free a table, and the rest
    // of the poll should start from that state.
    co_await belirsizOdemeyiDenetle();
    if (!ben || !ben->canli(kurulum) || durum_.islemde)
        co_return;
    KafeIstemci &istemci = ortam_.istemci;
    QCoro::Task<IstekYaniti<KafeRev>> gorev = yanitiBekle(istemci.rev());
    auto [rev, hata] = co_await std::move(gorev);
    if (hata) {
        log(QStringLiteral("değişiklik işareti okunamadı: ") + kfHataMetni(hata));
        co_return;
    }
    if (!ben || !ben->canli(kurulum))
        co_return;
    // Worked out before the new mark is stored below; afterwards the two would be equal. Stored
    // "41" and read "42" means changed. An empty mark says nothing about changes, so it counts as
    // changed too.
    const bool degisti = rev->rev.isEmpty() || rev->rev != durum_.rev.rev;
    if (!(rev == durum_.rev)) {
        KafePosDurumu::Degisiklik d;
        d.rev = *rev;
        yaz(d);
    }
    // An unchanged mark ends the poll here, unless a load error is still shown: then the halls are
    // read anyway, since their success clears it.
    if (!degisti && !durum_.hata)
        co_return;
    co_await salonlariYenile();
    // A write started during the wait will place its own, newer ticket.
    if (!ben || !ben->canli(kurulum) || durum_.islemde)
        co_return;
    // With no ticket on show, the selected table may have received one in the halls just read, for
    // example from another device; that ticket is then opened.
    if (durum_.adisyon) {
        co_await adisyonGetir(durum_.adisyon->id, true);
    } else if (const std::optional<KafeMasa> m = durum_.plan.seciliMasa(); m && m->adisyon) {
        co_await adisyonGetir(m->adisyon->id, true);
    }
}

QCoro::Task<> KafePosDenetleyici::masaSec(KafeMasa masa) {
    if (durum_.islemde)
        co_return;
    // The caller's copy of the table may be outdated, so the plan's own entry is preferred and the
    // copy serves when the plan lacks the table.
    const std::optional<KafeMasa> plandaki = durum_.plan.masa(masa.id);
    const KafeMasa secilen = plandaki ? *plandaki : masa;
    KafePosDurumu::Degisiklik d;
    d.plan = durum_.plan.masaSec(secilen.id);
    // The previous table's ticket goes in the same change as the selection, so it is not shown
    // under the new table while the request runs.
    d.adisyon = std::optional<KafeAdisyon>();
    d.islemHatasi = QString();
    yaz(d);
    if (secilen.adisyon)
        co_await adisyonGetir(secilen.adisyon->id);
}

const KafePosDurumu &KafePosDenetleyici::salonSec(qint64 salonId) {
    KafePosDurumu::Degisiklik d;
    d.plan = durum_.plan.salonSec(salonId);
    yaz(d);
    return durum_;
}

// The same text again emits nothing. kategoriSec and hatayiKapat follow the same rule.
const KafePosDurumu &KafePosDenetleyici::aramaDegistir(const QString &metin) {
    if (durum_.arama != metin) {
        KafePosDurumu::Degisiklik d;
        d.arama = metin;
        yaz(d);
    }
    return durum_;
}

const KafePosDurumu &KafePosDenetleyici::kategoriSec(qint64 kategoriId) {
    if (durum_.kategoriId != kategoriId) {
        KafePosDurumu::Degisiklik d;
        d.kategoriId = kategoriId;
        yaz(d);
    }
    return durum_;
}

const KafePosDurumu &KafePosDenetleyici::hatayiKapat() {
    if (!durum_.islemHatasi.isEmpty()) {
        KafePosDurumu::Degisiklik d;
        d.islemHatasi = QString();
        yaz(d);
    }
    return durum_;
}

// Reads one ticket and decides whether it may be shown: not after a rebuild, not after a newer
// write, not with an older revision, not when closed, and not when it now sits on another table.
// With sessiz it neither raises the loading flag nor reports a failure to the user.
QCoro::Task<> KafePosDenetleyici::adisyonGetir(qint64 adisyonId, bool sessiz) {
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    if (!sessiz && !durum_.adisyonYukleniyor) {
        KafePosDurumu::Degisiklik d;
        d.adisyonYukleniyor = true;
        yaz(d);
    }
    const quint64 nesil = yazma_;
    KafeIstemci &istemci = ortam_.istemci;
    QCoro::Task<IstekYaniti<KafeAdisyon>> gorev = yanitiBekle(istemci.adisyon(adisyonId));
    auto [a, hata] = co_await std::move(gorev);
    if (!ben || !ben->canli(kurulum))
        co_return;
    KafePosDurumu::Degisiklik d;
    // A silent read lowers the flag too if another read raised it. From here on, a way out has to
    // write d when this field is set, or the panel stays in its loading state; that is why the
    // early returns below test for it.
    if (durum_.adisyonYukleniyor)
        d.adisyonYukleniyor = false;
    if (hata) {
        if (!sessiz)
            d.islemHatasi = kfHataMetni(hata);
        yaz(d);
        co_return;
    }
    // A write placed a newer ticket meanwhile.
    if (yazma_ != nesil) {
        if (d.adisyonYukleniyor)
            yaz(d);
        co_return;
    }
    const std::optional<KafeAdisyon> &gosterilen = durum_.adisyon;
    // Answers can overtake each other. With revision 8 on show, a late 6 is dropped, while 8 or 9
    // is taken. A revision number of 0 or less cannot be compared and is let through.
    if (gosterilen && gosterilen->id == a->id && a->revSayi() > 0 && a->revSayi() < gosterilen->revSayi()) {
        if (d.adisyonYukleniyor)
            yaz(d);
        co_return;
    }
    const std::optional<KafeMasa> secili = durum_.plan.seciliMasa();
    // A closed ticket is taken off the table that carries it in the plan. If the plan does not
    // know it, the selected table is meant, provided this is the ticket on show or none is shown.
    if (!a->acik()) {
        const bool simdiki = !gosterilen || gosterilen->id == a->id;
        std::optional<KafeMasa> masa = durum_.plan.adisyonunMasasi(a->id);
        if (!masa && simdiki)
            masa = secili;
        if (simdiki)
            d.adisyon = std::optional<KafeAdisyon>();
        if (masa)
            d.plan = durum_.plan.masaAdisyonu(masa->id, std::nullopt);
        yaz(d);
        co_return;
    }
    if (secili && a->masaId > 0 && a->masaId != secili->id) {
        // Moved to another table by someone else: the selection stays where the user put it.
        if (gosterilen && gosterilen->id == a->id) {
            d.adisyon = std::optional<KafeAdisyon>();
            // Both steps go into one plan: the selected table is emptied and the ticket's new
            // table receives its summary.
            d.plan = durum_.plan.masaAdisyonu(secili->id, std::nullopt).masaAdisyonu(a->masaId, a->ozet());
        }
        yaz(d);
        co_return;
    }
    d.adisyon = std::optional<KafeAdisyon>(*a);
    yaz(d);
}

// ---- The guarded write ----

QString KafePosDenetleyici::anahtar(const QString &islem) const {
    // Names a write together with the state it was asked in, for example
    // "adet:12:3|adisyon:40:7|masa:5:40"; a table without a ticket ends in ":0". Once the ticket's
    // revision moves from 7 to 8 the same action has another key, so gonder gives it a new id.
    QString a = islem;
    if (durum_.adisyon)
        a += QStringLiteral("|adisyon:%1:%2").arg(durum_.adisyon->id).arg(durum_.adisyon->rev);
    if (const std::optional<KafeMasa> m = durum_.plan.seciliMasa())
        a += QStringLiteral("|masa:%1:%2").arg(m->id).arg(m->adisyon ? m->adisyon->id : 0);
    return a;
}

// Sends one write and returns its value, or none when it failed or the session was rebuilt. The
// caller must have checked islemde. This raises it and leaves it raised, so the caller has to
// lower it, with the change that places the answer or through islemBitti; otherwise later writes
// and polls are refused.
template <class T> QCoro::Task<std::optional<T>> KafePosDenetleyici::gonder(QString anahtar, Yazma<T> yazma) {
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    // Counted here and again after the answer. The first step invalidates reads begun before the
    // write, the second those begun while it ran, which may hold the ticket from before it.
    ++yazma_;
    {
        KafePosDurumu::Degisiklik d;
        d.islemde = true;
        d.islemHatasi = QString();
        yaz(d);
    }
    // The same write repeated on a ticket that has not changed since its answer was lost goes
    // under the lost one's id: stored once whichever of the two reached the server.
    const std::optional<QString> istekId = belirsizYazma_ && belirsizYazma_->first == anahtar
                                               ? std::optional<QString>(belirsizYazma_->second)
                                               : std::nullopt;
    const QString id = istekId ? *istekId : ksIslemIdUret();
    const std::optional<QString> kullanilan(id);
    QCoro::Task<IstekYaniti<T>> gorev =
        yanitiBekle(kafeYaz<T>(yazma, kullanilan, ortam_.zamanlar.tekrarGecikmesi, ortam_.bekleme));
    auto [sonuc, yazmaHatasi] = co_await std::move(gorev);
    // Nothing to clean up after a rebuild: kur has already reset the busy flag and the remembered
    // write.
    if (!ben || !ben->canli(kurulum))
        co_return std::nullopt;
    ++yazma_;
    if (yazmaHatasi) {
        const KafeHata hata = KafeHata::den(yazmaHatasi);
        // Only an unknown outcome is worth remembering; a definite refusal means that the next try
        // is a new write. One pair is kept, so a later uncertain write replaces an earlier one.
        if (hata.belirsiz())
            belirsizYazma_ = std::make_pair(anahtar, id);
        else
            belirsizYazma_.reset();
        // Still busy: the caller reads the ticket again before the user may act once more.
        KafePosDurumu::Degisiklik d;
        d.islemHatasi = hata.mesaj();
        yaz(d);
        co_return std::nullopt;
    }
    belirsizYazma_.reset();
    co_return sonuc;
}

void KafePosDenetleyici::islemBitti() {
    if (durum_.islemde) {
        KafePosDurumu::Degisiklik d;
        d.islemde = false;
        yaz(d);
    }
}

// Follows up an answer that the server marks as a repeat. Such an answer is placed first, by the
// caller, and read again afterwards.
void KafePosDenetleyici::tekrarKurali(const KafeAdisyon &a) {
    if (!a.tekrar || a.id <= 0)
        return;
    // The server had this write already: what else changed since is read again.
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    const qint64 id = a.id;
    // Run from the event loop, so the write that called this can finish and report its result
    // first.
    QTimer::singleShot(0, this, [ben, kurulum, id] {
        if (ben && ben->canli(kurulum))
            ben->tekrarOku(id);
    });
}

QCoro::Task<> KafePosDenetleyici::tekrarOku(qint64 adisyonId) {
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    co_await adisyonGetir(adisyonId, true);
    // The halls follow the ticket instead of running beside it, and are skipped if the session
    // changed meanwhile.
    if (ben && ben->canli(kurulum))
        co_await salonlariYenile();
}

void KafePosDenetleyici::adisyonuUygula(const KafeAdisyon &a, std::optional<qint64> masaId) {
    // The table is the one the caller names, else the one in the ticket, else the selected one.
    qint64 masa = 0;
    if (masaId)
        masa = *masaId;
    else if (a.masaId >= 1)
        masa = a.masaId;
    else if (const std::optional<KafeMasa> m = durum_.plan.seciliMasa())
        masa = m->id;
    const bool acik = a.acik();
    KafePosDurumu::Degisiklik d;
    // A ticket that the write closed is taken off the screen, and the plan change below frees its
    // table in the same step.
    d.adisyon = acik ? std::optional<KafeAdisyon>(a) : std::nullopt;
    d.plan = durum_.plan.masaAdisyonu(masa, acik ? std::optional<KafeMasaAdisyonu>(a.ozet()) : std::nullopt);
    // The busy flag falls together with the new ticket; lowered earlier, it would let the user act
    // on the old one.
    d.islemde = false;
    yaz(d);
    tekrarKurali(a);
}

// The common path of writes that answer with a ticket. It refuses while another write runs, places
// the answer on success, and on failure reads the ticket again before the buttons work once more.
// It returns true just for a write the server confirmed.
QCoro::Task<bool> KafePosDenetleyici::korunanYaz(QString anahtar, Yazma<KafeAdisyon> yazma) {
    if (durum_.islemde)
        co_return false;
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    const std::optional<KafeAdisyon> sonuc =
        co_await gonder<KafeAdisyon>(std::move(anahtar), std::move(yazma));
    if (!ben || !ben->canli(kurulum))
        co_return false;
    if (sonuc) {
        adisyonuUygula(*sonuc, std::nullopt);
        co_return true;
    }
    if (durum_.adisyon) {
        // The silent read leaves islemHatasi alone, so the message set by gonder stays visible.
        co_await adisyonGetir(durum_.adisyon->id, true);
        if (!ben || !ben->canli(kurulum))
            co_return false;
    }
    islemBitti();
    co_return false;
}

// ---- Ticket actions ----

QCoro::Task<bool> KafePosDenetleyici::urunEkle(KafeUrun urun, double adet, QString not_,
                                               QList<qint64> opsiyonIds, std::optional<qint64> varyantId) {
    // Adds a product to the selected table and, unlike the other ticket actions, also works
    // without an open ticket. That is why it has its own failure path instead of using korunanYaz.
    const std::optional<KafeMasa> masa = durum_.plan.seciliMasa();
    if (!masa || durum_.islemde)
        co_return false;
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    const qint64 masaId = masa->id;
    KafeKalemGirdisi girdi;
    girdi.menuUrunId = urun.id;
    girdi.adet = adet;
    // 0 stands for no variant, in the request and in the key.
    girdi.varyantId = varyantId.value_or(0);
    girdi.opsiyonIdleri = opsiyonIds;
    girdi.not_ = not_;
    KafeIstemci *istemci = &ortam_.istemci;
    Yazma<KafeAdisyon> yazma;
    // Two portions of product 12 with options 3 and 7 give "urun:12:2:0:3,7:" and the note. The
    // last two texts are filled in by one arg call, so a "%1" typed into the note is not taken for
    // a placeholder.
    QString islem = QStringLiteral("urun:%1:%2:%3:%4:%5")
                        .arg(urun.id)
                        .arg(sayiMetni(adet))
                        .arg(girdi.varyantId)
                        .arg(idlerMetni(opsiyonIds), not_.trimmed());
    // An open ticket gets the line directly. Without one the line is sent to the table, and the
    // answer brings the ticket it landed on.
    if (durum_.adisyon) {
        const qint64 adisyonId = durum_.adisyon->id;
        yazma = [istemci, adisyonId, girdi](QString istekId) {
            return istemci->kalemEkle(adisyonId, std::move(istekId), girdi);
        };
    } else {
        yazma = [istemci, masaId, girdi](QString istekId) {
            return istemci->masaKalem(masaId, std::move(istekId), girdi);
        };
    }
    const std::optional<KafeAdisyon> sonuc = co_await gonder<KafeAdisyon>(anahtar(islem), std::move(yazma));
    if (!ben || !ben->canli(kurulum))
        co_return false;
    if (sonuc) {
        // The table chosen at the start is named explicitly, so the answer is placed there and not
        // on whatever is selected by now.
        adisyonuUygula(*sonuc, masaId);
        co_return true;
    }
    if (!durum_.adisyon) {
        // Another device may have opened a ticket on the table meanwhile, with or without this line.
        co_await salonlariYenile();
        if (!ben || !ben->canli(kurulum))
            co_return false;
        // The selection is checked again after the wait; a ticket is fetched just if the same
        // table is still selected and now carries one.
        const std::optional<KafeMasa> simdiki = durum_.plan.seciliMasa();
        if (simdiki && simdiki->id == masaId && simdiki->adisyon) {
            co_await adisyonGetir(simdiki->adisyon->id, true);
            if (!ben || !ben->canli(kurulum))
                co_return false;
        }
    } else {
        co_await adisyonGetir(durum_.adisyon->id, true);
        if (!ben || !ben->canli(kurulum))
            co_return false;
    }
    islemBitti();
    co_return false;
}

// One more of a line. A line not yet sent gets a new amount, 2 becoming 3; a sent one stays as the
// kitchen has it and gets a second line beside it.
QCoro::Task<bool> KafePosDenetleyici::kalemArtir(KafeKalem kalem) {
    if (!durum_.adisyon)
        co_return false;
    if (!kalem.gonderildi)
        co_return co_await kalemAdet(kalem, kalem.adet + 1);
    // Without a menu product id there is nothing to order again, so the user gets a message and no
    // request goes out.
    if (kalem.menuUrunId <= 0) {
        if (durum_.islemde)
            co_return false;
        KafePosDurumu::Degisiklik d;
        d.islemHatasi = kalem.ad + QStringLiteral(" menü ürünü değil; ürün ızgarasından ekleyin.");
        yaz(d);
        co_return false;
    }
    // The kitchen has the line: one more is a new line of the same product and choices.
    KafeKalemGirdisi girdi;
    girdi.menuUrunId = kalem.menuUrunId;
    girdi.adet = 1;
    girdi.varyantId = kalem.varyantId >= 1 ? kalem.varyantId : 0;
    girdi.opsiyonIdleri = kalem.opsiyonIdleri;
    girdi.not_ = kalem.not_;
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 adisyonId = durum_.adisyon->id;
    Yazma<KafeAdisyon> yazma = [istemci, adisyonId, girdi](QString istekId) {
        return istemci->kalemEkle(adisyonId, std::move(istekId), girdi);
    };
    // Pressing twice on purpose gives two lines: after the first success the ticket's revision is
    // expected in the key, so the second press is a different write. A press after a lost answer,
    // with the ticket unchanged, reuses the lost id.
    co_return co_await korunanYaz(anahtar(QStringLiteral("artir:%1").arg(kalem.id)), std::move(yazma));
}

// adet is the line's new amount, not a difference.
QCoro::Task<bool> KafePosDenetleyici::kalemAdet(KafeKalem kalem, double adet) {
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 kalemId = kalem.id;
    // The closure owns copies of what it sends and gives none of them away, so it can be called
    // again when the write is repeated; just the id is passed in anew.
    Yazma<KafeAdisyon> yazma = [istemci, kalemId, adet](QString istekId) {
        return istemci->kalemAdet(kalemId, std::move(istekId), adet);
    };
    co_return co_await korunanYaz(anahtar(QStringLiteral("adet:%1:%2").arg(kalemId).arg(sayiMetni(adet))),
                                  std::move(yazma));
}

QCoro::Task<bool> KafePosDenetleyici::kalemIptal(KafeKalem kalem, QString sebep, std::optional<double> adet) {
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 kalemId = kalem.id;
    Yazma<KafeAdisyon> yazma = [istemci, kalemId, sebep, adet](QString istekId) {
        return istemci->kalemIptal(kalemId, std::move(istekId), sebep, adet);
    };
    // A missing amount leaves its place empty: "iptal:12::" and the reason, against "iptal:12:1:"
    // and the reason. A partial cancellation and one without an amount therefore do not share an
    // id, nor do two with different reasons.
    const QString islem =
        QStringLiteral("iptal:%1:%2:%3").arg(kalemId).arg(adet ? sayiMetni(*adet) : QString(), sebep);
    co_return co_await korunanYaz(anahtar(islem), std::move(yazma));
}

// Making a line complimentary needs no further input, so the line id alone tells this write apart
// on the same ticket.
QCoro::Task<bool> KafePosDenetleyici::kalemIkram(KafeKalem kalem) {
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 kalemId = kalem.id;
    Yazma<KafeAdisyon> yazma = [istemci, kalemId](QString istekId) {
        return istemci->kalemIkram(kalemId, std::move(istekId));
    };
    co_return co_await korunanYaz(anahtar(QStringLiteral("ikram:%1").arg(kalemId)), std::move(yazma));
}

QCoro::Task<bool> KafePosDenetleyici::indirim(std::optional<double> oran, QString sebep,
                                              std::optional<double> tutar) {
    if (!durum_.adisyon)
        co_return false;
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 adisyonId = durum_.adisyon->id;
    Yazma<KafeAdisyon> yazma = [istemci, adisyonId, oran, sebep, tutar](QString istekId) {
        // The client takes the amount before the rate, the reverse of this method's order. Both
        // have the same type, so a swap would compile without a warning.
        return istemci->indirim(adisyonId, std::move(istekId), tutar, oran, sebep);
    };
    // A rate of 10 gives "indirim:10::" and an amount of 50 gives "indirim::50:", each followed by
    // the reason, so the two kinds stay apart even with equal numbers.
    const QString islem =
        QStringLiteral("indirim:%1:%2:%3")
            .arg(oran ? sayiMetni(*oran) : QString(), tutar ? sayiMetni(*tutar) : QString(), sebep);
    co_return co_await korunanYaz(anahtar(islem), std::move(yazma));
}

QCoro::Task<bool> KafePosDenetleyici::misafirAyarla(int sayi) {
    // Counts from 1 to 500 are sent; others return false without a request or a message.
    if (!durum_.adisyon || sayi < 1 || sayi > 500)
        co_return false;
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 adisyonId = durum_.adisyon->id;
    Yazma<KafeAdisyon> yazma = [istemci, adisyonId, sayi](QString istekId) {
        return istemci->misafir(adisyonId, sayi, std::move(istekId));
    };
    co_return co_await korunanYaz(anahtar(QStringLiteral("misafir:%1").arg(sayi)), std::move(yazma));
}

// Cancels the whole ticket. The answer brings no ticket to place, so the state is cleared by hand
// instead of through adisyonuUygula.
QCoro::Task<bool> KafePosDenetleyici::adisyonIptal(QString sebep) {
    if (!durum_.adisyon || durum_.islemde)
        co_return false;
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    const KafeAdisyon adisyon = *durum_.adisyon;
    // Remembered before the wait, so the table freed later is the one selected when the user
    // asked.
    const std::optional<KafeMasa> masa = durum_.plan.seciliMasa();
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 adisyonId = adisyon.id;
    Yazma<bool> yazma = [istemci, adisyonId, sebep](QString istekId) {
        return iptalYaz(istemci, adisyonId, sebep, std::move(istekId));
    };
    const std::optional<bool> sonuc =
        co_await gonder<bool>(anahtar(QStringLiteral("adisyon-iptal:") + sebep), std::move(yazma));
    if (!ben || !ben->canli(kurulum))
        co_return false;
    if (sonuc) {
        KafePosDurumu::Degisiklik d;
        d.adisyon = std::optional<KafeAdisyon>();
        d.islemde = false;
        if (masa)
            d.plan = durum_.plan.masaAdisyonu(masa->id, std::nullopt);
        yaz(d);
        // Not awaited: the caller learns of the success at once while the halls refresh on their
        // own.
        salonlariYenile();
        co_return true;
    }
    // When just the answer was lost, this read can find the ticket closed after all and then
    // clears it and its table.
    co_await adisyonGetir(adisyonId, true);
    if (!ben || !ben->canli(kurulum))
        co_return false;
    islemBitti();
    co_return false;
}

// Carries out a drag between two tables as a move or a merge. Either way the source table ends up
// empty and the target holds the resulting ticket.
QCoro::Task<bool> KafePosDenetleyici::surukleUygula(MasaSurukleme s) {
    if (durum_.islemde)
        co_return false;
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 adisyonId = s.adisyonId;
    Yazma<KafeAdisyon> yazma;
    // A move names the target table to the server, a merge the source table; the ticket id goes
    // along in both.
    if (s.tur == MasaSuruklemeTuru::tasi) {
        const qint64 hedef = s.hedef.id;
        yazma = [istemci, adisyonId, hedef](QString istekId) {
            return istemci->tasi(adisyonId, hedef, std::move(istekId));
        };
    } else {
        const qint64 kaynak = s.kaynak.id;
        yazma = [istemci, adisyonId, kaynak](QString istekId) {
            return istemci->birlestir(adisyonId, kaynak, std::move(istekId));
        };
    }
    // The kind is part of the key, so a move and a merge between the same two tables do not share
    // an id.
    const QString islem =
        QStringLiteral("surukle:%1:%2:%3:%4").arg(int(s.tur)).arg(s.kaynak.id).arg(s.hedef.id).arg(adisyonId);
    const std::optional<KafeAdisyon> sonuc = co_await gonder<KafeAdisyon>(anahtar(islem), std::move(yazma));
    if (!ben || !ben->canli(kurulum))
        co_return false;
    if (sonuc) {
        const bool acik = sonuc->acik();
        // One chain gives one visible change: dragging table 3 onto 7 empties 3, puts the ticket
        // on 7 and selects 7.
        const MasaPlani plan =
            durum_.plan.masaAdisyonu(s.kaynak.id, std::nullopt)
                .masaAdisyonu(s.hedef.id,
                              acik ? std::optional<KafeMasaAdisyonu>(sonuc->ozet()) : std::nullopt)
                .masaSec(s.hedef.id);
        KafePosDurumu::Degisiklik d;
        d.plan = plan;
        d.adisyon = acik ? std::optional<KafeAdisyon>(*sonuc) : std::nullopt;
        d.islemde = false;
        yaz(d);
        salonlariYenile();
        tekrarKurali(*sonuc);
        co_return true;
    }
    // Two tables are involved, so a failure is followed by reading the halls and not just a
    // ticket.
    co_await salonlariYenile();
    if (!ben || !ben->canli(kurulum))
        co_return false;
    islemBitti();
    co_return false;
}

QCoro::Task<std::optional<QList<qint64>>> KafePosDenetleyici::mutfagaGonder() {
    // None means that nothing was confirmed as sent; an empty list is a success that brought no
    // kitchen ticket ids.
    if (!durum_.adisyon || durum_.islemde)
        co_return std::nullopt;
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 adisyonId = durum_.adisyon->id;
    Yazma<KafeAdisyonVeFisler> yazma = [istemci, adisyonId](QString istekId) {
        return istemci->mutfagaGonder(adisyonId, std::move(istekId));
    };
    const std::optional<KafeAdisyonVeFisler> sonuc =
        co_await gonder<KafeAdisyonVeFisler>(anahtar(QStringLiteral("mutfak")), std::move(yazma));
    if (!ben || !ben->canli(kurulum))
        co_return std::nullopt;
    if (sonuc) {
        // The answer holds the ticket and the print ids, so korunanYaz does not fit; the ticket is
        // placed here and the ids go to the caller.
        adisyonuUygula(sonuc->adisyon, std::nullopt);
        co_return sonuc->fisIdleri;
    }
    if (durum_.adisyon) {
        co_await adisyonGetir(durum_.adisyon->id, true);
        if (!ben || !ben->canli(kurulum))
            co_return std::nullopt;
    }
    islemBitti();
    co_return std::nullopt;
}

// ---- Payments ----

void KafePosDenetleyici::odemeTamamlandi(qint64 adisyonId) {
    // The payment did not pass through gonder, so it is counted here; otherwise a read begun
    // earlier could put the paid ticket back.
    ++yazma_;
    std::optional<KafeMasa> masa = durum_.plan.adisyonunMasasi(adisyonId);
    if (!masa)
        masa = durum_.plan.seciliMasa();
    KafePosDurumu::Degisiklik d;
    // The user may be looking at another ticket by now; that one stays.
    if (durum_.adisyon && durum_.adisyon->id == adisyonId)
        d.adisyon = std::optional<KafeAdisyon>();
    if (masa)
        d.plan = durum_.plan.masaAdisyonu(masa->id, std::nullopt);
    yaz(d);
    salonlariYenile();
}

QCoro::Task<> KafePosDenetleyici::odemeBelirsizKapandi(qint64 adisyonId) {
    // For a payment that ended without being confirmed: the server's present ticket is read first,
    // then the halls, both without disturbing the user.
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    co_await adisyonGetir(adisyonId, true);
    if (!ben || !ben->canli(kurulum))
        co_return;
    co_await salonlariYenile();
}

QCoro::Task<std::optional<QString>> KafePosDenetleyici::belirsizOdemeyiDenetle() {
    // Settles a payment whose answer was lost. It first clears away a flow that has ended
    // meanwhile; then, if the payment is still uncertain, it looks at the ticket and, once that is
    // closed, sends the payment again under its old id to learn who closed it. Returns the text
    // for the user, or none when there is nothing to tell.
    QPointer<KafePosDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    // A session change replaces the flow while this waits, so the pointer has to notice its
    // destruction.
    QPointer<KafeOdemeAkisi> akis(&ortam_.odemeAkisi());
    const qint64 etiket = akis->etiket().toLongLong();
    const KafeAkisAsamasi asama = akis->asama();
    // The payment has ended and no window is open on its ticket, so the result is taken up here.
    // With the window open on that same ticket, this is left to the window.
    if (etiket >= 1 && etiket != odemePenceresiAdisyonu.value_or(0) &&
        (asama == KafeAkisAsamasi::basarili || asama == KafeAkisAsamasi::hata)) {
        // The stage was copied above, so the flow can be reset before the awaited reads; the next
        // poll then does not handle the same end again.
        akis->sifirla();
        if (asama == KafeAkisAsamasi::basarili) {
            odemeTamamlandi(etiket);
            co_return bilgiVer(QStringLiteral("Belirsiz kalan ödeme sunucuda kaydedilmiş; adisyon kapandı."));
        }
        co_await odemeBelirsizKapandi(etiket);
        co_return std::nullopt;
    }
    // A flow waiting for its own automatic retry is left to it, so the payment is not resent from
    // two sides.
    if (asama != KafeAkisAsamasi::belirsiz || akis->otomatikBekliyor() || etiket <= 0)
        co_return std::nullopt;
    KafeIstemci &istemci = ortam_.istemci;
    std::optional<KafeAdisyon> a;
    try {
        a = co_await istemci.adisyon(etiket);
    } catch (...) {
        // A server that keeps no closed ticket answers "not found" for the one this payment may
        // have closed: that counts as closed, and the same id again tells by whom.
        const KafeHata h = KafeHata::den(std::current_exception());
        // Both the status and the code must match: a 404 for another reason says nothing about the
        // ticket. In the accepted case a stays empty and counts as closed below.
        if (h.kod() != 404 || !h.kodMu(QStringLiteral("ADISYON_YOK"))) {
            log(QStringLiteral("belirsiz ödeme denetlenemedi: ") + kfHataMetni(std::current_exception()));
            co_return std::nullopt;
        }
    }
    // During the wait the user may have retried, finished or started another payment, so stage,
    // waiting state and label are compared again before the flow is touched.
    if (!ben || !ben->canli(kurulum) || !akis || akis->asama() != KafeAkisAsamasi::belirsiz ||
        akis->otomatikBekliyor() || akis->etiket().toLongLong() != etiket)
        co_return std::nullopt;
    // An open ticket does not settle the question; the payment stays uncertain and a later poll
    // looks again.
    if (a && a->acik())
        co_return std::nullopt;
    // Closed, by this payment or by another: the same id again tells which.
    const QString ad = !a                     ? QStringLiteral("Adisyon")
                       : a->masaAdi.isEmpty() ? QStringLiteral("Adisyon ") + a->no
                                              : a->masaAdi;
    // The server's own record of who closed it, when it keeps one.
    const QString kapatan = a ? a->kapatanIstekId : QString();
    // Kept from before the resend, to recognise afterwards that the flow still holds the same
    // payment.
    const QString kimlik = akis->islemId().value_or(QString());
    // Read before the wait as well. An empty value does not equal a ticket id, so without a window
    // this is false.
    const bool pencereAcik = odemePenceresiAdisyonu == etiket;
    co_await akis->tekrarDene();
    if (!ben || !ben->canli(kurulum) || !akis)
        co_return std::nullopt;
    const bool ayni = akis->etiket().toLongLong() == etiket;
    if (ayni && akis->asama() == KafeAkisAsamasi::belirsiz && !kapatan.isEmpty() && !akis->sorguluyor() &&
        akis->islemId() == kimlik) {
        // The resend left it open again, but the closed ticket names the payment that closed it.
        const bool bu = kapatan == kimlik;
        // If the ticket names this payment's id, the payment counts as stored; if it names
        // another, this one is given up.
        if (bu)
            co_await akis->kaydedildiSay();
        else
            co_await akis->birak();
        if (!ben || !ben->canli(kurulum) || !akis)
            co_return std::nullopt;
        // An open window still needs the flow's final stage. Without a window the flow is emptied,
        // or the next poll would settle it a second time.
        if (!pencereAcik)
            akis->sifirla();
        if (bu) {
            odemeTamamlandi(etiket);
            co_return bilgiVer(QStringLiteral("Belirsiz kalan ödeme sunucuda kaydedilmiş: ") + ad +
                               QStringLiteral(" kapandı."));
        }
        co_await odemeBelirsizKapandi(etiket);
        if (!ben || !ben->canli(kurulum))
            co_return std::nullopt;
        co_return bilgiVer(ad +
                           QStringLiteral(" başka bir işlemle kapatılmış; belirsiz ödeme KAYDEDİLMEDİ (yeni "
                                          "tahsilat yok)."));
    }
    if (akis->asama() == KafeAkisAsamasi::basarili && ayni) {
        // Copied before sifirla, because the text below still needs the change to give back.
        const std::optional<KafeKapatSonucu> sonuc = akis->sonuc();
        if (!pencereAcik)
            akis->sifirla();
        odemeTamamlandi(etiket);
        // A positive change amount is added after " · para üstü "; with zero the text just says
        // that the table closed.
        const QString ustu = sonuc && sonuc->paraUstu > 0
                                 ? QStringLiteral(" · para üstü ") + kfPara(sonuc->paraUstu)
                                 : QString();
        co_return bilgiVer(QStringLiteral("Belirsiz kalan ödeme sunucuda kaydedilmiş: ") + ad +
                           QStringLiteral(" kapandı") + ustu + QLatin1Char('.'));
    }
    if (akis->asama() == KafeAkisAsamasi::hata && ayni) {
        // Copied before the reset for the same reason: it decides between the two texts below.
        const std::optional<KafeHata> hata = akis->hata();
        if (!pencereAcik)
            akis->sifirla();
        co_await odemeBelirsizKapandi(etiket);
        if (!ben || !ben->canli(kurulum))
            co_return std::nullopt;
        // A refusal because the ticket is closed means that another action closed it, which
        // deserves its own text; other refusals show the server's message.
        if (hata && hata->adisyonKapali())
            co_return bilgiVer(
                ad + QStringLiteral(" başka bir işlemle kapatılmış; belirsiz ödeme KAYDEDİLMEDİ (yeni "
                                    "tahsilat yok)."));
        co_return bilgiVer(QStringLiteral("Belirsiz ödeme kaydedilmedi: ") +
                           (hata ? hata->mesaj() : QString()));
    }
    // The flow was emptied during the wait while its window was open, so the text goes back to the
    // caller without a notice in the state.
    if (akis->asama() == KafeAkisAsamasi::bos && pencereAcik)
        co_return QStringLiteral("Ödeme sonuçlandı.");
    co_return std::nullopt;
}

KafePosDenetleyici &kafePosProvider(Kapsayici &oturum) {
    return oturum.al<KafePosDenetleyici>();
}

// ---- KafePosOzetDenetleyici ----

KafePosOzetDenetleyici::KafePosOzetDenetleyici(Kapsayici &oturum)
    : KafePosOzetDenetleyici(kafeIstemciProvider(oturum), {}) {
    kafeOturumuIzle(oturum, this, oturum_, [this] {
        // Another user's summary is not this one's: none until read again.
        ++kurulum_;
        // A read still running returns at its kurulum_ check without lowering this flag, so it is
        // lowered here.
        suruyor_ = false;
        // Lets the new user's first yenile through without waiting out the 30 seconds.
        sonDeneme_.reset();
        durum_.reset();
        Q_EMIT degisti();
    });
}

KafePosOzetDenetleyici::KafePosOzetDenetleyici(KafeIstemci &istemci, std::function<QDateTime()> saat,
                                               QObject *ust)
    : QObject(ust), istemci_(istemci), saat_(std::move(saat)) {
    if (!saat_)
        saat_ = [] {
            return QDateTime::currentDateTime();
        };
}

QCoro::Task<> KafePosOzetDenetleyici::yenile(bool zorla) {
    // A running read is not doubled, not even with zorla.
    if (suruyor_)
        co_return;
    const QDateTime simdi = saat_();
    // After a try at 12:00:00 a call at 12:00:29 is skipped and one at 12:00:30 reads. zorla
    // passes this limit.
    if (!zorla && sonDeneme_ && sonDeneme_->msecsTo(simdi) < 30000)
        co_return;
    suruyor_ = true;
    // Noted before the request, so failed tries count too and a server in trouble is not asked at
    // every call.
    sonDeneme_ = simdi;
    QPointer<KafePosOzetDenetleyici> ben(this);
    const quint64 kurulum = kurulum_;
    std::optional<KafePosOzet> ozet;
    // A failed request or an unreadable answer leaves ozet empty, and the summary shown before
    // stays.
    try {
        const Json veri = co_await istemci_.ozet();
        ozet = KafePosOzet::json(veri);
    } catch (...) {
        log(QStringLiteral("özet okunamadı: ") + kfHataMetni(std::current_exception()));
    }
    // After a session change the answer belongs to the previous user, and suruyor_ may already
    // belong to a new read.
    if (!ben || kurulum_ != kurulum)
        co_return;
    suruyor_ = false;
    // An equal summary emits nothing, so listeners are not redrawn for it.
    if (ozet && ozet != durum_) {
        durum_ = ozet;
        Q_EMIT degisti();
    }
}

KafePosOzetDenetleyici &kafePosOzetProvider(Kapsayici &oturum) {
    return oturum.al<KafePosOzetDenetleyici>();
}

} // namespace tarvix
