#include "app/guncelleme/guncelleme_kapisi.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QDebug>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorosignal.h>

#include <cmath>
#include <memory>

namespace tarvix {

namespace {

qint64 monotonMs() {
    static QElapsedTimer saat = [] {
        QElapsedTimer s;
        s.start();
        return s;
    }();
    return saat.elapsed();
}

} // namespace

GuncellemeKapisi::GuncellemeKapisi(QObject *ust)
    : QObject(ust), saat_(monotonMs),
      tarayici_([](const QUrl &adres) { return QDesktopServices::openUrl(adres); }) {
    periyot_.setInterval(kDenetimAraligiSn * 1000);
    connect(&periyot_, &QTimer::timeout, this, [this] { denetle(); });
}

void GuncellemeKapisi::baslat() {
    periyot_.start();
    if (auto *uygulama = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(uygulama, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive)
                odakDenetimi();
        });
    QTimer::singleShot(0, this, [this] { denetle(); });
}

void GuncellemeKapisi::ayarla(GuncellemeDurumu durum) {
    if (durum == durum_)
        return;
    durum_ = std::move(durum);
    Q_EMIT durumDegisti(durum_);
}

void GuncellemeKapisi::denetimBasladi() {
    sonDenetim_ = saat_();
    GuncellemeDurumu yeni = durum_;
    yeni.denetleniyor = true;
    ayarla(std::move(yeni));
}

QCoro::Task<> GuncellemeKapisi::denetle() {
    QPointer<GuncellemeKapisi> ben(this);
    if (otomatikSuruyor_) {
        co_await qCoro(this, &GuncellemeKapisi::denetimBitti);
        co_return;
    }
    if (durum_.asama || !denetleyici_)
        co_return;
    otomatikSuruyor_ = true;
    denetimBasladi();
    const Denetleyici denetleyici = denetleyici_;
    GuncellemeBilgisi cevap;
    try {
        cevap = co_await denetleyici();
    } catch (...) {
        // An automatic check keeps quiet: the state simply stays.
    }
    if (!ben)
        co_return;
    ben->otomatikSuruyor_ = false;
    ben->sonucuIsle(cevap);
    Q_EMIT ben->denetimBitti();
}

void GuncellemeKapisi::sonucuIsle(const GuncellemeBilgisi &cevap) {
    GuncellemeDurumu yeni = durum_;
    yeni.denetleniyor = false;
    // An answer that cannot be installed never replaces one that can: a server that loses the
    // digest for a while must not take the install button away.
    if (cevap.guncellemeVar && !yeni.asama && !(yeni.bilgi.kurulabilir() && !cevap.kurulabilir())) {
        yeni.zorunlu = yeni.zorunlu || cevap.zorunlu;
        yeni.ertelendi = yeni.ertelendi && yeni.bilgi.surum == cevap.surum;
        yeni.bilgi = yeni.zorunlu ? cevap.zorunluOlarak() : cevap;
    }
    ayarla(std::move(yeni));
}

void GuncellemeKapisi::odakDenetimi() {
    if (sonDenetim_ && saat_() - *sonDenetim_ < qint64(kOdakEsigiSn) * 1000)
        return;
    denetle();
}

QCoro::Task<ElleDenetimSonucu> GuncellemeKapisi::elleDenetle() {
    QPointer<GuncellemeKapisi> ben(this);
    if (durum_.asama)
        co_return ElleDenetimSonucu::yeniSurum;
    while (ben && (ben->otomatikSuruyor_ || ben->durum_.denetleniyor))
        co_await qCoro(ben.data(), &GuncellemeKapisi::denetimBitti);
    if (!ben)
        co_return ElleDenetimSonucu::denetlenemedi;
    // Not a failed check: telling the user to look at the connection would send them after a
    // fault that is not there.
    if (!denetleyici_)
        co_return ElleDenetimSonucu::servisYok;
    if (durum_.asama)
        co_return ElleDenetimSonucu::yeniSurum;

    denetimBasladi();
    const Denetleyici denetleyici = denetleyici_;
    std::optional<GuncellemeBilgisi> cevap;
    try {
        cevap = co_await denetleyici();
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[guncelleme] güncelleme denetlenemedi:" << QString::fromUtf8(hata.what());
    } catch (...) {
        qWarning().noquote() << "[guncelleme] güncelleme denetlenemedi";
    }
    if (!ben)
        co_return ElleDenetimSonucu::denetlenemedi;
    ElleDenetimSonucu sonuc = ElleDenetimSonucu::denetlenemedi;
    if (cevap) {
        ben->sonucuIsle(*cevap);
        if (!ben->durum_.bilgi.guncellemeVar) {
            sonuc = ElleDenetimSonucu::guncel;
        } else {
            GuncellemeDurumu yeni = ben->durum_;
            yeni.ertelendi = false;
            ben->ayarla(std::move(yeni));
            sonuc = ElleDenetimSonucu::yeniSurum;
        }
    } else {
        GuncellemeDurumu yeni = ben->durum_;
        yeni.denetleniyor = false;
        ben->ayarla(std::move(yeni));
    }
    Q_EMIT ben->denetimBitti();
    co_return sonuc;
}

QCoro::Task<> GuncellemeKapisi::kur() {
    QPointer<GuncellemeKapisi> ben(this);
    if (durum_.asama || !durum_.bilgi.guncellemeVar)
        co_return;
    GuncellemeDurumu basla = durum_;
    basla.asama = GuncellemeAsamasi::indiriliyor;
    basla.oran = 0.0;
    basla.alinan = 0;
    basla.toplam = basla.bilgi.dosyaBoyutu;
    basla.hata.reset();
    ayarla(std::move(basla));

    GuncellemeBilgisi bilgi = durum_.bilgi;
    if (!bilgi.kurulabilir() && denetleyici_) {
        // A version known only from a 426 lacks the digest: the check brings it.
        const Denetleyici denetleyici = denetleyici_;
        std::optional<GuncellemeBilgisi> yeniBilgi;
        try {
            yeniBilgi = co_await denetleyici();
        } catch (...) {
        }
        if (!ben)
            co_return;
        if (yeniBilgi && yeniBilgi->kurulabilir()) {
            bilgi = ben->durum_.zorunlu ? yeniBilgi->zorunluOlarak() : *yeniBilgi;
            GuncellemeDurumu yeni = ben->durum_;
            yeni.bilgi = bilgi;
            yeni.toplam = bilgi.dosyaBoyutu;
            ben->ayarla(std::move(yeni));
        }
    }

    std::optional<QString> hata;
    if (!ben->kurucu_) {
        hata = QStringLiteral("Güncelleme tamamlanamadı: bu yapıda güncelleme servisi yok.");
    } else {
        auto sonYuzde = std::make_shared<int>(-1);
        IlerlemeBildirimi ilerleme = [ben, sonYuzde](const GuncellemeIlerleme &rapor) {
            if (ben)
                ben->ilerlemeIsle(rapor, *sonYuzde);
        };
        const Kurucu kurucu = ben->kurucu_;
        try {
            co_await kurucu(bilgi, ilerleme);
        } catch (const GuncellemeHatasi &h) {
            hata = h.mesaj();
        } catch (const std::exception &h) {
            hata = QStringLiteral("Güncelleme tamamlanamadı: ") + QString::fromUtf8(h.what());
        } catch (...) {
            hata = QStringLiteral("Güncelleme tamamlanamadı: bilinmeyen hata");
        }
    }
    if (!ben || !hata)
        co_return;
    GuncellemeDurumu yeni = ben->durum_;
    yeni.asama.reset();
    yeni.hata = hata;
    ben->ayarla(std::move(yeni));
}

void GuncellemeKapisi::ilerlemeIsle(const GuncellemeIlerleme &rapor, int &sonYuzde) {
    const int yuzde = int(std::floor(std::clamp(rapor.oran, 0.0, 1.0) * 100.0));
    if (durum_.asama == rapor.asama && yuzde == sonYuzde)
        return;
    sonYuzde = yuzde;
    GuncellemeDurumu yeni = durum_;
    yeni.asama = rapor.asama;
    yeni.oran = std::clamp(rapor.oran, 0.0, 1.0);
    if (rapor.asama == GuncellemeAsamasi::indiriliyor && rapor.toplam > 0) {
        yeni.alinan = rapor.alinan;
        yeni.toplam = rapor.toplam;
    }
    ayarla(std::move(yeni));
}

void GuncellemeKapisi::ertele() {
    if (durum_.zorunlu || durum_.asama)
        return;
    GuncellemeDurumu yeni = durum_;
    yeni.ertelendi = true;
    yeni.hata.reset();
    ayarla(std::move(yeni));
}

void GuncellemeKapisi::tarayicidanIndir() {
    const QString adres = durum_.bilgi.indirmeAdresi;
    if (adres.isEmpty())
        return;
    if (!tarayiciAdresiUygunMu(adres)) {
        qWarning().noquote() << "[guncelleme] izin verilmeyen indirme adresi açılmadı";
        return;
    }
    if (!tarayici_ || !tarayici_(QUrl(adres))) {
        GuncellemeDurumu yeni = durum_;
        yeni.hata = QStringLiteral("Tarayıcı açılamadı. Adres: ") + adres;
        ayarla(std::move(yeni));
    }
}

void GuncellemeKapisi::guncellemeGerekliBildir(const Json &data) {
    if (!(durum_.zorunlu && durum_.bilgi.guncellemeVar)) {
        const QString surum = azS(azAlan(data, "version")).trimmed();
        const QString adres = azS(azAlan(data, "download_url")).trimmed();
        GuncellemeDurumu yeni = durum_;
        if (!yeni.bilgi.guncellemeVar || (!surum.isEmpty() && surum != yeni.bilgi.surum)) {
            GuncellemeBilgisi bilgi;
            bilgi.guncellemeVar = true;
            bilgi.zorunlu = true;
            bilgi.surum = surum;
            if (adres.startsWith(QLatin1String("https://")))
                bilgi.indirmeAdresi = adres;
            yeni.bilgi = bilgi;
        } else {
            yeni.bilgi = yeni.bilgi.zorunluOlarak();
        }
        yeni.zorunlu = true;
        yeni.ertelendi = false;
        ayarla(std::move(yeni));
    }
    Q_EMIT guncellemeGerekli(data);
    if (!durum_.bilgi.kurulabilir())
        denetle();
}

void GuncellemeKapisi::asamaAyarla(std::optional<GuncellemeAsamasi> asama) {
    GuncellemeDurumu yeni = durum_;
    yeni.asama = asama;
    ayarla(std::move(yeni));
}

} // namespace tarvix
