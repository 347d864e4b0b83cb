/*
 * Reads the café's QR orders and table calls from the server, keeps them as one state and raises
 * notification cards for new ones. JSON becomes queue records; the controller stores them in
 * durum_ and emits degisti when the state differs. Revision messages, a card's action and finished
 * writes lead to yenile, which reloads the queue. Accepting, rejecting and answering calls pass
 * through isle, which marks the item busy, sends the write, then reloads. Acceptances are also
 * recorded in a file first, so an unsettled one can be repeated with the same request id after a
 * restart.
 */
#include "app/ekranlar/kafe/kafe_qr.h"

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_olayi.h"
#include "app/bildirim/bildirim_tercihleri_notifier.h"
#include "app/bildirim/masaustu_yardimcilari.h"
#include "app/bildirim/zelpa_bildirim.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

// Named, not anonymous: the unity build joins this file with others.
namespace kafeqr {

// A server time: blank or "0000…" none; a space before the time reads as "T".
QDateTime zaman(const Json &m, KfAnahtarlar anahtarlar) {
    // The result is in local time, so it can be compared with currentDateTime. Text that neither
    // ISO format can parse gives an invalid QDateTime, the same as a blank one, and callers have
    // to test isValid.
    QString t = kfMetin(m, anahtarlar);
    if (t.isEmpty() || t.startsWith(QLatin1String("0000")))
        return {};
    const qsizetype bosluk = t.indexOf(QLatin1Char(' '));
    if (!t.contains(QLatin1Char('T')) && bosluk >= 0)
        t[bosluk] = QLatin1Char('T');
    QDateTime z = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!z.isValid())
        z = QDateTime::fromString(t, Qt::ISODate);
    if (!z.isValid())
        return {};
    return z.toLocalTime();
}

Json harita(const Json &m, const char *anahtar) {
    return azM(ksIlk(m, {anahtar}));
}

// The write functions are plain coroutines taking their arguments by value, so the arguments live
// in the coroutine frame. A capturing lambda that was itself a coroutine would keep its captures
// in the lambda object, which may be gone by the time the call resumes.
QCoro::Task<KafeAdisyonVeFisler> onayYaz(KafeIstemci *istemci, qint64 id, bool mutfaga, QString istekId) {
    co_return co_await istemci->qrOnayla(id, std::move(istekId), mutfaga);
}

QCoro::Task<bool> redYaz(KafeIstemci *istemci, qint64 id, QString sebep, QString istekId) {
    co_await istemci->qrReddet(id, std::move(sebep), std::move(istekId));
    // isle wraps its result in std::optional<T>, which can't hold void, so a write without a reply
    // body returns true to mean done. A failure leaves as an exception instead.
    co_return true;
}

QCoro::Task<bool> cagriYaz(KafeIstemci *istemci, qint64 cagriId, bool kapat, QString istekId) {
    co_await istemci->qrCagriDurum(cagriId, std::move(istekId), kapat);
    co_return true;
}

QCoro::Task<> olayiIsle(QPointer<KafeQrDenetleyici> ben, BildirimOlayi olay) {
    // The handler may run after the controller is gone; the guarded pointer then turns the event
    // into a no-op.
    if (ben)
        co_await ben->olay(std::move(olay));
}

} // namespace kafeqr

using namespace kafeqr;

// ---- Records ----

KafeQrCagri KafeQrCagri::json(const Json &m) {
    KafeQrCagri c;
    c.id = kfTam(m, {"id"});
    c.tur = kfMetin(m, {"tur"});
    c.odemeEtiketi = kfMetin(m, {"odeme_etiket"});
    c.not_ = kfMetin(m, {"not"});
    c.durum = kfMetin(m, {"durum"});
    const Json masa = harita(m, "masa");
    c.masaId = kfTam(masa, {"id"});
    c.masaAdi = kfMetin(masa, {"ad"});
    c.salonAdi = kfMetin(harita(m, "salon"), {"ad"});
    c.olusturma = zaman(m, {"olusturma"});
    c.goren = kfMetin(m, {"goren"});
    return c;
}

KafeQrKalem KafeQrKalem::json(const Json &m) {
    // The values are matched to the fields by position, so their order here has to follow the
    // struct's declaration. Name, quantity and note are each accepted under a Turkish or an
    // English key.
    return {kfMetin(m, {"ad", "item_name"}), kfTam(m, {"adet", "quantity"}, 1), kfSayi(m, {"tutar"}),
            kfMetin(m, {"secenek"}), kfMetin(m, {"not", "note"})};
}

KafeQrSiparis KafeQrSiparis::json(const Json &m) {
    KafeQrSiparis s;
    s.id = kfTam(m, {"id"});
    s.no = kfMetin(m, {"no"});
    s.durum = kfMetin(m, {"durum", "status"});
    s.durumEtiket = kfMetin(m, {"durum_etiket"});
    const Json masa = harita(m, "masa");
    s.masaId = kfTam(masa, {"id"});
    s.masaAdi = kfMetin(masa, {"ad"});
    s.salonAdi = kfMetin(harita(m, "salon"), {"ad"});
    s.toplam = kfSayi(m, {"toplam", "total"});
    s.not_ = kfMetin(m, {"not"});
    for (const Json &k : ksL(ksIlk(m, {"kalemler"})))
        s.kalemler.append(KafeQrKalem::json(k));
    s.olusturma = zaman(m, {"olusturma"});
    return s;
}

KafeQrKuyruk KafeQrKuyruk::json(const Json &veri) {
    KafeQrKuyruk k;
    k.mod = kafeQrModCoz(kfMetin(veri, {"mod"}));
    for (const Json &s : ksL(ksIlk(veri, {"siparisler"})))
        k.siparisler.append(KafeQrSiparis::json(s));
    for (const Json &c : ksL(ksIlk(veri, {"cagrilar"})))
        k.cagrilar.append(KafeQrCagri::json(c));
    k.sunucuZamani = zaman(veri, {"sunucu_zamani"});
    return k;
}

QList<KafeQrSiparis> KafeQrKuyruk::bekleyenler() const {
    QList<KafeQrSiparis> l;
    for (const KafeQrSiparis &s : siparisler)
        if (s.bekliyor())
            l << s;
    return l;
}

QList<KafeQrCagri> KafeQrKuyruk::acikCagrilar() const {
    QList<KafeQrCagri> l;
    for (const KafeQrCagri &c : cagrilar)
        if (c.acik())
            l << c;
    return l;
}

QSet<qint64> KafeQrKuyruk::qrBekleyenMasalar() const {
    // Being a set, it counts a table once however many orders wait there. An order without a
    // positive table id can't be marked on a table and is left out.
    QSet<qint64> s;
    for (const KafeQrSiparis &o : siparisler)
        if (o.bekliyor() && o.masaId > 0)
            s.insert(o.masaId);
    return s;
}

QSet<qint64> KafeQrKuyruk::hesapIsteyenMasalar() const {
    QSet<qint64> s;
    for (const KafeQrCagri &c : acikCagrilar())
        if (c.hesap() && c.masaId > 0)
            s.insert(c.masaId);
    return s;
}

QSet<qint64> KafeQrKuyruk::garsonCagiranMasalar() const {
    // Every open call that isn't a bill request lands here, whatever its kind. A table with one
    // call of each sort appears both here and in hesapIsteyenMasalar.
    QSet<qint64> s;
    for (const KafeQrCagri &c : acikCagrilar())
        if (!c.hesap() && c.masaId > 0)
            s.insert(c.masaId);
    return s;
}

qint64 kafeQrBekleme(const QDateTime &olusturma, const QDateTime &sunucuZamani, const QDateTime &yerelSimdi,
                     const QDateTime &yanitAnindaYerel) {
    // Without a creation time there is nothing to measure, so the wait shows as zero.
    if (!olusturma.isValid())
        return 0;
    // The server's clock now: its time at the reply plus what passed here since.
    const qint64 fark =
        sunucuZamani.isValid() && yanitAnindaYerel.isValid() ? yanitAnindaYerel.msecsTo(sunucuZamani) : 0;
    // Example: the reply said 12:05 while this computer showed 12:03, so fark is two minutes. At
    // 12:10 here the server's clock is taken as 12:12, and an order created at 12:00 has waited 12
    // minutes.
    const QDateTime simdi = yerelSimdi.addMSecs(fark);
    // Integer division drops the started minute: 59 seconds give 0. The clamp below turns a
    // creation time ahead of the clock into 0 and caps very old entries at 9999.
    const qint64 dk = olusturma.msecsTo(simdi) / 60000;
    return std::clamp<qint64>(dk, 0, 9999);
}

QList<ZelpaBildirim> kafeQrKartlari(const QList<KafeQrSiparis> &siparisler,
                                    const QList<KafeQrCagri> &cagrilar, const QString &ses,
                                    const QDateTime &simdi) {
    QList<ZelpaBildirim> kartlar;
    const auto masa = [](const QString &ad) {
        return ad.isEmpty() ? QStringLiteral("Masa") : ad;
    };
    // At most three orders and three calls get a card, so one reload shows six cards at most. With
    // five new orders the last two have no card but are still in the queue.
    for (const KafeQrSiparis &s : siparisler.mid(0, 3)) {
        ZelpaBildirim k;
        // The prefix keeps order 12 and call 12 from sharing a card id.
        k.id = QStringLiteral("kafe-qr:") + QString::number(s.id);
        k.kaynak = KafeQrDenetleyici::kKaynak;
        k.tur = BildirimTuru::siparis;
        k.ust = QStringLiteral("Zelpa Kafe · QR sipariş");
        k.baslik = masa(s.masaAdi) + QStringLiteral(" · ") + ksSayi(s.toplam) + QStringLiteral(" ₺");
        // The body lists the first three items, for instance "2 × Çay, 1 × Tost"; further items
        // are left out without a mark.
        QStringList satirlar;
        for (const KafeQrKalem &kl : s.kalemler.mid(0, 3))
            satirlar << QString::number(kl.adet) + QStringLiteral(" × ") + kl.ad;
        k.govde = satirlar.join(QStringLiteral(", "));
        k.alt = s.salonAdi;
        k.zaman = simdi;
        k.kalici = true;
        k.sure = std::chrono::milliseconds(8000);
        // This id is what KafeQrDenetleyici::olay compares against; an event with another id is
        // ignored there, so both places have to change together.
        k.eylemler = {BildirimEylemi{
            .id = QStringLiteral("ac"), .etiket = QStringLiteral("Kuyruğu aç"), .birincil = true}};
        k.renk = kfTonLacivert.on;
        k.veri = Json{{"qr", s.id}};
        kartlar << k;
    }
    for (const KafeQrCagri &c : cagrilar.mid(0, 3)) {
        ZelpaBildirim k;
        k.id = QStringLiteral("kafe-cagri:") + QString::number(c.id);
        k.kaynak = KafeQrDenetleyici::kKaynak;
        k.tur = BildirimTuru::bilgi;
        k.ust = QStringLiteral("Zelpa Kafe · ") +
                (c.hesap() ? QStringLiteral("Hesap isteği") : QStringLiteral("Garson çağrısı"));
        k.baslik = masa(c.masaAdi) + QLatin1Char(' ') +
                   (c.hesap() ? QStringLiteral("hesap istiyor") : QStringLiteral("garson çağırıyor"));
        QStringList parcalar;
        if (!c.odemeEtiketi.isEmpty())
            parcalar << QStringLiteral("Ödeme: ") + c.odemeEtiketi;
        if (!c.not_.isEmpty())
            parcalar << c.not_;
        k.govde = parcalar.join(QStringLiteral(" · "));
        k.alt = c.salonAdi;
        k.zaman = simdi;
        k.kalici = true;
        k.sure = std::chrono::milliseconds(8000);
        k.eylemler = {
            BildirimEylemi{.id = QStringLiteral("ac"), .etiket = QStringLiteral("Göster"), .birincil = true}};
        k.renk = KfPalet::qrCagri;
        k.veri = Json{{"cagri", c.id}};
        kartlar << k;
    }
    // One batch sounds once, however many cards it has. Orders are added before calls, so the
    // sound sits on an order's card whenever there is one.
    if (!kartlar.isEmpty() && !ses.isEmpty())
        kartlar.first().ses = ses;
    return kartlar;
}

// ---- Controller ----

KafeQrDenetleyici::KafeQrDenetleyici(Kapsayici &oturum) : KafeQrDenetleyici(kafeIstemciProvider(oturum)) {
    // The delegated constructor has set only the client. Everything that needs a session
    // (identity, pending file, cards, sound and the event handler) is attached from here on.
    oturum_ = &oturum;
    // Another user or company on the same session starts from nothing.
    kafeOturumuIzle(oturum, this, kimlik_, [this] {
        // The file belongs to one company and user, so it is reopened for the new identity before
        // the state is reset.
        bekleyenDosyasiniKur();
        kur();
    });
    bekleyenDosyasiniKur();
    // These callbacks hold a guarded pointer rather than the session itself; once the session is
    // gone, no card is shown and the sound is empty.
    QPointer<Kapsayici> o(&oturum);
    kartGoster = [o](ZelpaBildirim kart) {
        if (o)
            bildirimMerkeziProvider(*o).goster(std::move(kart));
    };
    sesOku = [o] {
        return o ? turSesiOku(*o, QStringLiteral("siparis_sesi")) : QString();
    };
    QPointer<KafeQrDenetleyici> ben(this);
    kayit_ = bildirimMerkeziProvider(oturum).isleyiciKaydet(
        kKaynak, [ben](BildirimOlayi olay) { return olayiIsle(ben, std::move(olay)); });
}

void KafeQrDenetleyici::bekleyenDosyasiniKur() {
    // Clearing the flag lets the first successful read under this identity settle that identity's
    // own leftover acceptances.
    bekleyenlerBakildi_ = false;
    auto dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("kafe_qr"), kimlik_ ? kimlik_->firmaId : 0,
                                                    kimlik_ ? kimlik_->kullaniciId : 0);
    // An empty path means no file can be kept. bekleyen_ is then null, and acceptances are sent
    // without a record.
    bekleyen_ = dosya->yol().isEmpty() ? nullptr : std::move(dosya);
}

// With this constructor alone there is no session, card display or pending file; the methods test
// for each before using it.
KafeQrDenetleyici::KafeQrDenetleyici(KafeIstemci &istemci, QObject *ust) : QObject(ust), istemci_(istemci) {}

KafeQrDenetleyici::~KafeQrDenetleyici() {
    if (oturum_ && kayit_)
        if (BildirimMerkezi *m = oturum_->bul<BildirimMerkezi>())
            m->isleyiciBirak(kKaynak, kayit_);
}

void KafeQrDenetleyici::kur() {
    // Raising the generation makes yenile discard an answer still on its way for the previous
    // identity. The seen ids and the armed flag go too, so the next queue is taken in silently, as
    // at a first sign-in.
    ++nesil_;
    gorulenSiparisler_.clear();
    gorulenCagrilar_.clear();
    silahli_ = false;
    sonRev_.clear();
    ayarla(KafeQrDurumu{});
}

void KafeQrDenetleyici::ayarla(KafeQrDurumu durum) {
    // Listeners hear only of real differences. State is therefore changed on a copy of durum_ and
    // passed in here; editing durum_ directly would make the comparison find nothing and skip the
    // signal.
    if (durum == durum_)
        return;
    durum_ = std::move(durum);
    Q_EMIT degisti();
}

void KafeQrDenetleyici::panel(bool acik) {
    KafeQrDurumu d = durum_;
    d.panelAcik = acik;
    ayarla(std::move(d));
}

void KafeQrDenetleyici::revGeldi(const KafeRev &rev) {
    // The counts on display matter as well as those in the message: if the message reports 0
    // waiting but two orders are still shown, a changed revision must reload to clear them. With
    // nothing waiting on either side, a changed revision costs no request.
    const bool degisti = rev.rev != sonRev_;
    sonRev_ = rev.rev;
    const bool bekleyenVar =
        rev.qrBekleyen > 0 || rev.cagriBekleyen > 0 || durum_.bekleyen() > 0 || durum_.acikCagri() > 0;
    if (!durum_.yuklendi || (degisti && bekleyenVar))
        yenile();
}

QCoro::Task<> KafeQrDenetleyici::yenile() {
    // One read runs at a time; a call made meanwhile returns at once and isn't queued.
    if (yukleniyor_)
        co_return;
    yukleniyor_ = true;
    // The controller can be destroyed during the wait, so no member may be touched after the
    // co_await until ben has been tested.
    QPointer<KafeQrDenetleyici> ben(this);
    const quint64 nesil = nesil_;
    KafeIstemci *istemci = &istemci_;
    QCoro::Task<IstekYaniti<Json>> gorev = yanitiBekle(istemci->qrKuyruk());
    auto [veri, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    // Released before the generation test, because an early return for an outdated answer would
    // otherwise block every later read.
    yukleniyor_ = false;
    // Signed in again meanwhile: this answer belongs to the one before.
    if (nesil != nesil_)
        co_return;
    // Copied after the wait, not before, so that a panel opened or a write started meanwhile isn't
    // overwritten.
    KafeQrDurumu d = durum_;
    d.yuklendi = true;
    if (!veri) {
        // A failed read keeps the queue last shown and only adds the error text. It also returns
        // before silahli_ is set, so the first successful read still counts as the silent one.
        d.hata = kfHataMetni(hata);
        ayarla(std::move(d));
        co_return;
    }
    const KafeQrKuyruk k = KafeQrKuyruk::json(*veri);
    // The local half of the pair kafeQrBekleme needs: the moment at which sunucuZamani was
    // received. It is set before ayarla, so listeners of degisti find it matching the new queue.
    yanitZamani_ = QDateTime::currentDateTime();
    QList<KafeQrSiparis> yeniSiparisler;
    QList<KafeQrCagri> yeniCagrilar;
    // The new entries are picked out before the seen sets are filled below; in the reverse order
    // nothing would ever count as new.
    for (const KafeQrSiparis &s : k.bekleyenler())
        if (!gorulenSiparisler_.contains(s.id))
            yeniSiparisler << s;
    for (const KafeQrCagri &c : k.acikCagrilar())
        if (!gorulenCagrilar_.contains(c.id))
            yeniCagrilar << c;
    // Every listed order is marked as seen, not just the waiting ones, so one first met in another
    // state raises no card if it later waits.
    for (const KafeQrSiparis &s : k.siparisler)
        gorulenSiparisler_.insert(s.id);
    for (const KafeQrCagri &c : k.cagrilar)
        gorulenCagrilar_.insert(c.id);
    d.kuyruk = k;
    d.hata.clear();
    ayarla(std::move(d));
    // What waits at the first read after a sign-in is no news.
    if (silahli_)
        bildir(yeniSiparisler, yeniCagrilar);
    silahli_ = true;
    // Acceptances an earlier run left open: once a run, after its first read.
    if (bekleyen_ && !bekleyenlerBakildi_) {
        // Set before the call because settling an acceptance goes through isle, which runs yenile
        // again and would arrive here a second time.
        bekleyenlerBakildi_ = true;
        // Not awaited: a QCoro task starts at once and carries on after its handle is dropped, so
        // this read finishes without waiting for the old acceptances.
        bekleyenleriSonuclandir();
    }
}

void KafeQrDenetleyici::bildir(const QList<KafeQrSiparis> &siparisler, const QList<KafeQrCagri> &cagrilar) {
    if ((siparisler.isEmpty() && cagrilar.isEmpty()) || !kartGoster)
        return;
    const QString ses = sesOku ? sesOku() : QString();
    for (ZelpaBildirim &k : kafeQrKartlari(siparisler, cagrilar, ses, QDateTime::currentDateTime()))
        kartGoster(std::move(k));
}

QCoro::Task<> KafeQrDenetleyici::olay(BildirimOlayi olay) {
    if (olay.eylem != u"ac" || !oturum_)
        co_return;
    QPointer<KafeQrDenetleyici> ben(this);
    Kapsayici *oturum = oturum_;
    co_await hatirlatmaPenceresiniOneGetir(*oturum);
    if (!ben)
        co_return;
    // A user already on a café screen stays there and only gets the panel. The kitchen screen
    // shares the prefix but is excluded, so from there, as from any route outside the café, the
    // main café screen is opened.
    const QString rota = oturum->al<SeciliRota>().deger();
    if (!rota.startsWith(QLatin1String("/zelpa-kafem")) ||
        rota.startsWith(QLatin1String("/zelpa-kafem/mutfak")))
        ekranaGit(*oturum, QStringLiteral("/zelpa-kafem"));
    panel(true);
    co_await yenile();
}

template <class T>
QCoro::Task<std::optional<T>> KafeQrDenetleyici::isle(qint64 anahtar,
                                                      std::function<QCoro::Task<T>(QString)> yazma,
                                                      std::optional<QString> istekId) {
    // The key is busy from here until the answer is in. A second write for it returns nullopt
    // without sending anything, which callers must tell apart from an error, since errors are
    // thrown.
    if (durum_.islemde.contains(anahtar))
        co_return std::nullopt;
    {
        KafeQrDurumu d = durum_;
        d.islemde.insert(anahtar);
        d.hata.clear();
        ayarla(std::move(d));
    }
    QPointer<KafeQrDenetleyici> ben(this);
    const std::chrono::milliseconds gecikme = tekrarGecikmesi;
    // yanitiBekle hands a failure back as a value in hata, so the busy mark is removed on both
    // paths before the error is thrown again.
    QCoro::Task<IstekYaniti<T>> gorev = yanitiBekle(kafeYaz<T>(yazma, istekId, gecikme));
    auto [sonuc, hata] = co_await std::move(gorev);
    if (!ben)
        co_return std::nullopt;
    {
        KafeQrDurumu d = durum_;
        d.islemde.remove(anahtar);
        ayarla(std::move(d));
    }
    // The queue is reloaded after a failure too, since the server's state may differ from what is
    // shown. Only locals are used after this wait, so ben needs no second test.
    co_await yenile();
    if (hata)
        std::rethrow_exception(hata);
    co_return sonuc;
}

QCoro::Task<std::optional<KafeAdisyonVeFisler>> KafeQrDenetleyici::onayla(KafeQrSiparis siparis,
                                                                          bool mutfaga) {
    // isle tests this too, but here it also protects the file: a second tap let through would get
    // nullopt without an error from isle, and onayGonder would then delete the record of the
    // acceptance still running.
    if (durum_.islemde.contains(siparis.id))
        co_return std::nullopt;
    const QString anahtar = QStringLiteral("qr-onay:%1").arg(siparis.id);
    QString istekId = ksIslemIdUret();
    if (bekleyen_) {
        if (const std::optional<BekleyenYazma> onceki = bekleyen_->al(anahtar)) {
            // Its own earlier acceptance, whose outcome never came: the same request again.
            istekId = onceki->kimlik;
            // The stored kitchen choice wins over the one just passed, because the same id must
            // carry the same request. If the earlier attempt was saved with true and the user now
            // picks false, true is sent.
            mutfaga = onceki->govde.value("mutfaga", Json(false)) == Json(true);
        } else {
            const BekleyenYazma kayit{.kimlik = istekId,
                                      .govde = Json{{"mutfaga", mutfaga}},
                                      .zaman = QDateTime::currentDateTime()};
            // The record has to be on disk before anything is sent. If it can't be written, the
            // acceptance stops here with an error; sending anyway would leave no id to repeat
            // after a crash.
            if (!bekleyen_->koy(anahtar, kayit))
                throw KafeHata(YazmaAkisiTemeli::kKayitYazilamadi, std::nullopt, ApiErrorKind::unknown);
        }
    }
    QPointer<KafeQrDenetleyici> ben(this);
    std::optional<KafeAdisyonVeFisler> sonuc = co_await onayGonder(siparis.id, mutfaga, istekId, anahtar);
    if (ben && sonuc && posYokla)
        posYokla();
    co_return sonuc;
}

QCoro::Task<std::optional<KafeAdisyonVeFisler>>
KafeQrDenetleyici::onayGonder(qint64 siparisId, bool mutfaga, QString istekId, QString anahtar) {
    KafeIstemci *istemci = &istemci_;
    std::function<QCoro::Task<KafeAdisyonVeFisler>(QString)> yazma = [istemci, siparisId,
                                                                      mutfaga](QString id) {
        return onayYaz(istemci, siparisId, mutfaga, std::move(id));
    };
    // The file outlives this controller's answer if it goes meanwhile: the record still clears.
    const std::shared_ptr<BekleyenYazmalar> dosya = bekleyen_;
    std::optional<KafeAdisyonVeFisler> sonuc;
    std::exception_ptr hata;
    // The exception is held rather than passed straight on, so the record can be dealt with below
    // for success and failure alike.
    try {
        const std::optional<QString> id = istekId;
        sonuc = co_await isle<KafeAdisyonVeFisler>(siparisId, std::move(yazma), id);
    } catch (...) {
        hata = std::current_exception();
    }
    // Done, or refused for certain: the record goes; an open outcome keeps it for the same id.
    if (dosya && (!hata || !KafeHata::den(hata).belirsiz()))
        dosya->sil(anahtar, istekId);
    if (hata)
        std::rethrow_exception(hata);
    co_return sonuc;
}

QCoro::Task<> KafeQrDenetleyici::bekleyenleriSonuclandir() {
    if (!bekleyen_)
        co_return;
    QPointer<KafeQrDenetleyici> ben(this);
    const std::shared_ptr<BekleyenYazmalar> dosya = bekleyen_;
    QStringList onaylandi, onaylanmadi, belirsiz;
    for (const auto &[anahtar, kayit] : dosya->hepsi()) {
        if (!anahtar.startsWith(QLatin1String("qr-onay:")))
            continue;
        // The prefix is eight characters long: "qr-onay:57" gives 57. A rest that isn't a number
        // converts to 0 and is skipped.
        const qint64 id = anahtar.mid(8).toLongLong();
        // An order the user is already accepting or rejecting is left to that write.
        if (id <= 0 || durum_.islemde.contains(id))
            continue;
        const QString no = QStringLiteral("QR-%1").arg(id);
        const bool mutfaga = kayit.govde.value("mutfaga", Json(false)) == Json(true);
        std::exception_ptr hata;
        std::optional<KafeAdisyonVeFisler> sonuc;
        try {
            // Records are sent one after another, each with its stored id and kitchen choice, so
            // the server receives the earlier request again rather than a new one.
            sonuc = co_await onayGonder(id, mutfaga, kayit.kimlik, anahtar);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben)
            co_return;
        // A send that gave neither a result nor an error is put in none of the three lists and
        // stays out of the message.
        if (sonuc)
            onaylandi << no;
        else if (hata && KafeHata::den(hata).belirsiz())
            belirsiz << no;
        else if (hata)
            onaylanmadi << no;
    }
    QStringList satirlar;
    if (!onaylandi.isEmpty())
        satirlar << onaylandi.join(QStringLiteral(", ")) +
                        QStringLiteral(": önceki onay sunucuya ulaşmış; sipariş "
                                       "adisyonda.");
    if (!onaylanmadi.isEmpty())
        satirlar << onaylanmadi.join(QStringLiteral(", ")) +
                        QStringLiteral(": önceki onay kaydedilmemiş; siparişi "
                                       "kuyrukta kontrol edin.");
    if (!belirsiz.isEmpty())
        satirlar << belirsiz.join(QStringLiteral(", ")) +
                        QStringLiteral(": önceki onayın sonucu hâlâ belirsiz; "
                                       "“Onayla” aynı işlemle yeniden gönderir.");
    if (satirlar.isEmpty())
        co_return;
    // The outcome goes into bilgi, apart from hata, which each reload clears or replaces.
    KafeQrDurumu d = durum_;
    d.bilgi = satirlar.join(u'\n');
    ayarla(std::move(d));
    if (posYokla && !onaylandi.isEmpty())
        posYokla();
}

QCoro::Task<> KafeQrDenetleyici::reddet(KafeQrSiparis siparis, QString sebep) {
    // Unlike an acceptance, a rejection leaves no record in the file, so nothing is resumed at the
    // next start. A failure reaches the caller as an exception from isle.
    KafeIstemci *istemci = &istemci_;
    const qint64 id = siparis.id;
    std::function<QCoro::Task<bool>(QString)> yazma = [istemci, id, sebep](QString istekId) {
        return redYaz(istemci, id, sebep, std::move(istekId));
    };
    co_await isle<bool>(id, std::move(yazma));
}

QCoro::Task<> KafeQrDenetleyici::cagri(KafeQrCagri cagri, bool kapat) {
    KafeIstemci *istemci = &istemci_;
    const qint64 id = cagri.id;
    std::function<QCoro::Task<bool>(QString)> yazma = [istemci, id, kapat](QString istekId) {
        return cagriYaz(istemci, id, kapat, std::move(istekId));
    };
    // A call's key is its id negated: call 12 and order 12 are written side by side.
    co_await isle<bool>(-id, std::move(yazma));
}

KafeQrDenetleyici &kafeQrProvider(Kapsayici &oturum) {
    return oturum.al<KafeQrDenetleyici>();
}

} // namespace tarvix
