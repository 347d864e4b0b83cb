/*
 * Polls the unread count of a session's support tickets and turns news into desktop cards. A
 * single-shot timer starts a round; the round compares the server's answer with the stored trace,
 * writes the new trace, then shows cards, and its end plans the next. Card clicks arrive through
 * handlers registered at the start and lead to a native screen or the browser. Coroutines suspend
 * at network and window calls, so they check that the service still exists and runs before using
 * it again. The stop undoes the registrations of the start.
 */
#include "app/ekranlar/destek/bildirim/destek_bildirim_servisi.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_tercihleri_notifier.h"
#include "app/bildirim/masaustu_yardimcilari.h"
#include "app/bildirim/py_yerli_rota.h"
#include "app/core/siteyi_ac.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/destek/bildirim/destek_bildirim_kartlari.h"
#include "app/ekranlar/destek/destek_ekran_goruntusu.h"
#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/destek/destek_rotasi.h"
#include "app/ekranlar/destek/ek/destek_dosya.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/menu/rota_bul.h"

#include <QDebug>
#include <QDesktopServices>
#include <QWidget>

#include <algorithm>

namespace tarvix {

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// The pointer must hold an exception, as rethrowing a null one is undefined; callers pass the one
// just caught.
QString hataMetni(const std::exception_ptr &hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("bilinmeyen hata");
    }
}

// A free coroutine, not a coroutine lambda: its parameters are copied into its own frame, so the
// guarded pointer and the event outlive the handler call that started it.
QCoro::Task<> olayIsle(QPointer<DestekBildirimServisi> servis, BildirimOlayi olay) {
    if (servis)
        co_await servis->_olay(std::move(olay));
}

QCoro::Task<> gizlileriIsle(QPointer<DestekBildirimServisi> servis) {
    if (servis)
        co_await servis->_gizlileriAc();
}

// Started without being awaited, so a failure has to be caught and logged here; the caller would
// not see it.
QCoro::Task<> menuyuYenile(QPointer<MenuDurumu> menu) {
    if (!menu)
        co_return;
    try {
        co_await menu->yenile();
    } catch (...) {
        qDebug().noquote() << "[destek-bildirim] menü yenilenemedi:" << hataMetni(std::current_exception());
    }
}

// A web-panel path, or an address of the panel's own host, in the system browser; anything else
// (another scheme, another host) is refused.
bool paneldeAc(const QString &yol) {
    const std::optional<QUrl> adres = siteAdresi(yol);
    return adres && QDesktopServices::openUrl(*adres);
}

} // namespace

DestekBildirimOrtami destekBildirimOrtamiProvider(Kapsayici &oturum, QObject *kabuk) {
    // The callbacks below keep this address, so the session container must outlive the
    // surroundings built here.
    Kapsayici *k = &oturum;
    const QPointer<QObject> izlenen(kabuk);
    return DestekBildirimOrtami{
        .depo = &oturum.al<DestekDosyaDeposu>(),
        .merkez = &bildirimMerkeziProvider(oturum),
        .oneGetir = [k] { return hatirlatmaPenceresiniOneGetir(*k); },
        ._pencereOdakta =
            [izlenen] {
                // A destroyed shell leaves a null pointer, which counts as not focused. A shell
                // inside a larger window is judged by its top-level window.
                auto *w = qobject_cast<QWidget *>(izlenen.data());
                const QWidget *p = w ? w->window() : nullptr;
                return p && p->isVisible() && !p->isMinimized() && p->isActiveWindow();
            },
        .siteyiAc = &paneldeAc,
        .yerliRota = [k](const QString &rota) { return pyYerliRota(*k, rota); },
        .rotaGit = [k](const QString &rota) { tklBaglantiAc(*k, rota); },
        .ses = [k] { return turSesiOku(*k, QStringLiteral("genel_sesi")); },
        .saat = [] { return QDateTime::currentDateTime(); },
        .baslangicIsi = [] { destekGeciciTemizle(destekGeciciKlasor()); },
    };
}

DestekBildirimServisi::DestekBildirimServisi(Kapsayici &oturum, qint64 kullanici, qint64 firma, QString ad,
                                             DestekBildirimOrtami ortam, QObject *ust)
    : QObject(ust), oturum_(oturum), kullanici_(kullanici), firma_(firma), adAnahtari_(destekAdAnahtari(ad)),
      ortam_(std::move(ortam)) {
    // One shot per plan: the wait begins after a round has ended, so a slow answer stretches the
    // pace instead of piling up rounds.
    zamanlayici_.setSingleShot(true);
    connect(&zamanlayici_, &QTimer::timeout, this, [this] { yokla(); });
}

DestekBildirimServisi::~DestekBildirimServisi() {
    _durdur();
}

void DestekBildirimServisi::_baslat() {
    const QPointer<DestekBildirimServisi> ben(this);
    if (ortam_.merkez) {
        olayKaydi_ =
            ortam_.merkez->isleyiciKaydet(QString::fromLatin1(kDestekKaynak),
                                          [ben](BildirimOlayi o) { return olayIsle(ben, std::move(o)); });
        hepsiKaydi_ = ortam_.merkez->hepsiIsleyiciKaydet(
            QString::fromLatin1(kDestekKaynak), [ben](QList<ZelpaBildirim>) { return gizlileriIsle(ben); });
    }
    // Asked before every change of the route, and always agreeing: the old screen still stands.
    SeciliRota &rota = oturum_.al<SeciliRota>();
    rota_ = &rota;
    merkez_ = ortam_.merkez;
    // While the guard runs the route object still holds the old value, so both ends of the change
    // are known here.
    rota.bekciEkle(this, [this, r = &rota](const QString &yeni) {
        rotaDegisti(r->deger(), yeni);
        return true;
    });
    _planla(ortam_.ilkGecikme);
    if (ortam_.baslangicIsi)
        QTimer::singleShot(0, this, [is = ortam_.baslangicIsi] { is(); });
}

void DestekBildirimServisi::_durdur() {
    if (durdu_)
        return;
    // Set first, so a round waiting for an answer sees the stop when it resumes. The destructor
    // calls this again, hence the early return above.
    durdu_ = true;
    zamanlayici_.stop();
    // Only through the pointers kept at the start: at sign-out the session's services go one by
    // one, and what is gone already must not be asked for.
    if (rota_)
        rota_->bekciKaldir(this);
    if (merkez_) {
        const QString kaynak = QString::fromLatin1(kDestekKaynak);
        merkez_->isleyiciBirak(kaynak, olayKaydi_);
        merkez_->hepsiIsleyiciBirak(kaynak, hepsiKaydi_);
        merkez_->kaynagiTemizle(kaynak);
    }
}

void DestekBildirimServisi::_planla(milliseconds gecikme) {
    zamanlayici_.stop();
    if (!canli())
        return;
    planlanan_ = gecikme;
    zamanlayici_.start(gecikme);
}

QCoro::Task<> DestekBildirimServisi::yokla() {
    // The flag keeps a second call from running a round beside one that is suspended at the
    // network.
    if (!canli() || mesgul_)
        co_return;
    mesgul_ = true;
    const QPointer<DestekBildirimServisi> ben(this);
    milliseconds sonraki = ortam_.aralik;
    std::exception_ptr hata;
    try {
        co_await _turYap();
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (hata) {
        sonraki = _geriCekil(hata);
        qDebug().noquote() << QStringLiteral("[destek-bildirim] yoklama başarısız (%1. kez, %2 sn sonra):")
                                  .arg(basarisiz_)
                                  .arg(sonraki.count() / 1000)
                           << hataMetni(hata);
    } else {
        basarisiz_ = 0;
    }
    mesgul_ = false;
    _planla(sonraki);
}

milliseconds DestekBildirimServisi::_geriCekil(const std::exception_ptr &hata) {
    ++basarisiz_;
    try {
        std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        // 403 and 404 take the longest wait at once, whatever the number of failures.
        if (e.kod() == 403 || e.kod() == 404)
            return seconds(600);
    } catch (...) {
    }
    // The wait doubles with each failure in a row up to ten minutes: at a pace of 60 s it is 120,
    // 240, 480, then 960 cut to 600. The bounded exponent keeps the shift small however long the
    // failures last.
    return std::min<milliseconds>(seconds(600), ortam_.aralik * (1 << std::min(basarisiz_, 4)));
}

bool DestekBildirimServisi::_benimTalebim(const DestekTalep &talep, bool firmaKapsami) const {
    if (!firmaKapsami)
        return true;
    // A company-wide list can also hold colleagues' tickets, so the opener's name key must match.
    // An empty own key matches nothing; otherwise it would claim tickets whose opener key is empty
    // too.
    return !adAnahtari_.isEmpty() && destekAdAnahtari(talep.acan) == adAnahtari_;
}

QCoro::Task<> DestekBildirimServisi::_turYap() {
    const QPointer<DestekBildirimServisi> ben(this);
    DestekRepository &repo = destekRepositoryProvider(oturum_);
    const qint64 adet = co_await repo.fetchOkunmamis();
    if (!ben || !canli())
        co_return;
    ++tur_;
    const std::optional<qint64> onceki = oncekiAdet_;
    oncekiAdet_ = adet;
    DestekOkunmamisCanli &canliSayi = oturum_.al<DestekOkunmamisCanli>();
    const std::optional<qint64> eski = canliSayi.deger();
    canliSayi.ayarla(adet);
    // The menu is read again only when a known count changed; a count with no earlier value is no
    // change.
    if (eski && *eski != adet)
        menuyuYenile(QPointer<MenuDurumu>(oturum_.bul<MenuDurumu>()));
    // The store is read once; after that the copy in memory is the reference. With no store, the
    // first round counts as the first run.
    if (!izOkundu_) {
        iz_ = ortam_.depo ? ortam_.depo->oku(kullanici_, firma_) : std::nullopt;
        izOkundu_ = true;
    }
    const QDateTime simdi = ortam_.saat ? ortam_.saat() : QDateTime::currentDateTime();
    // Nothing unread needs no list. The trace is emptied, so a later reply counts as news, and it
    // is written only when it was missing or held tickets, not at each quiet round.
    if (adet == 0) {
        const bool ilk = !iz_;
        if (ilk || !iz_->talepler.isEmpty()) {
            iz_ = DestekIz{.zaman = simdi};
            if (ortam_.depo)
                ortam_.depo->yaz(kullanici_, firma_, *iz_);
        }
        if (ilk)
            qDebug().noquote()
                << QStringLiteral("[destek-bildirim] ilk çalıştırma (kullanıcı %1, firma %2): okunmamış yok")
                       .arg(kullanici_)
                       .arg(firma_);
        co_return;
    }
    // The count and the trace agree with the last round: the list is looked at only every fifth
    // round, which still finds a change of status that left the count as it was.
    if (iz_ && onceki && *onceki == adet && iz_->toplam() == adet && tur_ % 5 != 0)
        co_return;
    DestekRepository::ListeSuzgeci hepsi;
    const DestekListe liste = co_await repo.fetchList(std::move(hepsi));
    if (!ben || !canli())
        co_return;
    const bool izVardi = iz_.has_value();
    // Starts from the old trace, so a ticket absent from this list keeps what was seen of it.
    DestekIz yeni{.talepler = iz_ ? iz_->talepler : QMap<qint64, qint64>{},
                  .imzalar = iz_ ? iz_->imzalar : QMap<qint64, QString>{},
                  .zaman = simdi};
    QList<DestekTalep> benim;
    int baskasi = 0;
    for (const DestekTalep &t : liste.items) {
        const QString imza = destekTalepImzasi(t);
        if (izVardi && t.kullaniciOkunmamis > 0) {
            const qint64 gorulen = iz_->talepler.value(t.id, 0);
            const auto eskiImza = iz_->imzalar.find(t.id);
            // With 1 seen, 2 unread is news; with 2 seen, 2 unread is news only if the signature
            // differs. A ticket new to the trace has 0 seen, and a missing signature alone is no
            // change.
            const bool haber = t.kullaniciOkunmamis > gorulen ||
                               (eskiImza != iz_->imzalar.end() && eskiImza.value() != imza);
            if (haber) {
                if (_benimTalebim(t, liste.firmaKapsami))
                    benim.append(t);
                else
                    ++baskasi;
            }
        }
        // A ticket read in full leaves the trace, so its next reply is compared with 0.
        if (t.kullaniciOkunmamis < 1) {
            yeni.talepler.remove(t.id);
            yeni.imzalar.remove(t.id);
        } else {
            yeni.talepler.insert(t.id, t.kullaniciOkunmamis);
            yeni.imzalar.insert(t.id, imza);
        }
    }
    // Stored before any card is shown and before the returns below, so news left without a card,
    // or whose card failed, is not announced again in a later round.
    iz_ = yeni;
    if (ortam_.depo)
        ortam_.depo->yaz(kullanici_, firma_, yeni);
    if (baskasi > 0)
        qDebug().noquote() << QStringLiteral("[destek-bildirim] %1 çalışan talebinde yeni gelişme — firma "
                                             "sahibine kart yok (rozet yeter)")
                                  .arg(baskasi);
    // Without an earlier trace there is nothing to compare with; the tickets just stored become
    // the starting point.
    if (!izVardi) {
        qDebug().noquote()
            << QStringLiteral(
                   "[destek-bildirim] ilk çalıştırma (kullanıcı %1, firma %2): %3 okunmamış talep kart olmaz")
                   .arg(kullanici_)
                   .arg(firma_)
                   .arg(yeni.talepler.size());
        co_return;
    }
    if (benim.isEmpty() || !canli())
        co_return;
    const QString rota = rota_ ? rota_->deger() : QString();
    // Both must hold: with the support screen open but the window minimised or behind another,
    // cards still come.
    if (destekRotasi(rota) && ortam_._pencereOdakta && ortam_._pencereOdakta()) {
        qDebug().noquote() << QStringLiteral(
                                  "[destek-bildirim] %1 yeni yanıt; kullanıcı Destek ekranında — kart yok")
                                  .arg(benim.size());
        co_return;
    }
    QStringList idler;
    for (const DestekTalep &t : std::as_const(benim))
        idler << QString::number(t.id);
    qDebug().noquote() << QStringLiteral("[destek-bildirim] %1 talepte yeni yanıt (%2)")
                              .arg(benim.size())
                              .arg(idler.join(QStringLiteral(", ")));
    co_await _goster(std::move(benim));
}

QCoro::Task<> DestekBildirimServisi::_goster(QList<DestekTalep> talepler) {
    if (!ortam_.merkez)
        co_return;
    const QPointer<DestekBildirimServisi> ben(this);
    const QString ses = ortam_.ses ? ortam_.ses() : QStringLiteral("nazik");
    const QDateTime simdi = ortam_.saat ? ortam_.saat() : QDateTime::currentDateTime();
    // Caught here, so a card that can't be shown is logged but doesn't count as a failed round and
    // lengthen the wait.
    try {
        if (talepler.size() > 3) {
            ZelpaBildirim kart = destekGrupKarti(talepler, ses, simdi);
            co_await ortam_.merkez->goster(std::move(kart));
            co_return;
        }
        for (int i = 0; i < talepler.size(); ++i) {
            // Asked before each card, as showing the previous one may have taken time in which the
            // service ended.
            if (!ben || !canli())
                co_return;
            std::optional<QString> kartSesi = i == 0 ? std::optional<QString>(ses) : std::nullopt;
            ZelpaBildirim kart = destekKart(talepler[i], std::move(kartSesi), simdi);
            co_await ortam_.merkez->goster(std::move(kart));
        }
    } catch (...) {
        qDebug().noquote() << "[destek-bildirim] bildirim gösterilemedi:"
                           << hataMetni(std::current_exception());
    }
}

QCoro::Task<> DestekBildirimServisi::_olay(BildirimOlayi olay) {
    if (!canli() || olay.eylem != u"ac")
        co_return;
    auto [rota, yol] = destekKartHedefi(olay.bildirim);
    co_await _hedefeGit(std::move(rota), std::move(yol));
}

QCoro::Task<> DestekBildirimServisi::_gizlileriAc() {
    if (!canli())
        co_return;
    co_await _hedefeGit(QStringLiteral("/destek"), QStringLiteral("/destek"));
}

// A route with a native screen stays in the application: the window is brought forward and only
// then, if the service still runs, the route is changed. The browser is tried just for routes
// without one; when it doesn't open, the path is logged.
QCoro::Task<> DestekBildirimServisi::_hedefeGit(QString rota, QString yol) {
    const QPointer<DestekBildirimServisi> ben(this);
    if (ortam_.yerliRota && ortam_.yerliRota(rota)) {
        if (ortam_.oneGetir)
            co_await ortam_.oneGetir();
        if (ben && canli() && ortam_.rotaGit)
            ortam_.rotaGit(rota);
        co_return;
    }
    if (!ortam_.siteyiAc || !ortam_.siteyiAc(yol))
        qDebug().noquote()
            << QStringLiteral("[destek-bildirim] panel açılamadı (%1): tarayıcı başlatılamadı").arg(yol);
}

void DestekBildirimServisi::rotaDegisti(const QString &onceki, const QString &yeni) {
    // Moves within the support screens and out of them are ignored, or the picture would show
    // support itself.
    if (!canli() || destekRotasi(onceki) || !destekRotasi(yeni))
        return;
    // Requested while the old screen still stands; the result is a future, handed on as it is
    // without waiting.
    QFuture<QByteArray> png = oturum_.al<DestekEkranYakalayici>().yakala();
    QString etiket;
    if (const MenuDurumu *menu = oturum_.bul<MenuDurumu>())
        etiket = rotaEtiketi(menu->agac(), onceki).value_or(QString());
    const QDateTime zaman = ortam_.saat ? ortam_.saat() : QDateTime::currentDateTime();
    // Stored from the event loop, after the guard has returned; the label and time were taken
    // beforehand and belong to the old screen.
    QTimer::singleShot(0, this, [this, png = std::move(png), etiket = std::move(etiket), zaman] {
        if (canli())
            oturum_.al<DestekOncekiEkran>().ayarla({.png = png, .etiket = etiket, .zaman = zaman});
    });
}

DestekBildirimKaynagi::DestekBildirimKaynagi(Kapsayici &oturum) : oturum_(oturum) {}

DestekBildirimKaynagi::~DestekBildirimKaynagi() = default;

void DestekBildirimKaynagi::tut(QObject *kabuk) {
    if (servis_)
        return;
    AuthNotifier *auth = oturum_.bul<AuthNotifier>();
    const AuthState durum = auth ? auth->state() : AuthState{};
    const MobileUser *k = durum.girisYapan();
    if (!k || k->isKasaPersoneli || k->companyId <= 0)
        return;
    kabuk_ = kabuk;
    if (auto *pencere = qobject_cast<QWidget *>(kabuk))
        oturum_.al<DestekEkranYakalayici>().pencereAyarla(pencere);
    // The preferences stay loaded, so the card's sound is the user's.
    oturum_.al<BildirimTercihleriNotifier>();
    servis_ = std::make_unique<DestekBildirimServisi>(oturum_, k->id, k->companyId, k->name,
                                                      destekBildirimOrtamiProvider(oturum_, kabuk));
    servis_->_baslat();
    // The service goes with the shell; after that a new call can start another.
    connect(kabuk, &QObject::destroyed, this, [this] { servis_.reset(); });
}

DestekBildirimServisi *destekBildirimServisiProvider(Kapsayici &oturum) {
    DestekBildirimKaynagi *k = oturum.bul<DestekBildirimKaynagi>();
    return k ? k->servis() : nullptr;
}

} // namespace tarvix
