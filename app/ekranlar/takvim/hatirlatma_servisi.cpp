/*
 * Polls for due reminders, shows the new ones as cards and carries out what the user picks on
 * them. baslat() registers the handlers and plans the first poll; a poll plans the next one when
 * it ends, at the server's interval or after a back-off, until durdur() stops the chain for good.
 * The service can be destroyed while a coroutine waits, so the coroutines hold a QPointer to it
 * and test that before touching members again. HatirlatmaServisiKaynagi, further down, decides
 * when a service exists, from the watchers, the signed-in user and the calendar right.
 */
#include "app/ekranlar/takvim/hatirlatma_servisi.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/bildirim/bildirim_tercihleri_notifier.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/etkinlik_detay_penceresi.h"
#include "app/ekranlar/takvim/gosterim_kumesi.h"
#include "app/ekranlar/takvim/hatirlatma_bildirimi.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "motor/pencere_yonetimi.h"

#include <QDebug>
#include <QRegularExpression>

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <utility>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

void logla(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[hatirlatma] ") + metin;
}

} // namespace

// planla() and durdur() use the timer without a test, so one has to exist from here on.
HatirlatmaServisi::HatirlatmaServisi(HatirlatmaServisiBaglami baglam, QObject *ust)
    : QObject(ust), b_(std::move(baglam)) {
    if (!b_.zamanlayici)
        b_.zamanlayici = std::make_unique<QtHatirlatmaZamanlayicisi>();
}

HatirlatmaServisi::~HatirlatmaServisi() {
    durdur();
}

// The handlers come before the first poll, so an action on its first card finds a receiver. The
// poll starts from the timer and not inside this call. After durdur() a new baslat() does not
// poll, as durduruldu_ is not reset.
void HatirlatmaServisi::baslat() {
    isleyici_ =
        b_.merkez.isleyiciKaydet(QString::fromLatin1(HatirlatmaBildirimi::kKaynak),
                                 [this](BildirimOlayi olay) { return bildirimOlayi(std::move(olay)); });
    genelHepsi_ = b_.merkez.genelHepsiIsleyiciAta([this] { return hepsiniGoster(); });
    planla(0ms);
}

void HatirlatmaServisi::durdur() {
    if (durduruldu_)
        return;
    // Set before anything is released, so a poll or action that resumes later sees canli() false
    // and stops.
    durduruldu_ = true;
    b_.zamanlayici->iptal();
    if (isleyici_)
        b_.merkez.isleyiciBirak(QString::fromLatin1(HatirlatmaBildirimi::kKaynak), *isleyici_);
    if (genelHepsi_)
        b_.merkez.genelHepsiIsleyiciBirak(*genelHepsi_);
    // A service that was not started holds no registration and leaves the source's cards alone.
    if (isleyici_)
        b_.merkez.kaynagiTemizle(QString::fromLatin1(HatirlatmaBildirimi::kKaynak));
}

// Cancelling first keeps a single poll pending, however often this is called. Once stopped, it
// only cancels.
void HatirlatmaServisi::planla(std::chrono::milliseconds gecikme) {
    b_.zamanlayici->iptal();
    if (canli())
        b_.zamanlayici->kur(gecikme, [this] { yokla(); });
}

// During a poll the request is dropped, since that poll plans the next one itself.
void HatirlatmaServisi::hemenYokla() {
    if (canli() && !mesgul_)
        planla(0ms);
}

// Failures in a row wait 60, 120, 240 and then 300 seconds: the fourth shift gives 480, which is
// capped, and holding the shift at 3 keeps it from overflowing. A 404 waits 300 at once but is
// counted too. A good answer in yokla() resets the count.
std::chrono::seconds HatirlatmaServisi::geriCekil(std::exception_ptr hata) {
    const int n = ++basarisizlik_;
    if (TkHata::den(hata).kod() == 404)
        return 300s;
    return std::chrono::seconds(std::min(60 << std::min(n - 1, 3), 300));
}

QCoro::Task<> HatirlatmaServisi::yokla() {
    if (!canli() || mesgul_)
        co_return;
    // Holds off a second poll during the waits below, so each way out must lower it while the
    // service still exists.
    mesgul_ = true;
    QPointer<HatirlatmaServisi> ben(this);
    // The shown set belongs to the process and outlives this service.
    GosterimKumesi &kume = b_.kume;
    TakvimIstemci &istemci = b_.istemci;
    // True when the service is gone or merely stopped. The exits therefore test ben again: a
    // stopped service still needs its flag lowered, a destroyed one must not be touched.
    const auto bitti = [&ben] {
        return !ben || !ben->canli();
    };
    std::chrono::milliseconds sonraki = 60s;
    try {
        co_await kume.yukle();
        if (bitti()) {
            if (ben)
                mesgul_ = false;
            co_return;
        }
        const TkVadesiGelenler vade = co_await istemci.vadesiGelenler();
        if (bitti()) {
            if (ben)
                mesgul_ = false;
            co_return;
        }
        basarisizlik_ = 0;
        sonraki = std::chrono::seconds(vade.aralikSn);
        // Has to come before yeniGeldi(), whose reload compares a full list with this count.
        b_.kutu.okunmamisAyarla(vade.okunmamis);
        QList<TkBildirim> yeniler;
        // Ids below 1 are left out: yuk() would refuse such a card and its buttons would do
        // nothing.
        for (const TkBildirim &item : vade.items)
            if (item.id() >= 1 && !kume.iceriyor(item.gosterimAnahtari()))
                yeniler << item;
        if (!yeniler.isEmpty()) {
            // The answer's first item is shown last, so it ends on top of the stack.
            for (qsizetype i = yeniler.size() - 1; i >= 0; --i) {
                co_await goster(yeniler.at(i));
                if (bitti())
                    break;
            }
            // Saved before the test, through the local reference, so cards shown before a stop in
            // mid-loop are remembered as well.
            kume.kaydet();
            if (bitti()) {
                if (ben)
                    mesgul_ = false;
                co_return;
            }
            b_.kutu.yeniGeldi();
        }
    } catch (...) {
        const std::exception_ptr hata = std::current_exception();
        if (bitti()) {
            if (ben)
                mesgul_ = false;
            co_return;
        }
        const std::chrono::seconds gecikme = geriCekil(hata);
        logla(QStringLiteral("yoklama başarısız (") + QString::number(basarisizlik_) +
              QStringLiteral(". kez, ") + QString::number(gecikme.count()) + QStringLiteral(" sn sonra): ") +
              tkHataMetni(hata));
        sonraki = gecikme;
    }
    // Lowered before planning: a yokla() that finds the flag up returns without planning another,
    // and the chain would end.
    mesgul_ = false;
    planla(sonraki);
}

// The key is recorded before the card is tried, so a reminder whose display fails is not tried
// again while its key stays in the set.
QCoro::Task<> HatirlatmaServisi::goster(TkBildirim item) {
    b_.kume.ekle(item.gosterimAnahtari());
    QPointer<HatirlatmaServisi> ben(this);
    TakvimIstemci &istemci = b_.istemci;
    const std::optional<QString> ses = b_.ses ? b_.ses() : std::nullopt;
    const bool gosterildi = co_await HatirlatmaBildirimi::goster(b_.merkez, item, ses);
    // The server is told only about cards that were really shown.
    if (!gosterildi || !ben || !canli())
        co_return;
    try {
        // A failure here is logged and kept inside, so the poll goes on to its next reminder and
        // is not counted as failed.
        co_await istemci.gosterildi(item.id());
    } catch (...) {
        logla(QStringLiteral("gösterildi bildirilemedi (#") + QString::number(item.id()) +
              QStringLiteral("): ") + tkHataMetni(std::current_exception()));
    }
}

// A card without a valid payload is ignored, and so is an unknown action key. Failures of the
// inbox or the calendar end here in the log, followed by a reload if the service still runs.
QCoro::Task<> HatirlatmaServisi::bildirimOlayi(BildirimOlayi olay) {
    const std::optional<HatirlatmaYuku> yuk = HatirlatmaBildirimi::yuk(olay.bildirim);
    if (!yuk || !canli())
        co_return;
    QPointer<HatirlatmaServisi> ben(this);
    HatirlatmaKutusu &kutu = b_.kutu;
    try {
        if (olay.eylem == QLatin1String("ac"))
            co_await etkinligiAc(yuk->ev, yuk->g);
        else if (olay.eylem == QLatin1String("ok"))
            co_await kutu.okundu(yuk->id);
        else if (olay.eylem == QLatin1String("er"))
            co_await kutu.ertele(yuk->id, olay.ertelemeDakikasi());
        else if (olay.eylem == QLatin1String("tm"))
            co_await kutu.tamamla(yuk->id);
    } catch (...) {
        logla(QStringLiteral("bildirim eylemi (") + olay.eylem + QStringLiteral(", #") +
              QString::number(yuk->id) + QStringLiteral(") başarısız: ") +
              tkHataMetni(std::current_exception()));
        if (ben && canli())
            b_.kutu.tazele();
    }
}

// The window comes forward before the bell is asked to open its panel; the service may stop in
// between, hence the test.
QCoro::Task<> HatirlatmaServisi::hepsiniGoster() {
    QPointer<HatirlatmaServisi> ben(this);
    if (b_.oneGetir)
        co_await b_.oneGetir();
    if (ben && canli() && b_.zilAc)
        b_.zilAc();
}

// The day is taken by value, as it is used after the first wait. Window, route and dialog follow
// in that order, and a callback that was not set is skipped.
QCoro::Task<> HatirlatmaServisi::etkinligiAc(qint64 etkinlikId, QString gun) {
    QPointer<HatirlatmaServisi> ben(this);
    if (b_.oneGetir)
        co_await b_.oneGetir();
    if (!ben || !canli())
        co_return;
    // Checks the shape only: "2025-03-09" is kept, while "2025-3-9" or an empty text opens the
    // calendar without a date.
    static const QRegularExpression gunBicimi(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!gunBicimi.match(gun).hasMatch())
        gun.clear();
    if (b_.rotaGit)
        b_.rotaGit(gun.isEmpty() ? QStringLiteral("/takvim") : QStringLiteral("/takvim?tarih=") + gun);
    // Without an event id the calendar is all that opens. A detail already showing is left alone,
    // though the route has changed by then.
    if (etkinlikId <= 0 || detayAcik_)
        co_return;
    // The calendar screen comes up first; the dialog opens over it.
    co_await QCoro::sleepFor(0ms);
    if (!ben || !canli())
        co_return;
    // Asked for after the wait, so the dialog gets the bell mounted now; with none, no dialog
    // opens.
    QWidget *baglam = b_.baglam ? b_.baglam() : nullptr;
    if (!baglam)
        co_return;
    if (!b_.detayAc)
        co_return;
    // Raised before the wait, so a second card clicked meanwhile opens no second dialog. The catch
    // below swallows failures, so the flag is lowered after them too.
    detayAcik_ = true;
    try {
        co_await b_.detayAc(baglam, etkinlikId);
    } catch (...) {
        logla(QStringLiteral("etkinlik detayı açılamadı (#") + QString::number(etkinlikId) +
              QStringLiteral("): ") + tkHataMetni(std::current_exception()));
    }
    if (ben)
        detayAcik_ = false;
}

namespace {

// The session's reminder service: made while a shell keeps it and the signed-in user (not till
// staff) may view the calendar, remade when the user, the company or that right changes.
class HatirlatmaServisiKaynagi : public QObject {
public:
    static constexpr bool kOturumaAit = true;

    explicit HatirlatmaServisiKaynagi(Kapsayici &oturum) : oturum_(oturum) {
        // Without a session there is nobody to remind: nothing is made until one exists.
        if (AuthNotifier *auth = oturum.bul<AuthNotifier>()) {
            connect(auth, &AuthNotifier::degisti, this, [this] { yenidenKur(); });
            connect(&takvimYetkiProvider(oturum), &TkYetkiNotifier::degisti, this, [this] { yenidenKur(); });
        }
    }
    ~HatirlatmaServisiKaynagi() override { servis_.reset(); }

    HatirlatmaServisi *servis() const { return servis_.get(); }

    // A null or repeated watcher is ignored; a repeat would otherwise be connected twice.
    void tut(QObject *izleyici) {
        if (!izleyici || izleyiciler_.contains(izleyici))
            return;
        izleyiciler_.append(izleyici);
        // The watcher is already being destroyed here, so its pointer serves only to find the
        // entry. When the last one leaves, yenidenKur() ends the service.
        connect(izleyici, &QObject::destroyed, this, [this, izleyici] {
            izleyiciler_.removeAll(izleyici);
            yenidenKur();
        });
        yenidenKur();
    }

private:
    using Anahtar = std::pair<qint64, qint64>;

    // User and company together: going from {7, 3} to {7, 4} counts as a change and remakes the
    // service. Till staff give no key, as if nobody were signed in.
    std::optional<Anahtar> oturumAnahtari() const {
        const AuthNotifier *auth = oturum_.bul<AuthNotifier>();
        if (!auth)
            return std::nullopt;
        const MobileUser *k = auth->state().girisYapan();
        if (!k || k->isKasaPersoneli)
            return std::nullopt;
        return Anahtar{k->id, k->companyId};
    }

    void yenidenKur() {
        const std::optional<Anahtar> anahtar = oturumAnahtari();
        const bool olmali = !izleyiciler_.isEmpty() && anahtar && takvimYetkiProvider(oturum_).deger().view;
        // The signals also arrive for changes that do not matter here; a service for the same key
        // keeps running with its cards and its back-off.
        if (olmali && servis_ && anahtar == anahtar_)
            return;
        // The old service must end before the new one starts: both use the same source name, and a
        // late durdur() would clear the new one's cards.
        servis_.reset();
        anahtar_ = anahtar;
        if (!olmali)
            return;
        // The callbacks capture the container and look things up when called, so they use the bell
        // and the sound setting of that moment. The empty timer makes the constructor supply the
        // Qt one.
        Kapsayici *oturum = &oturum_;
        servis_ = std::make_unique<HatirlatmaServisi>(HatirlatmaServisiBaglami{
            .istemci = takvimIstemciProvider(oturum_),
            .kutu = hatirlatmaKutusuProvider(oturum_),
            .merkez = bildirimMerkeziProvider(oturum_),
            .kume = gosterimKumesiProvider(oturum_),
            .ses = [oturum]() -> std::optional<QString> { return takvimSesiOku(*oturum); },
            .oneGetir = [oturum] { return hatirlatmaPenceresiniOneGetir(*oturum); },
            .rotaGit = [oturum](const QString &rota) { ekranaGit(*oturum, rota); },
            .baglam = [oturum]() -> QWidget * { return oturum->al<HatirlatmaBaglami>().baglam(); },
            .zilAc = [oturum] { zilAcIstegiProvider(*oturum).istek(); },
            .detayAc = [oturum](QWidget *w, qint64 id) { return etkinlikDetayPenceresi(w, *oturum, id); },
            .zamanlayici = {}});
        servis_->baslat();
    }

    Kapsayici &oturum_;
    QList<QObject *> izleyiciler_;
    std::optional<Anahtar> anahtar_;
    std::unique_ptr<HatirlatmaServisi> servis_;
};

} // namespace

// Asking creates nothing: the result is null until hatirlatmaServisiniTut() has made the source,
// and whenever the source holds no service. The pointer goes stale when the service is remade, so
// it should not be kept.
HatirlatmaServisi *hatirlatmaServisiProvider(Kapsayici &oturum) {
    auto *kaynak = oturum.bul<HatirlatmaServisiKaynagi>();
    return kaynak ? kaynak->servis() : nullptr;
}

void hatirlatmaServisiniTut(Kapsayici &oturum, QObject *izleyici) {
    oturum.al<HatirlatmaServisiKaynagi>().tut(izleyici);
}

ZilAcIstegi &zilAcIstegiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<ZilAcIstegi>();
}

} // namespace tarvix
