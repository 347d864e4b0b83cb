// The stand-in's own answer to a page of its large lists, over loopback: started with 34,000
// invoices (--fatura-sayisi), 50,000 warehouse cards (--depo-urun-sayisi) and 20,000 orders on
// each marketplace (--pazaryeri-siparis) on a fixed day,
// signed in as the demo owner, each request the client sends for the outgoing and incoming invoice
// lists (the first page with its counters and totals, the next pages, a period, a chip, a sort, a
// status, a search) and for the warehouse's product list (the header, a page, the next pages, a
// search, a category, a stock state) and for a marketplace's orders tab (the month's summary, the
// last 30 days, the next pages, all time, a status, by amount, a search, late invoices) is timed from its
// sending to the whole answer read, in interleaved rounds; the stand-in's bare health check between them is
// the yardstick. Prints the median and the worst of each request and of each list, with the aims (a median
// under 30 ms; no marketplace orders answer over 100 ms, the first after the stand-in listened included),
// and one "olcum" line for scripts; exits 2 when an aim is missed.
//   demo_sunucu_sayfalari_bench [rounds, default 12]
#include "tests/destek/demo_sunucu_sureci.h"
#include "bench/olcum.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix::test;
using tarvix::bench::yuzdelik;

namespace {

// The stand-in's day: its generated invoices are dated back from it.
constexpr const char *kGun = "2026-03-18";

struct Istek {
    const char *liste; // "fatura", "depo" or "pazaryeri"
    const char *ad;
    QString yol;
    std::vector<double> sureler;
};

// A bare HTTP/1.1 client over one kept-alive loopback connection, blocking: the time measured is
// the stand-in's and the loopback's, not a client library's.
class Istemci {
public:
    explicit Istemci(QUrl adres) : adres_(std::move(adres)) {}
    QByteArray token;
    QByteArray son; // the last answer's body

    // The status and the time from sending to the last byte of the body read, in ms; 0 when the
    // connection failed.
    std::pair<int, double> iste(const QString &yolVeSorgu, const QByteArray &govde = {},
                                const QByteArray &ekBaslik = {}) {
        if (soket_.state() != QAbstractSocket::ConnectedState) {
            soket_.connectToHost(adres_.host(), quint16(adres_.port()));
            if (!soket_.waitForConnected(10000))
                return {0, 0};
        }
        QByteArray istek = (govde.isEmpty() ? "GET " : "POST ") + (adres_.path() + yolVeSorgu).toUtf8() +
                           " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n";
        if (!token.isEmpty())
            istek += "Authorization: Bearer " + token + "\r\n";
        istek += ekBaslik;
        if (!govde.isEmpty())
            istek += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(govde.size()) +
                     "\r\n";
        istek += "\r\n" + govde;
        QElapsedTimer saat;
        saat.start();
        soket_.write(istek);
        QByteArray gelen;
        qsizetype basliksonu = -1;
        qint64 uzunluk = -1;
        while (basliksonu < 0 || gelen.size() < basliksonu + 4 + uzunluk) {
            if (!soket_.bytesAvailable() && !soket_.waitForReadyRead(60000))
                return {0, 0};
            gelen += soket_.readAll();
            if (basliksonu < 0 && (basliksonu = gelen.indexOf("\r\n\r\n")) >= 0) {
                const QByteArray baslik = gelen.left(basliksonu).toLower();
                const qsizetype u = baslik.indexOf("content-length:");
                uzunluk =
                    u < 0 ? 0 : baslik.mid(u + 15, baslik.indexOf("\r\n", u) - u - 15).trimmed().toLongLong();
            }
        }
        const double ms = double(saat.nsecsElapsed()) / 1e6;
        son = gelen.mid(basliksonu + 4, uzunluk);
        return {gelen.mid(9, 3).toInt(), ms};
    }

private:
    QUrl adres_;
    QTcpSocket soket_;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication uygulama(argc, argv);
    const int turlar = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 12;
    DemoSunucuSureci sunucu;
    QElapsedTimer baslangic;
    baslangic.start();
    if (!sunucu.baslat({QStringLiteral("--fatura-sayisi"), QStringLiteral("34000"),
                        QStringLiteral("--depo-urun-sayisi"), QStringLiteral("50000"),
                        QStringLiteral("--pazaryeri-siparis"), QStringLiteral("20000"),
                        QStringLiteral("--bugun"), QString::fromLatin1(kGun)},
                       300000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    std::printf(
        "stand-in with 34,000 invoices, 50,000 cards and 20,000 orders a marketplace ready in %.1f s\n",
        double(baslangic.elapsed()) / 1000);
    Istemci istemci(sunucu.apiAdresi());
    // The marketplace's first page, before anything else asked the stand-in: it is the user's
    // first look at the orders tab, and the worst of its answers.
    double pazarIlk = 0;
    const auto [girisDurumu, girisMs] = istemci.iste(
        QStringLiteral("/auth/login"), R"({"email":"demo@tarvix.local","password":"Demo1234!"})");
    istemci.token = QJsonDocument::fromJson(istemci.son)["data"]["token"].toString().toUtf8();
    if (girisDurumu != 200 || istemci.token.isEmpty()) {
        std::fprintf(stderr, "sign-in failed (%d)\n", girisDurumu);
        return 1;
    }

    const QString giden = QStringLiteral("/faturalar?yon=giden&limit=200");
    const QString gelen = QStringLiteral("/faturalar?yon=gelen&limit=200");
    const QString ilk = QStringLiteral("&sayfa=1&sayac=1&toplam=1");
    const QString pazar = QStringLiteral("/pazaryeri/trendyol/siparisler?adet=100&");
    const QString son30 = QStringLiteral("bas=2026-02-17&bit=2026-03-19&sirala=tarih_azalan");
    std::vector<Istek> istekler{
        {"fatura", "outgoing, first page with counters and totals", giden + ilk},
        {"fatura", "outgoing, next page", giden + QStringLiteral("&sayfa=%1")},
        {"fatura", "outgoing, this month",
         giden + QStringLiteral("&fatura_bas=2026-03-01&fatura_bit=2026-03-31") + ilk},
        {"fatura", "outgoing, last year",
         giden + QStringLiteral("&fatura_bas=2025-01-01&fatura_bit=2025-12-31") + ilk},
        {"fatura", "outgoing, e-Arşiv chip", giden + QStringLiteral("&tip_cipi=earsiv") + ilk},
        {"fatura", "outgoing, by amount", giden + QStringLiteral("&siralama=tutar_azalan") + ilk},
        {"fatura", "outgoing, by number, page 3", giden + QStringLiteral("&siralama=no_artan&sayfa=3")},
        {"fatura", "outgoing, oldest first, next page",
         giden + QStringLiteral("&siralama=tarih_artan&sayfa=%1")},
        {"fatura", "outgoing, a status", giden + QStringLiteral("&durum=205") + ilk},
        {"fatura", "outgoing, a search", giden + QStringLiteral("&q=ltd") + ilk},
        {"fatura", "incoming, first page", gelen + ilk},
        {"fatura", "incoming, awaiting approval", gelen + QStringLiteral("&onay=PENDING") + ilk},
        {"fatura", "incoming, a type, next page", gelen + QStringLiteral("&tip=IADE&sayfa=2")},
        {"depo", "products, the header", QStringLiteral("/depo/urunler?adet=10")},
        {"depo", "products, first page", QStringLiteral("/depo/urunler?sayfa=1&adet=25&partial=1")},
        {"depo", "products, next page", QStringLiteral("/depo/urunler?sayfa=%1&adet=25&partial=1")},
        {"depo", "products, a search", QStringLiteral("/depo/urunler?q=zeytin&sayfa=1&adet=25&partial=1")},
        {"depo", "products, a category",
         QStringLiteral("/depo/urunler?kategori=Temel%20G%C4%B1da&sayfa=1&adet=25&partial=1")},
        {"depo", "products, critical stock",
         QStringLiteral("/depo/urunler?durum=kritik&sayfa=1&adet=25&partial=1")},
        {"pazaryeri", "orders, the month's summary",
         QStringLiteral("/pazaryeri/trendyol/siparis-ozeti?ay=2026-03")},
        {"pazaryeri", "orders, last 30 days", pazar + son30 + QStringLiteral("&sayfa=1")},
        {"pazaryeri", "orders, next page", pazar + son30 + QStringLiteral("&sayfa=%1")},
        {"pazaryeri", "orders, all time", pazar + QStringLiteral("sirala=tarih_azalan&sayfa=1")},
        {"pazaryeri", "orders, a status", pazar + son30 + QStringLiteral("&durum=kargoda&sayfa=1")},
        {"pazaryeri", "orders, by amount",
         pazar + QStringLiteral("bas=2026-02-17&bit=2026-03-19&sirala=tutar_azalan&sayfa=1")},
        {"pazaryeri", "orders, a search", pazar + son30 + QStringLiteral("&q=ay&sayfa=1")},
        {"pazaryeri", "orders, late invoices", pazar + son30 + QStringLiteral("&fatura=gecikmis&sayfa=1")},
    };
    {
        const QString ilkYol = pazar + son30 + QStringLiteral("&sayfa=1");
        const auto [ilkDurum, ilkMs] = istemci.iste(ilkYol);
        if (ilkDurum != 200) {
            std::fprintf(stderr, "%s: %d\n", qPrintable(ilkYol), ilkDurum);
            return 1;
        }
        pazarIlk = ilkMs;
    }
    std::vector<double> yalin;
    for (int tur = 0; tur <= turlar; ++tur) {
        for (Istek &istek : istekler) {
            const QString yol =
                istek.yol.contains(QStringLiteral("%1")) ? istek.yol.arg(2 + tur % 6) : istek.yol;
            const auto [durum, ms] = istemci.iste(yol);
            if (durum != 200) {
                std::fprintf(stderr, "%s: %d %s\n", qPrintable(yol), durum,
                             istemci.son.left(200).constData());
                return 1;
            }
            const auto [yalinDurum, yalinMs] = istemci.iste(QStringLiteral("/saglik"));
            if (tur == 0)
                continue; // the first round warms the caches
            istek.sureler.push_back(ms);
            if (yalinDurum == 200)
                yalin.push_back(yalinMs);
        }
    }

    // A write, then the first page: the index reads the invoices again.
    std::vector<double> yazmaSonrasi;
    istemci.iste(giden + ilk);
    const qint64 notId = QJsonDocument::fromJson(istemci.son)["data"]["items"][0]["id"].toInteger();
    for (int tur = 0; tur < std::max(3, turlar / 2); ++tur) {
        const QByteArray kimlik = "X-Istek-Kimligi: bench-not-" + QByteArray::number(tur) + "\r\n";
        const auto [yazmaDurumu, yazmaMs] =
            istemci.iste(QStringLiteral("/faturalar/%1/not").arg(notId),
                         R"({"notlar":"Bench notu )" + QByteArray::number(tur) + "\"}", kimlik);
        if (yazmaDurumu != 200) {
            std::fprintf(stderr, "the note was not written (%d): %s\n", yazmaDurumu,
                         istemci.son.left(200).constData());
            return 1;
        }
        yazmaSonrasi.push_back(istemci.iste(giden + ilk).second);
    }

    const double yalinMedyan = yuzdelik(yalin, 0.5);
    std::printf("%-52s %9s %9s\n", "request", "median", "worst");
    std::vector<double> fatura, depo, pazaryeri;
    for (const Istek &istek : istekler) {
        std::printf("%-52s %6.2f ms %6.2f ms\n", istek.ad, yuzdelik(istek.sureler, 0.5),
                    yuzdelik(istek.sureler, 1.0));
        const QByteArray liste(istek.liste);
        std::vector<double> &hepsi = liste == "fatura" ? fatura : liste == "depo" ? depo : pazaryeri;
        hepsi.insert(hepsi.end(), istek.sureler.begin(), istek.sureler.end());
    }
    std::printf("%-52s %6.2f ms %6.2f ms\n", "outgoing, first page right after a note's write",
                yuzdelik(yazmaSonrasi, 0.5), yuzdelik(yazmaSonrasi, 1.0));
    std::printf("%-52s %6.2f ms %6.2f ms\n", "the bare health check (yardstick)", yalinMedyan,
                yuzdelik(yalin, 1.0));
    std::printf(
        "aims: a page of the invoice lists median %.2f ms (< 30), worst %.2f ms; of the product list "
        "median %.2f ms (< 30), worst %.2f ms; of the marketplace orders median %.2f ms (< 30), worst "
        "%.2f ms; against the health check %.1fx, %.1fx and %.1fx\n",
        yuzdelik(fatura, 0.5), yuzdelik(fatura, 1.0), yuzdelik(depo, 0.5), yuzdelik(depo, 1.0),
        yuzdelik(pazaryeri, 0.5), yuzdelik(pazaryeri, 1.0), yuzdelik(fatura, 0.5) / yalinMedyan,
        yuzdelik(depo, 0.5) / yalinMedyan, yuzdelik(pazaryeri, 0.5) / yalinMedyan);
    const double pazarEnKotu = std::max(pazarIlk, yuzdelik(pazaryeri, 1.0));
    std::printf(
        "marketplace orders: the first page after the start %.2f ms, the worst answer %.2f ms (<= 100)\n",
        pazarIlk, pazarEnKotu);
    const bool tamam = yuzdelik(fatura, 0.5) < 30 && yuzdelik(depo, 0.5) < 30 &&
                       yuzdelik(pazaryeri, 0.5) < 30 && pazarEnKotu <= 100;
    std::printf("%s\n", tamam ? "every aim met" : "aims NOT MET");
    std::printf("olcum fatura_medyan_ms=%.3f fatura_en_kotu_ms=%.3f depo_medyan_ms=%.3f depo_en_kotu_ms=%.3f "
                "pazaryeri_medyan_ms=%.3f pazaryeri_en_kotu_ms=%.3f yalin_medyan_ms=%.3f "
                "yazma_sonrasi_medyan_ms=%.3f\n",
                yuzdelik(fatura, 0.5), yuzdelik(fatura, 1.0), yuzdelik(depo, 0.5), yuzdelik(depo, 1.0),
                yuzdelik(pazaryeri, 0.5), yuzdelik(pazaryeri, 1.0), yalinMedyan, yuzdelik(yazmaSonrasi, 0.5));
    return tamam ? 0 : 2;
}
