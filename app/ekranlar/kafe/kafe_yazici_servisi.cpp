#include "app/ekranlar/kafe/kafe_yazici_servisi.h"

#include "app/bildirim/tek_atis_zamanlayici.h"
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_mutfak_yazici.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "app/yazdirma/yazici_hatasi.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

#include <QDebug>
#include <QElapsedTimer>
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

// The same line is printed at most every 30 s: a cycle every 5 s must not fill the log.
void log(const QString &metin) {
    static QString son;
    static QElapsedTimer saat;
    if (metin == son && saat.isValid() && saat.elapsed() < 30000)
        return;
    son = metin;
    saat.start();
    qDebug().noquote() << QStringLiteral("[kafe-yazici] ") + metin;
}

QString hataYazisi(std::exception_ptr hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const YaziciHatasi &e) {
        return e.mesaj();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("bilinmeyen hata");
}

// Why the server refused: the data's "sebep", else its code, else the message.
QString sebep(const KafeHata &h) {
    const QString s = kfMetin(h.veri(), {"sebep"});
    if (!s.isEmpty())
        return s;
    return h.sunucuKodu().isEmpty() ? h.mesaj() : h.sunucuKodu();
}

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
    KafeBildirilecekler harita = kayitli(*yerel, firma);
    if (zaman)
        harita.insert(id, *zaman);
    else if (!harita.remove(id))
        co_return;
    try {
        co_await yerel->bildirilecekAyarla(firma, std::move(harita));
    } catch (const std::exception &e) {
        log(QStringLiteral("bildirilecek fişler kaydedilemedi: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace

bool KafeFisYaziciServisi::turSuruyor_ = false;

KafeFisYaziciServisi::KafeFisYaziciServisi(KafeYaziciOrtami ortam,
                                           std::unique_ptr<TekAtisZamanlayici> zamanlayici, QObject *ust)
    : QObject(ust), ortam_(std::move(ortam)), zamanlayici_(std::move(zamanlayici)) {
    if (!zamanlayici_)
        zamanlayici_ = std::make_unique<QtTekAtisZamanlayici>();
    if (!ortam_.saat)
        ortam_.saat = [] {
            return QDateTime::currentDateTime();
        };
    if (!ortam_.hafiza)
        ortam_.hafiza = std::make_shared<KafeYaziciHafizasi>();
}

KafeFisYaziciServisi::~KafeFisYaziciServisi() {
    durdur();
}

void KafeFisYaziciServisi::baslat() {
    if (basladi_ || durduruldu_)
        return;
    basladi_ = true;
    zorla_ = true;
    kayitliBildirilecekleriAl();
    const KafeOturum oturum = ortam_.oturum;
    KafeYaziciHafizasi &hafiza = *ortam_.hafiza;
    if (ortam_.mutfakYetkisi && oturum.firmaId >= 1 && hafiza.esitlenen != oturum) {
        hafiza.esitlenen = oturum;
        tanimEsitle(oturum.firmaId);
    }
    const bool yaziciPc = ortam_.yerelAyar.deger().yaziciPcMi(oturum.firmaId);
    durum_ = KafeYaziciDurumu{};
    durum_.aktif = yaziciPc && ortam_.mutfakYetkisi;
    durum_.yetkisiz = !ortam_.mutfakYetkisi && yaziciPc && oturum.firmaId >= 1;
    if (durum_.yetkisiz && hafiza.uyarilan != oturum) {
        hafiza.uyarilan = oturum;
        QTimer::singleShot(0, this, [this] { uyar(kYetkisizBaslik, kYetkisizGovde); });
    }
    if (durum_.aktif)
        planla(0ms);
}

void KafeFisYaziciServisi::durdur() {
    if (durduruldu_)
        return;
    durduruldu_ = true;
    zamanlayici_->iptal();
}

void KafeFisYaziciServisi::durumYaz(const KafeYaziciDurumu::Degisiklik &d) {
    if (!canli())
        return;
    durum_ = durum_.copyWith(d);
    Q_EMIT degisti(durum_);
}

KafeFisYaziciServisi::ms KafeFisYaziciServisi::geriCekilme(int n) {
    const int us = std::clamp(n - 1, 0, 4);
    return std::min<ms>(ms(15s) * (1 << us), ms(300s));
}

void KafeFisYaziciServisi::planla(ms gecikme) {
    zamanlayici_->iptal();
    if (canli())
        zamanlayici_->kur(gecikme, [this] { yokla(); });
}

void KafeFisYaziciServisi::yoklaSimdi() {
    zorla_ = true;
    if (!canli() || !durum_.aktif)
        return;
    if (calisiyor_)
        ardindanYokla_ = true;
    else
        planla(0ms);
}

QCoro::Task<> KafeFisYaziciServisi::yokla() {
    if (!canli() || calisiyor_)
        co_return;
    // Another service's cycle (one being replaced) may still hold a ticket in hand.
    if (turSuruyor_) {
        planla(1s);
        co_return;
    }
    QPointer<KafeFisYaziciServisi> ben(this);
    ms gecikme = 5s;
    std::exception_ptr hata;
    try {
        gecikme = co_await tur();
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (hata) {
        log(QStringLiteral("beklenmeyen hata: ") + hataYazisi(hata));
        gecikme = 5s;
    }
    if (!canli())
        co_return;
    if (ardindanYokla_) {
        ardindanYokla_ = false;
        gecikme = 0ms;
    }
    planla(gecikme);
}

QCoro::Task<KafeFisYaziciServisi::ms> KafeFisYaziciServisi::tur() {
    if (!canli() || calisiyor_)
        co_return 300s;
    QPointer<KafeFisYaziciServisi> ben(this);
    if (esitleniyor_) {
        co_await sinyalYaDaSon(this, &KafeFisYaziciServisi::esitlemeBitti);
        if (!ben)
            co_return 300s;
    }
    if (!canli() || !durum_.aktif || calisiyor_ || turSuruyor_)
        co_return 300s;
    calisiyor_ = true;
    turSuruyor_ = true;
    ms gecikme = 300s;
    std::exception_ptr hata;
    try {
        gecikme = co_await turIc();
    } catch (...) {
        hata = std::current_exception();
    }
    turSuruyor_ = false;
    if (ben)
        calisiyor_ = false;
    if (hata)
        std::rethrow_exception(hata);
    co_return gecikme;
}

QCoro::Task<KafeFisYaziciServisi::ms> KafeFisYaziciServisi::turIc() {
    QPointer<KafeFisYaziciServisi> ben(this);
    // The process's, so they stay when this service goes while a ticket prints.
    KafeIstemci &istemci = ortam_.istemci;
    KafeYerelAyarNotifier &yerel = ortam_.yerelAyar;
    KafeMutfakYazdirici &yazdirici = ortam_.yazdirici;
    const qint64 firma = ortam_.oturum.firmaId;
    const QString cihaz = ortam_.cihaz;

    co_await bildirilemeyenleriGonder();
    if (!ben || !canli())
        co_return 300s;

    const KafeYerelAyar ayar = yerel.deger();
    const std::optional<QString> sorun = co_await yazdirici.sorun(ayar);
    if (!ben || !canli())
        co_return 300s;
    if (sorun) {
        yaziciHatasi(*sorun);
        co_return 60s;
    }

    const QDateTime simdiki = simdi();
    bool vakti =
        !sonTur_ || sonTur_->msecsTo(simdiki) >= 60000LL * carpan_ || zorla_ || !tekrarlar_.isEmpty();
    bool degisti = false;
    KafeMutfakListesi liste;
    std::exception_ptr hata;
    try {
        const QString rev = rev_;
        liste = co_await istemci.mutfak(rev, KafeEkran::tumu);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben || !canli())
        co_return 300s;
    if (hata) {
        if (!vakti)
            co_return hataIsle(KafeHata::den(hata));
    } else {
        degisti = !liste.degismedi && (liste.rev.isEmpty() || liste.rev != rev_);
        if (!liste.rev.isEmpty())
            rev_ = liste.rev;
        if (!liste.degismedi)
            basilmamis_ = basilmamisVar(liste);
        hataSayisi_ = 0;
        if (basilmamis_) {
            carpan_ = 1;
            vakti = vakti || !sonTur_ || sonTur_->msecsTo(simdiki) >= 60000;
        }
        if (!degisti && !vakti) {
            hatasiz();
            durumYaz({.hata = QString(),
                      .hataTuru = KafeYaziciHataTuru::yok,
                      .sonYoklama = std::optional<QDateTime>(simdiki)});
            co_return 5s;
        }
    }

    const bool bosta = !degisti && !zorla_ && tekrarlar_.isEmpty() && !basilmamis_;
    if (!bosta)
        carpan_ = 1;
    zorla_ = false;
    sonTur_ = simdiki;
    QSet<qint64> alinanlar;
    int cakisma = 0;
    for (int k = 0; k < kTurBasinaFis; ++k) {
        if (!ben || !canli())
            co_return 300s;
        const qint64 istenen = tekrarlar_.isEmpty() ? 0 : tekrarlar_.first();
        std::optional<KafeMutfakFisi> fis;
        hata = nullptr;
        try {
            fis = co_await istemci.fisAl(cihaz, istenen);
        } catch (...) {
            hata = std::current_exception();
        }
        // A ticket taken for a service that went meanwhile stays leased to this computer: the
        // next service takes it again.
        if (!ben || !canli())
            co_return 300s;
        if (hata) {
            const KafeHata h = KafeHata::den(hata);
            const std::optional<int> kod = h.kod();
            if (h.kodMu(QStringLiteral("cihaz_tanimsiz")))
                co_return tanimsiz();
            if (istenen > 0 && (kod == 409 || (kod == 404 && !h.ucYok()))) {
                log(QStringLiteral("#") + QString::number(istenen) + QStringLiteral(" yeniden alınamadı (") +
                    sebep(h) + QStringLiteral("); atlandı."));
                tekrarlar_.removeAll(istenen);
                durumYaz({.bekleyenBaski = int(tekrarlar_.size())});
                continue;
            }
            if (kod == 409 && h.kodMu(QStringLiteral("baska_cihazda"))) {
                durumYaz({.baskaCihazda = true,
                          .hata = QString(),
                          .hataTuru = KafeYaziciHataTuru::yok,
                          .sonYoklama = std::optional<QDateTime>(simdi())});
                co_return 30s;
            }
            if (kod == 409) {
                log(QStringLiteral("fiş atlandı (") + sebep(h) + QLatin1Char(')'));
                if (++cakisma >= 3)
                    co_return 5s;
                continue;
            }
            co_return hataIsle(h);
        }
        hataSayisi_ = 0;
        if (!fis) {
            if (istenen > 0) {
                tekrarlar_.removeAll(istenen);
                cakisma = 0;
                continue;
            }
            basilmamis_ = false;
            if (bosta && k == 0)
                carpan_ = std::min(2 * carpan_, kEnBuyukCarpan);
            hatasiz();
            durumYaz({.baskaCihazda = false,
                      .bekleyenBaski = int(tekrarlar_.size()),
                      .hata = QString(),
                      .hataTuru = KafeYaziciHataTuru::yok,
                      .sonYoklama = std::optional<QDateTime>(simdi())});
            co_return 5s;
        }
        carpan_ = 1;
        const qint64 id = fis->id;
        if (alinanlar.contains(id))
            co_return 5s;
        alinanlar.insert(id);

        // Printed before and its report still owed: reported, not printed again, unless the
        // kitchen asked for it to be printed again.
        if (bildirilecek_.contains(id) && !fis->yenidenBasim) {
            tekrarlar_.removeAll(id);
            co_await basildiBildir(id);
            if (!ben || !canli())
                co_return 300s;
            if (bildirilecek_.contains(id))
                co_return 5s;
            cakisma = 0;
            continue;
        }

        durumYaz({.basiyor = true,
                  .baskaCihazda = false,
                  .sonFis = etiket(*fis),
                  .sonYoklama = std::optional<QDateTime>(simdi())});
        hata = nullptr;
        try {
            co_await yazdirici.yazdir(*fis, ayar);
        } catch (...) {
            hata = std::current_exception();
        }
        if (hata) {
            if (!ben || !canli())
                co_return 300s;
            const QString mesaj = hataYazisi(hata);
            log(QStringLiteral("fiş basılamadı (#") + QString::number(id) + QStringLiteral("): ") + mesaj);
            if (!tekrarlar_.contains(id))
                tekrarlar_.append(id);
            yaziciHatasi(mesaj);
            co_return 60s;
        }
        // Owed before its report goes: whatever happens to this service or to the reply now, the
        // next cycle reports the ticket instead of printing it again.
        const QDateTime basildi = ben ? simdi() : QDateTime::currentDateTime();
        if (ben)
            bildirilecek_.insert(id, basildi);
        const std::optional<QDateTime> borc = basildi;
        co_await kayitDegistir(&yerel, firma, id, borc);
        if (!ben || !canli())
            co_return 300s;
        tekrarlar_.removeAll(id);
        sonUyari_.clear();
        durumYaz({.basilanSayisi = durum_.basilanSayisi + 1,
                  .basiyor = false,
                  .bekleyenBaski = int(tekrarlar_.size()),
                  .hata = QString(),
                  .hataTuru = KafeYaziciHataTuru::yok,
                  .sonBaski = simdi()});
        co_await basildiBildir(id);
        if (!ben || !canli())
            co_return 300s;
        if (bildirilecek_.contains(id))
            co_return 5s;
        cakisma = 0;
    }
    co_return 0ms;
}

bool KafeFisYaziciServisi::basilmamisVar(const KafeMutfakListesi &liste) const {
    const QSet<KafeIstasyon> &istasyonlar = ortam_.hafiza->istasyonlar;
    for (const KafeMutfakFisi &f : liste.fisler)
        if ((f.basimDurumu == u"bekliyor" || f.basimDurumu == u"alindi") &&
            (istasyonlar.isEmpty() || istasyonlar.contains(f.istasyon)))
            return true;
    return false;
}

void KafeFisYaziciServisi::kayitliBildirilecekleriAl() {
    const KafeBildirilecekler kayit = kayitli(ortam_.yerelAyar, ortam_.oturum.firmaId);
    for (auto it = kayit.cbegin(); it != kayit.cend(); ++it)
        bildirilecek_.insert(it.key(), it.value());
}

QCoro::Task<> KafeFisYaziciServisi::basildiBildir(qint64 id) {
    QPointer<KafeFisYaziciServisi> ben(this);
    KafeIstemci &istemci = ortam_.istemci;
    KafeYerelAyarNotifier &yerel = ortam_.yerelAyar;
    const qint64 firma = ortam_.oturum.firmaId;
    const QString cihaz = ortam_.cihaz;
    std::exception_ptr hata;
    try {
        co_await istemci.fisBasildi(id, cihaz);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!hata) {
        if (ben)
            bildirilecekCikar(id);
        else {
            const std::optional<QDateTime> yok;
            co_await kayitDegistir(&yerel, firma, id, yok);
        }
        co_return;
    }
    if (!ben)
        co_return;
    const KafeHata h = KafeHata::den(hata);
    const std::optional<int> kod = h.kod();
    if (kod == 409) {
        if (h.kodMu(QStringLiteral("baska_cihazda")))
            log(QStringLiteral("#") + QString::number(id) +
                QStringLiteral(" basıldı ama kira başka bilgisayara geçmiş; yeniden basılmayacak."));
        bildirilecekCikar(id);
        co_return;
    }
    if ((kod == 404 && !h.ucYok()) || kod == 422) {
        bildirilecekCikar(id);
        co_return;
    }
    if (!bildirilecek_.contains(id)) {
        const QDateTime zaman = simdi();
        bildirilecek_.insert(id, zaman);
        kayitDegistir(&yerel, firma, id, zaman);
    }
    log(QStringLiteral("#") + QString::number(id) + QStringLiteral(" basıldı ama sunucuya bildirilemedi: ") +
        h.mesaj());
}

void KafeFisYaziciServisi::bildirilecekCikar(qint64 id) {
    if (!bildirilecek_.remove(id) && !kayitli(ortam_.yerelAyar, ortam_.oturum.firmaId).contains(id))
        return;
    kayitDegistir(&ortam_.yerelAyar, ortam_.oturum.firmaId, id, std::nullopt);
}

QCoro::Task<> KafeFisYaziciServisi::bildirilemeyenleriGonder() {
    QPointer<KafeFisYaziciServisi> ben(this);
    // What another service of this computer recorded meanwhile (one replaced while it printed).
    kayitliBildirilecekleriAl();
    const QList<qint64> idler = bildirilecek_.keys();
    for (const qint64 id : idler) {
        if (!ben || !canli())
            co_return;
        co_await basildiBildir(id);
        if (!ben || bildirilecek_.contains(id))
            co_return;
    }
}

KafeFisYaziciServisi::ms KafeFisYaziciServisi::hataIsle(const KafeHata &hata) {
    ++hataSayisi_;
    if (hata.ucYok()) {
        durumYaz({.hata = KafeHata::kUcYok, .hataTuru = KafeYaziciHataTuru::etkinDegil});
        return 300s;
    }
    const std::optional<int> kod = hata.kod();
    if (kod == 401 || kod == 403 || kod == 426) {
        durumYaz({.hata = hata.mesaj(), .hataTuru = KafeYaziciHataTuru::yetki});
        return 300s;
    }
    durumYaz({.hata = hata.mesaj(), .hataTuru = KafeYaziciHataTuru::ag});
    return geriCekilme(hataSayisi_);
}

QCoro::Task<> KafeFisYaziciServisi::tanimEsitle(qint64 firma) {
    esitleniyor_ = true;
    QPointer<KafeFisYaziciServisi> ben(this);
    KafeIstemci &istemci = ortam_.istemci;
    KafeYerelAyarNotifier &yerel = ortam_.yerelAyar;
    const std::shared_ptr<KafeYaziciHafizasi> hafiza = ortam_.hafiza;
    const QString cihaz = ortam_.cihaz;
    try {
        const KafeYaziciListesi liste = co_await istemci.yazicilar(cihaz);
        // The sign-in's answer, also when this service was replaced meanwhile: the next one
        // relies on it.
        hafiza->istasyonlar = liste.buCihazIstasyonlari;
        co_await yerel.yaziciPcAyarla(firma, !liste.buCihazIstasyonlari.isEmpty());
    } catch (...) {
        log(QStringLiteral("yazıcı tanımı eşitlenemedi: ") + kfHataMetni(std::current_exception()));
    }
    if (!ben)
        co_return;
    esitleniyor_ = false;
    Q_EMIT esitlemeBitti();
}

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

KafeFisYaziciServisi::ms KafeFisYaziciServisi::tanimsiz() {
    durumYaz({.basiyor = false,
              .hata = kTanimsiz,
              .hataTuru = KafeYaziciHataTuru::tanimsiz,
              .sonYoklama = std::optional<QDateTime>(simdi())});
    uyar(kYetkisizBaslik, kTanimsiz);
    return 300s;
}

void KafeFisYaziciServisi::uyar(const QString &baslik, const QString &govde) {
    // One card per distinct warning: the same one again waits until a quiet cycle.
    const QString anahtar = baslik + QLatin1Char('\n') + govde;
    if (!canli() || anahtar == sonUyari_)
        return;
    sonUyari_ = anahtar;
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
    connect(
        &kafeYerelAyarProvider(oturum), &KafeYerelAyarNotifier::degisti, this, [this] { yenidenKur(); },
        Qt::QueuedConnection);
}

KafeFisYaziciKaynagi::~KafeFisYaziciKaynagi() {
    servis_.reset();
}

KafeYaziciDurumu KafeFisYaziciKaynagi::durum() const {
    return servis_ ? servis_->durum() : KafeYaziciDurumu{};
}

void KafeFisYaziciKaynagi::tut(QObject *izleyici) {
    if (!izleyici || izleyiciler_.contains(izleyici))
        return;
    izleyiciler_.append(izleyici);
    connect(izleyici, &QObject::destroyed, this, [this, izleyici] {
        izleyiciler_.removeAll(izleyici);
        yenidenKur();
    });
    yenidenKur();
}

std::optional<KafeFisYaziciKaynagi::Anahtar> KafeFisYaziciKaynagi::anahtar() const {
    const AuthNotifier *auth = oturum_.bul<AuthNotifier>();
    if (!auth)
        return std::nullopt;
    const AuthState &d = auth->state();
    if (d.status != AuthStatus::authenticated || !d.user)
        return std::nullopt;
    const KafeOturum oturum{d.user->companyId, d.user->id};
    return Anahtar{.oturum = oturum,
                   .yaziciPc = kafeYerelAyarProvider(oturum_).deger().yaziciPcMi(oturum.firmaId),
                   .mutfak = KafeYetki::kullanicidan(&*d.user).mutfak};
}

void KafeFisYaziciKaynagi::yenidenKur() {
    const std::optional<Anahtar> yeni = izleyiciler_.isEmpty() ? std::nullopt : anahtar();
    if (yeni == anahtar_ && bool(servis_) == bool(yeni))
        return;
    const bool vardi = bool(servis_);
    servis_.reset();
    anahtar_ = yeni;
    if (yeni) {
        KafeYaziciOrtami ortam{.istemci = kafeIstemciProvider(oturum_),
                               .yerelAyar = kafeYerelAyarProvider(oturum_),
                               .yazdirici = kafeMutfakYazdiriciProvider(oturum_),
                               .uyar = kafeUyariProvider(oturum_),
                               .cihaz = kfCihazUid(cihazAnahtariProvider(oturum_)),
                               .oturum = yeni->oturum,
                               .mutfakYetkisi = yeni->mutfak,
                               .hafiza = hafiza_,
                               .saat = {}};
        servis_ = std::make_unique<KafeFisYaziciServisi>(std::move(ortam));
        connect(servis_.get(), &KafeFisYaziciServisi::degisti, this, &KafeFisYaziciKaynagi::degisti);
        servis_->baslat();
    }
    if (vardi || servis_)
        Q_EMIT degisti();
}

KafeFisYaziciServisi *kafeFisYaziciProvider(Kapsayici &oturum) {
    auto *kaynak = oturum.bul<KafeFisYaziciKaynagi>();
    return kaynak ? kaynak->servis() : nullptr;
}

void kafeFisYazicisiniTut(Kapsayici &oturum, QObject *izleyici) {
    oturum.al<KafeFisYaziciKaynagi>().tut(izleyici);
}

} // namespace tarvix
