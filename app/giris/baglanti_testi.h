#pragma once

#include "app/giris/baglanti_testi_ayarlari.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BaglantiYoklayici;
enum class TcpHataTuru;

enum class AdimDurumu { bekliyor, calisiyor, basarili, uyari, hata, atlandi };

struct TestAdimi {
    QString anahtar;
    QString baslik;
    AdimDurumu durum = AdimDurumu::bekliyor;
    QString detay; // the one-line result
    QStringList notlar;
    std::optional<std::chrono::milliseconds> sure; // set once the step has run
};

// The time limit of each step of the connection test.
struct AdimSureleri {
    std::chrono::milliseconds dns{10000};
    std::chrono::milliseconds tcp{10000};
    std::chrono::milliseconds tls{10000};
    std::chrono::milliseconds https{18000};
    std::chrono::milliseconds depo{6000};
    std::chrono::milliseconds cihaz{10000};
};

// The error's text on one line, at most enFazla characters (longer: cut with "…").
QString kisaHata(const std::exception &hata, int enFazla = 200);

// One run of the connection test: probes, one after the other, the road from this computer to
// the API host and explains what it found. It never sends the session's token and never goes
// through the shared HTTP client, so a 401 here ends no session.
class BaglantiTesti {
public:
    using Sureler = AdimSureleri;

    // tabanUrl: the API's base address (apiTabanUrl()); the test asks for "<tabanUrl>/auth/me".
    BaglantiTesti(std::shared_ptr<BaglantiYoklayici> yoklayici, const QUrl &tabanUrl,
                  BaglantiTestiAyarlari ayarlar = BaglantiTestiAyarlari::varsayilan(), Sureler sureler = {});
    ~BaglantiTesti();

    // Runs every step once; degisti is called before and after each step and at the end. Never
    // fails: a step's failure is that step's result. The test must outlive the run.
    QCoro::Task<> calistir(std::function<void()> degisti = {});

    const QList<TestAdimi> &adimlar() const { return adimlar_; }
    const TestAdimi &adim(const QString &anahtar) const;

    const QUrl &hedef() const { return hedef_; }
    QString host() const { return hedef_.host(); }
    int port() const;
    // The address the host must resolve to; only for the production host.
    std::optional<QString> beklenenAdres() const;

    bool bitti() const { return bitti_; }
    const QStringList &cozulenAdresler() const { return cozulenAdresler_; }
    // This computer's UTC time minus the server's Date header, once the HTTPS step has read one.
    std::optional<std::chrono::milliseconds> saatFarki() const { return saatFarki_; }

    int uyariSayisi() const;
    int hataSayisi() const;
    QString sonucOzeti() const;
    QStringList oneriler() const;
    QString rapor() const;

private:
    TestAdimi &adimRef(const QString &anahtar);
    QCoro::Task<> adimCalistir(QString anahtar);
    QCoro::Task<> dns();
    QCoro::Task<> tcp();
    QCoro::Task<> tls();
    QCoro::Task<> https();
    QCoro::Task<> depo();
    QCoro::Task<> cihaz();
    void vekil();
    void surum();
    void saatFarkiniIsle(const std::optional<QString> &tarihBasligi);
    bool durumda(const QString &anahtar, AdimDurumu durum) const;

    static QString tekSatir(const QString &metin, int enFazla = 200);
    static QString sn(std::chrono::milliseconds sure);
    static QString sureMetni(std::chrono::milliseconds sure);
    static QString tarih(const QDateTime &zaman);

    friend QString kisaHata(const std::exception &hata, int enFazla);

    std::shared_ptr<BaglantiYoklayici> yoklayici_;
    QUrl hedef_;
    BaglantiTestiAyarlari ayarlar_;
    Sureler sureler_;
    QList<TestAdimi> adimlar_;
    std::optional<QDateTime> baslangic_;
    bool bitti_ = false;
    QStringList cozulenAdresler_;
    std::optional<std::chrono::milliseconds> saatFarki_;
    std::optional<TcpHataTuru> tcpHatasi_; // how the TCP step failed, once it has
};

// An HTTP date (RFC 1123, RFC 850 or asctime form) as UTC; none when it is not one.
std::optional<QDateTime> httpTarihiCoz(const QString &metin);

} // namespace tarvix
