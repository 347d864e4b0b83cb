#pragma once

#include "app/giris/baglanti_yoklayici.h"
#include "tests/destek/sahipli_bekleme.h"

#include <QObject>

#include <stdexcept>

namespace tarvix::test {

// How a scripted probe behaves: after a delay, it answers or fails with the given text.
struct Davranis {
    int gecikmeMs = 0;
    QString hata;
};

// A prober whose every probe answers as the test scripts it; by default a clean run against a
// healthy server. Probes copy what they need first, so one that overran its step may outlive
// the prober: it then fails at once, from a later turn of the event loop.
class SahteYoklayici final : public BaglantiYoklayici {
public:
    QStringList adresler{QStringLiteral("10.0.0.5")};
    Davranis dnsD, tcpD, tlsD, httpsD, depoD, cihazD;
    TlsSonucu tls{SertifikaBilgisi{QStringLiteral("CN=api.ornek.test"),
                                   QStringLiteral("C=US, O=Let's Encrypt, CN=R11"),
                                   QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC),
                                   QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC)},
                  std::nullopt};
    HttpsSonucu https{401, QStringLiteral("application/json"),
                      QStringLiteral("{\"success\":false,\"message\":\"Oturum yok\"}"), std::nullopt};
    CihazBilgisi cihaz{QStringLiteral("kasa-1"), QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
                       QStringLiteral("12, çekirdek 6.1.0")};
    std::optional<VekilAyari> vekil = VekilAyari{};
    bool uygulandi = false;
    QString karar = QStringLiteral("DIRECT");
    QDateTime saat = QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    int httpsIstekSayisi = 0;
    std::optional<TcpHataTuru> tcpTuru; // with tcpD.hata: the TCP failure as the system names it
    KorumaliSaklama saklama = KorumaliSaklama::kalici;

    QCoro::Task<> uygula(Davranis d) {
        if (d.gecikmeMs > 0) {
            SahipliBekleme bekleme = sahipliBekle(&omur_, std::chrono::milliseconds(d.gecikmeMs));
            if (!co_await bekleme)
                throw std::runtime_error("yoklayıcı kapandı");
        }
        if (!d.hata.isEmpty())
            throw std::runtime_error(d.hata.toStdString());
    }

    QCoro::Task<QStringList> dnsCoz(QString) override {
        const QStringList sonuc = adresler;
        co_await uygula(dnsD);
        co_return sonuc;
    }
    QCoro::Task<> tcpBaglan(QString, int) override {
        const std::optional<TcpHataTuru> tur = tcpTuru;
        Davranis d = tcpD;
        if (!tur || d.hata.isEmpty()) {
            co_await uygula(d);
            co_return;
        }
        const QString hata = d.hata;
        d.hata.clear();
        co_await uygula(d);
        throw TcpBaglantiHatasi(*tur, hata);
    }
    QCoro::Task<TlsSonucu> tlsElSikis(QString, int) override {
        const TlsSonucu sonuc = tls;
        co_await uygula(tlsD);
        co_return sonuc;
    }
    QCoro::Task<HttpsSonucu> httpsGet(QUrl) override {
        ++httpsIstekSayisi;
        const HttpsSonucu sonuc = https;
        co_await uygula(httpsD);
        co_return sonuc;
    }
    QCoro::Task<KorumaliSaklama> guvenliDepoDene() override {
        const KorumaliSaklama sonuc = saklama;
        co_await uygula(depoD);
        co_return sonuc;
    }
    QCoro::Task<CihazBilgisi> cihazBilgisi() override {
        const CihazBilgisi sonuc = cihaz;
        co_await uygula(cihazD);
        co_return sonuc;
    }
    std::optional<VekilAyari> vekilAyari() const override { return vekil; }
    bool vekilUygulandi() const override { return uygulandi; }
    QString vekilKarari(const QUrl &) const override { return karar; }
    QString isletimSistemiSurumu() const override {
        return QStringLiteral("Debian GNU/Linux 12 (linux 6.1.0)");
    }
    QString uygulamaSurumu() const override { return QStringLiteral("0.8.3"); }
    QDateTime simdi() const override { return saat; }

private:
    QObject omur_; // goes with the prober, ending the probes that wait
};

} // namespace tarvix::test
