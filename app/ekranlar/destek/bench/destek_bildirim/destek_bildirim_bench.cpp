// The support alerts' rounds with 300 tickets, served by the scripted server:
//   - a round whose unread count equals the last one and the trace's total asks the count and
//     reads no list (counted, not timed; the aim is exactly one request);
//   - a round that reads the 300 tickets and compares them with the trace, timed beyond a bare
//     read of the same list through the same client, against a bare JSON parse of the list's
//     body; the aim is under a tenth of that parse. Medians of 30. The read itself is some 20
//     times the parse, so the difference left is within its noise: run it a few times.
// Runs without a display.
//   destek_bildirim_bench
#include "app/bildirim/bildirim_merkezi.h"
#include "app/ekranlar/destek/bildirim/destek_bildirim_servisi.h"
#include "app/ekranlar/destek/bildirim/destek_iz.h"
#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr int kTalep = 300;
constexpr int kTekrar = 30;
constexpr double kHedef = 0.1;

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double ms(const QElapsedTimer &t) {
    return double(t.nsecsElapsed()) / 1e6;
}

QByteArray liste(int durumKaydirma) {
    Json items = Json::array();
    for (int i = 1; i <= kTalep; ++i)
        items.push_back({{"id", i},
                         {"talep_no", "DST-" + std::to_string(i)},
                         {"konu", "Yazıcı fiş basmıyor, kasa " + std::to_string(i)},
                         {"durum", (i + durumKaydirma) % 3 == 0 ? "yanitlandi" : "acik"},
                         {"kullanici_okunmamis", 1},
                         {"acan", "Mehmet Yılmaz"},
                         {"created_at", "2026-03-01 09:00:00"},
                         {"son_mesaj_at", "2026-03-04 09:05:00"}});
    return QByteArray::fromStdString(
        Json{{"success", true},
             {"data", {{"items", items}, {"sayilar", Json::object()}, {"firma_kapsami", false}}}}
            .dump());
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    QTemporaryDir klasor;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    auth.kapsayici.koy(std::make_unique<DestekOkunmamisCanli>());
    BildirimMerkezi &merkez = sessizBildirimMerkezi(auth.kapsayici);
    merkez.uygulamaIciGostericiAta([](ZelpaBildirim) -> QCoro::Task<bool> { co_return true; });
    DestekDosyaDeposu depo(klasor.filePath(QStringLiteral("destek_bildirim.json")));
    const QString sayiYolu = QStringLiteral("/api/mobile/destek/okunmamis");
    const QString listeYolu = QStringLiteral("/api/mobile/destek");
    sunucu.yanitla("GET", sayiYolu, 200, QByteArrayLiteral("{\"success\":true,\"data\":{\"adet\":300}}"));
    sunucu.yanitla("GET", listeYolu, 200, liste(0));

    DestekBildirimOrtami ortam{.depo = &depo,
                               .merkez = &merkez,
                               ._pencereOdakta = [] { return false; },
                               .yerliRota = [](const QString &) { return true; },
                               .rotaGit = [](const QString &) {},
                               .ses =
                                   [] {
                                       return QStringLiteral("nazik");
                                   }};
    DestekBildirimServisi servis(auth.kapsayici, 3, 1, QStringLiteral("Mehmet Yılmaz"), ortam);
    servis._baslat();
    bekle(servis.yokla()); // the first run: the trace of 300 tickets

    // Unchanged count: the count alone.
    const int sayiOnce = sunucu.istekSayisi("GET", sayiYolu);
    const int listeOnce = sunucu.istekSayisi("GET", listeYolu);
    bekle(servis.yokla());
    const int sayiIstegi = sunucu.istekSayisi("GET", sayiYolu) - sayiOnce;
    const int listeOkumasi = sunucu.istekSayisi("GET", listeYolu) - listeOnce;
    std::printf("değişmeyen sayı, 300 talep: %d sayı isteği, %d liste okuması (hedef 1 ve 0) %s\n",
                sayiIstegi, listeOkumasi, sayiIstegi == 1 && listeOkumasi == 0 ? "✓" : "✗");

    // A round that reads and compares: the count changes every round, so the list is read.
    DestekRepository &repo = destekRepositoryProvider(auth.kapsayici);
    const QByteArray govde = liste(0);
    std::vector<double> ayrisma, okuma, sayi, yazim, tur;
    for (int i = 0; i < kTekrar; ++i) {
        QElapsedTimer t;
        t.start();
        const Json j = Json::parse(govde.constData(), govde.constData() + govde.size());
        const DestekListe l = DestekListe::json(j["data"]);
        ayrisma.push_back(ms(t));
        (void)l;

        t.restart();
        bekle(repo.fetchList({}));
        okuma.push_back(ms(t));
        t.restart();
        bekle(repo.fetchOkunmamis());
        sayi.push_back(ms(t));
        if (servis.iz()) {
            DestekDosyaDeposu deneme(klasor.filePath(QStringLiteral("deneme.json")));
            t.restart();
            deneme.yaz(3, 1, *servis.iz());
            yazim.push_back(ms(t));
        }

        sunucu.yanitla(
            "GET", sayiYolu, 200,
            QByteArray::fromStdString(Json{{"success", true}, {"data", {{"adet", 300 + i + 1}}}}.dump()));
        sunucu.yanitla("GET", listeYolu, 200, liste(i + 1));
        t.restart();
        bekle(servis.yokla());
        tur.push_back(ms(t));
    }
    const double p = ortanca(ayrisma), o = ortanca(okuma), r = ortanca(tur), c = ortanca(sayi),
                 y = ortanca(yazim);
    // Beyond the list's read the round asks the count and writes the trace file: both are
    // measured alone and taken off, so what is left is the comparison with the trace.
    const double fazla = std::max(0.0, r - o - c - y);
    std::printf(
        "çıplak JSON ayrıştırma: %.3f ms; liste okuması: %.3f ms; sayı isteği: %.3f ms; iz yazımı: %.3f ms; "
        "tur: %.3f ms\n",
        p, o, c, y, r);
    std::printf("turun okuma üstü maliyeti / ayrıştırma: %.2f (hedef < %.1f) %s\n", fazla / p, kHedef,
                fazla / p < kHedef ? "✓" : "✗");
    std::printf("yazılan iz dosyası: %d kez\n", depo.yazimSayisi());
    return 0;
}
