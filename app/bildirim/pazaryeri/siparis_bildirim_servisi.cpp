/*
 * Runs the polling loop for one user and company, and builds or drops that loop as the session
 * changes. baslat registers the handlers and arms a one-shot timer; each firing runs yoklaGorev,
 * which awaits tur, refreshes the tray list when due and arms the timer again. tur fetches what
 * lies above the watermark, moves the watermark and then hands the alerts to the tray list and the
 * cards. A coroutine may resume after the service was stopped or destroyed, so ben and canli() are
 * tested after a wait before members are used.
 */
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"

#include "app/bildirim/bildirim_sesleri.h"
#include "app/bildirim/bildirim_tercihleri_notifier.h"
#include "app/bildirim/pazaryeri/py_dosya_deposu.h"
#include "app/bildirim/pazaryeri/py_hata.h"
#include "app/bildirim/pazaryeri/py_istemci.h"
#include "app/bildirim/pazaryeri/py_kartlari.h"
#include "app/bildirim/pazaryeri/py_kutu.h"
#include "app/bildirim/tek_atis_zamanlayici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QDebug>
#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

void logla(const QString &metin) {
    qDebug().noquote() << QStringLiteral("[siparis-bildirim] ") + metin;
}

} // namespace

SiparisBildirimServisi::SiparisBildirimServisi(PyOrtam ortam, PyIstemci &istemci, PyKutu &kutu,
                                               qint64 kullaniciId, qint64 firmaId,
                                               std::unique_ptr<TekAtisZamanlayici> zamanlayici, QObject *ust)
    : QObject(ust), ortam_(std::move(ortam)), istemci_(istemci), kutu_(kutu), kullaniciId_(kullaniciId),
      firmaId_(firmaId), zamanlayici_(std::move(zamanlayici)) {
    if (!zamanlayici_)
        zamanlayici_ = std::make_unique<QtTekAtisZamanlayici>();
    if (!ortam_.saat)
        ortam_.saat = [] {
            return QDateTime::currentDateTime();
        };
}

SiparisBildirimServisi::~SiparisBildirimServisi() {
    durdur();
}

void SiparisBildirimServisi::baslat() {
    // The handlers hold a plain this, so durdur must release them before the service goes away.
    isleyici_ =
        ortam_.merkez.isleyiciKaydet(kPyKaynak, [this](BildirimOlayi o) { return olay(std::move(o)); });
    hepsiIsleyici_ = ortam_.merkez.hepsiIsleyiciKaydet(
        kPyKaynak, [this](QList<ZelpaBildirim> kartlar) { return gizlileriAc(std::move(kartlar)); });
    planla(ortam_.ilkGecikme);
}

void SiparisBildirimServisi::durdur() {
    if (durduruldu_)
        return;
    durduruldu_ = true;
    zamanlayici_->iptal();
    if (isleyici_)
        ortam_.merkez.isleyiciBirak(kPyKaynak, *isleyici_);
    if (hepsiIsleyici_)
        ortam_.merkez.hepsiIsleyiciBirak(kPyKaynak, *hepsiIsleyici_);
    // Cards are cleared only if baslat had registered; a service that was never started leaves
    // them alone.
    if (isleyici_)
        ortam_.merkez.kaynagiTemizle(kPyKaynak);
}

// Cancelling first keeps at most one poll pending, also when yokla was called by hand while the
// timer was armed. After durdur nothing is armed again.
void SiparisBildirimServisi::planla(std::chrono::milliseconds gecikme) {
    zamanlayici_->iptal();
    if (canli())
        zamanlayici_->kur(gecikme, [this] { yokla(); });
}

void SiparisBildirimServisi::yokla() {
    // A round can be suspended in a wait when the next call comes; calisiyor_ keeps two from
    // running at once.
    if (canli() && !calisiyor_)
        yoklaGorev();
}

// The wait doubles with each failure in a row: 15 << 1 gives 30 s, then 60, 120 and 240, and the
// fifth, 480, is capped at 300. A 404 waits 300 s from the start. The inner min stops the shift at
// 5, so a long run of failures cannot overflow. hata must not be null, since it is rethrown to
// find its type.
std::chrono::seconds SiparisBildirimServisi::geriCekil(std::exception_ptr hata) {
    const int n = ++hataSayisi_;
    try {
        std::rethrow_exception(hata);
    } catch (const PyHata &h) {
        if (h.durum() == 404)
            return 300s;
    } catch (...) {
    }
    return std::chrono::seconds(std::min(15 << std::min(n, 5), 300));
}

QCoro::Task<> SiparisBildirimServisi::yoklaGorev() {
    calisiyor_ = true;
    QPointer<SiparisBildirimServisi> ben(this);
    std::chrono::milliseconds sonraki = ortam_.aralik;
    try {
        co_await tur();
        if (!ben)
            co_return;
        if (!canli()) {
            calisiyor_ = false;
            co_return;
        }
        ++turSayisi_;
        // The list is first filled after the first successful round and retried each round until
        // that works; afterwards it is refreshed at rounds 20, 40, 60 and so on.
        if (!kutuEsitlendi_ || turSayisi_ % kKutuTazelemeAraligi == 0)
            co_await kutuyuTazeleGuvenli();
        if (!ben)
            co_return;
    } catch (...) {
        const std::exception_ptr hata = std::current_exception();
        if (!ben)
            co_return;
        if (canli()) {
            const std::chrono::seconds gecikme = geriCekil(hata);
            logla(QStringLiteral("yoklama başarısız (") + QString::number(hataSayisi_) +
                  QStringLiteral(". kez, ") + QString::number(gecikme.count()) +
                  QStringLiteral(" sn sonra): ") + pyHataMetni(hata));
            sonraki = gecikme;
        }
    }
    // Reached after success and failure alike. With calisiyor_ left true, yokla would turn away
    // every later poll.
    calisiyor_ = false;
    planla(sonraki);
}

QCoro::Task<> SiparisBildirimServisi::tur() {
    QPointer<SiparisBildirimServisi> ben(this);
    // The store and the client belong to the process and outlive this service.
    PyDosyaDeposu &depo = ortam_.depo;
    PyIstemci &istemci = istemci_;
    const qint64 kullanici = kullaniciId_;
    const qint64 firma = firmaId_;
    // An empty result is a valid answer for a first run, so a separate flag records that the file
    // was read. It is set after the wait, so a read that throws is repeated in the next round.
    if (!izYuklendi_) {
        std::optional<PyIz> okunan = co_await depo.iz(kullanici, firma);
        if (!ben || !canli())
            co_return;
        iz_ = std::move(okunan);
        izYuklendi_ = true;
    }
    const QDateTime simdi = ortam_.saat();
    // Exactly 24 hours still counts as fresh; one millisecond more makes the watermark jump.
    if (!iz_ || iz_->zaman.msecsTo(simdi) > kGunlukSure.count()) {
        const std::optional<PyIz> eski = iz_;
        const qint64 n = co_await istemci.sonId();
        if (!ben || !canli())
            co_return;
        // An answer from the server ends the run of failures, so the next ordinary failure waits
        // 30 s again.
        hataSayisi_ = 0;
        if (!eski)
            logla(QStringLiteral("ilk çalıştırma (kullanıcı ") + QString::number(kullanici) +
                  QStringLiteral(", firma ") + QString::number(firma) + QStringLiteral("): iz ") +
                  QString::number(n) + QStringLiteral(" — eski bildirimler kart olmaz"));
        else
            logla(QStringLiteral("iz ") + QString::number(eski->zaman.msecsTo(simdi) / 3600000) +
                  QStringLiteral(" saat eski: ") + QString::number(n) +
                  QStringLiteral("'a oturdu, aradakiler kart olmaz"));
        izYaz(PyIz{.sonId = n, .zaman = ortam_.saat()});
        co_return;
    }
    const qint64 sonId = iz_->sonId;
    const PyYanit y = co_await istemci.yeniler(sonId);
    if (!ben || !canli())
        co_return;
    hataSayisi_ = 0;
    // Moved before the cards go out, so a card that fails to show does not bring its alert back in
    // the next round. max keeps the mark from going backwards: 120 with a reply of 0 stays 120.
    izYaz(PyIz{.sonId = std::max(iz_->sonId, y.sonraId), .zaman = ortam_.saat()});
    if (y.bildirimler.isEmpty())
        co_return;
    const PyTercih tercih = co_await depo.tercih(kullanici);
    if (!ben || !canli())
        co_return;
    QList<PyBildirim> yeni;
    QStringList idler;
    // The watermark has already passed the alerts filtered out here, so switching a preference on
    // later does not bring their cards.
    for (const PyBildirim &b : y.bildirimler)
        if (tercih.gosterir(b)) {
            yeni << b;
            idler << QString::number(b.id);
        }
    if (yeni.isEmpty())
        co_return;
    logla(QString::number(yeni.size()) + QStringLiteral(" yeni bildirim (") +
          idler.join(QStringLiteral(", ")) + QLatin1Char(')'));
    kutu_.ekle(yeni);
    co_await goster(yeni);
}

// Memory takes the new watermark on each call; only the file write is held back. The time matters
// as much as the id, because tur measures the 24 hours from it.
void SiparisBildirimServisi::izYaz(PyIz yeni) {
    const std::optional<PyIz> onceki = iz_;
    iz_ = yeni;
    // The file hears of a moved watermark at once, of a standing one every 10 minutes: enough to
    // keep its time fresh for the next start.
    if (onceki && onceki->sonId == yeni.sonId && sonIzYazimi_ &&
        sonIzYazimi_->msecsTo(yeni.zaman) < kIzTazeleme.count())
        return;
    // The first call of a service always gets here, as sonIzYazimi_ is still empty. With an
    // unchanged id, a poll 599 s after the last write is skipped and one at 600 s is written.
    sonIzYazimi_ = yeni.zaman;
    ortam_.depo.izYaz(kullaniciId_, firmaId_, yeni);
}

std::optional<QString> SiparisBildirimServisi::sesi(const PyBildirim &bildirim) const {
    const QString tur = bildirim.soru() ? QStringLiteral("soru_sesi") : QStringLiteral("siparis_sesi");
    return ortam_.ses ? ortam_.ses(tur) : kVarsayilanBildirimSesi;
}

// Errors are logged here and do not reach yoklaGorev, so a card that cannot be shown does not slow
// down polling.
QCoro::Task<> SiparisBildirimServisi::goster(QList<PyBildirim> yeni) {
    QPointer<SiparisBildirimServisi> ben(this);
    BildirimMerkezi &merkez = ortam_.merkez;
    try {
        // Three alerts still get a card each; four or more share one group card.
        if (yeni.size() > kGrupEsigi) {
            // An order sets the group's sound if there is one: three questions and one order ring
            // as an order. Otherwise the first alert decides.
            const auto siparis =
                std::find_if(yeni.cbegin(), yeni.cend(), [](const PyBildirim &b) { return b.siparis(); });
            const PyBildirim &onde = siparis != yeni.cend() ? *siparis : yeni.first();
            ZelpaBildirim kart = pyGrupKarti(yeni, sesi(onde), ortam_.saat());
            co_await merkez.goster(std::move(kart));
            co_return;
        }
        for (qsizetype i = 0; i < yeni.size(); ++i) {
            if (!ben || !canli())
                co_return;
            // Only the first card carries a sound, so three cards in a row ring once.
            ZelpaBildirim kart = pyKart(yeni.at(i), i == 0 ? sesi(yeni.at(i)) : std::nullopt);
            co_await merkez.goster(std::move(kart));
        }
    } catch (...) {
        logla(QStringLiteral("bildirim gösterilemedi: ") + pyHataMetni(std::current_exception()));
    }
}

SiparisBildirimServisiKaynagi::SiparisBildirimServisiKaynagi(Kapsayici &oturum) : oturum_(oturum) {
    // Made first, the tray list goes after the service that fills it.
    pyKutuProvider(oturum);
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, [this] { yenidenKur(); });
}

SiparisBildirimServisiKaynagi::~SiparisBildirimServisiKaynagi() {
    servis_.reset();
}

void SiparisBildirimServisiKaynagi::tut(QObject *izleyici, PyOrtam::Rota rotaGit) {
    if (!izleyici || izleyiciler_.contains(izleyici))
        return;
    izleyiciler_.append(izleyici);
    // A running service keeps the function it was built with; this one is used when the next
    // service is made.
    rotaGit_ = std::move(rotaGit);
    // The pointer is only compared and never followed, since the object is already being
    // destroyed.
    connect(izleyici, &QObject::destroyed, this, [this, izleyici] {
        izleyiciler_.removeAll(izleyici);
        yenidenKur();
    });
    yenidenKur();
}

// Identifies the service by user and company. A missing right gives no key at all, which makes
// yenidenKur drop the service.
std::optional<std::pair<qint64, qint64>> SiparisBildirimServisiKaynagi::anahtar() const {
    const AuthNotifier *auth = oturum_.bul<AuthNotifier>();
    if (!auth)
        return std::nullopt;
    const MobileUser *k = auth->state().girisYapan();
    if (!k || k->isKasaPersoneli || !k->can(QStringLiteral("orders.view")))
        return std::nullopt;
    return std::pair{k->id, k->companyId};
}

void SiparisBildirimServisiKaynagi::yenidenKur() {
    const std::optional<std::pair<qint64, qint64>> yeni = izleyiciler_.isEmpty() ? std::nullopt : anahtar();
    // A sign-in change that touches neither user nor company leaves the running service and its
    // timer alone.
    if (yeni && servis_ && yeni == anahtar_)
        return;
    const bool vardi = bool(servis_);
    // The old service must be gone before the new one starts, because its durdur clears all cards
    // under kPyKaynak.
    servis_.reset();
    anahtar_ = yeni;
    if (yeni) {
        // The user's sounds stay loaded while the service lives.
        bildirimTercihleriProvider(oturum_);
        PyOrtam ortam = pyOrtamProvider(oturum_, rotaGit_);
        servis_ = std::make_unique<SiparisBildirimServisi>(
            std::move(ortam), pyIstemciProvider(oturum_), pyKutuProvider(oturum_), yeni->first, yeni->second);
        servis_->baslat();
    }
    // Nothing is announced when there was no service before and there is none now.
    if (vardi || servis_)
        Q_EMIT degisti();
}

SiparisBildirimServisi *siparisBildirimServisiProvider(Kapsayici &oturum) {
    auto *kaynak = oturum.bul<SiparisBildirimServisiKaynagi>();
    // Null stands for both cases: no holder yet, or a holder without a service.
    return kaynak ? kaynak->servis() : nullptr;
}

void siparisBildirimServisiniTut(Kapsayici &oturum, QObject *izleyici, PyOrtam::Rota rotaGit) {
    oturum.al<SiparisBildirimServisiKaynagi>().tut(izleyici, std::move(rotaGit));
}

} // namespace tarvix
