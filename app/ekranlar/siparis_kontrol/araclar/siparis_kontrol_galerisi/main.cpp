// The order-check station's gallery: the decision panel ready, waiting and with each kind of answer
// (valid with items and a picture, cancelled after packing with "Rafa döndü", returned, shipped,
// unknown, not found), and the late cancellations' card when its first load failed, each at
// 1100×700 and 1400×860 ("siparis_kontrol_<view>_<W>x<H>.png").
//
//   siparis_kontrol_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/siparis_kontrol/siparis_kontrol_istemci.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal_denetleyici.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal_listesi.h"
#include "app/ekranlar/siparis_kontrol/sk_paneller.h"
#include "app/kit/dpx_duzen.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <cstdio>
#include <functional>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// A 96×96 diagonal gradient encoded as PNG in memory, so the product picture needs no file on
// disk.
QByteArray resim() {
    QImage r(96, 96, QImage::Format_RGB32);
    QPainter p(&r);
    QLinearGradient g(0, 0, 96, 96);
    g.setColorAt(0, QColor(0x22C55E));
    g.setColorAt(1, QColor(0x0EA5E9));
    p.fillRect(r.rect(), g);
    // Painting must be finished before the image is read by save below.
    p.end();
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    r.save(&tampon, "PNG");
    return b;
}

// Two items of different fullness: the first has every field, the second neither "sku" nor
// "gorsel", so one picture shows both a complete and a sparse line. An empty gorsel still writes
// the key, with an empty text.
Json kalemler(const QString &gorsel) {
    return Json::array(
        {Json{{"baslik", "Seramik Kupa 350 ml — Lacivert"},
              {"barkod", "8691234567012"},
              {"sku", "KUPA-350-LC"},
              {"adet", 2},
              {"gorsel", gorsel.toStdString()}},
         Json{{"baslik", "Bambu Servis Tahtası, büyük boy"}, {"barkod", "8691234567029"}, {"adet", 1}}});
}

// One answered scan. The reply goes through SkSonuc::json, so the panel is given a parsed result
// and not one put together by hand. The time is fixed, which keeps the clock out of the
// differences between two runs.
SkGecmisKaydi kayit(const QString &barkod, Json veri, bool tekrar = false) {
    SkGecmisKaydi k;
    k.barkod = barkod;
    k.zaman = QDateTime(QDate(2026, 12, 27), QTime(14, 5, 12));
    k.tekrar = tekrar;
    k.sonuc = SkSonuc::json(barkod, veri);
    return k;
}

Json siparis(const char *karar, const QString &gorsel, Json ek = Json::object()) {
    Json v{
        {"sonuc", "bulundu"},     {"pazaryeri", "trendyol"},        {"siparis_no", "10045873"},
        {"alici", "Ayşe Yılmaz"}, {"kargo_firma", "Yurtiçi Kargo"}, {"siparis_tarih", "2026-12-24 16:42:10"},
        {"karar", karar},         {"kalemler", kalemler(gorsel)}};
    // Keys of ek are added or replace the base's whole value; nested objects are not merged. A
    // caller's "durum" must therefore bring everything it wants shown, as in {"ortak": "shipped",
    // "etiket": "Kargoda"}.
    for (auto it = ek.begin(); it != ek.end(); ++it)
        v[it.key()] = it.value();
    return v;
}

class Galeri {
public:
    explicit Galeri(QString klasor) : klasor_(std::move(klasor)) {}

    void ciz(const QString &ad, const std::function<void(QWidget &)> &hazirla, int beklemeMs = 400) {
        // The drawing stands left of &&, so a view that failed earlier does not keep the later
        // ones from being drawn; the failure itself stays in tamam_ until the exit code.
        tamam_ = ikiBoyuttaCiz(klasor_, QStringLiteral("siparis_kontrol"), ad, hazirla, beklemeMs) && tamam_;
    }
    bool tamam() const { return tamam_; }

private:
    QString klasor_;
    bool tamam_ = true;
};

} // namespace

int main(int argc, char **argv) {
    return ekranliGaleriCalistir(argc, argv, [&](QApplication &, const QString &verilen) {
        const QString klasor = QDir(verilen).absolutePath();
        // Declared before the server and the clients, so it is destroyed after them.
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        // The picture is served by the scripted server itself, and the orders carry its full
        // address; the panel loads it through gorseller as it would any other picture address.
        sunucu.yanitla("GET", QStringLiteral("/kupa.png"), 200, resim(), {{"Content-Type", "image/png"}});
        const QString gorsel = sunucu.url(QStringLiteral("/kupa.png")).toString();
        TokensizIstemci gorseller;
        Galeri g(klasor);

        // The panel as wide as the station card gives it.
        const auto panel = [&](QWidget &p, std::optional<SkGecmisKaydi> k, bool duzenle) {
            // The right margin depends on the width: at 1400 it is 460 and leaves the panel 1400 −
            // 24 − 460 = 916, at 1100 it is 24 and leaves 1052. The stretch added last keeps the
            // panel at the top at its own height.
            auto *d = dpxDikeyDuzen(&p, -1, {24, 24, p.width() >= 1300 ? 460 : 24, 24});
            auto *kp = new SkKararPaneli({}, &gorseller, &p);
            kp->goster(k, duzenle, false);
            d->addWidget(kp);
            d->addStretch(1);
        };
        g.ciz(QStringLiteral("hazir"), [&](QWidget &p) { panel(p, std::nullopt, false); });
        g.ciz(QStringLiteral("bekliyor"), [&](QWidget &p) {
            // No sonuc is set: a record with a barcode but no result is the waiting state, unlike
            // "hazir" above, which has no record at all.
            SkGecmisKaydi k;
            k.barkod = QStringLiteral("TYE7330012458821");
            k.zaman = QDateTime(QDate(2026, 12, 27), QTime(14, 5, 12));
            panel(p, k, false);
        });
        g.ciz(QStringLiteral("gecerli"), [&](QWidget &p) {
            // The true after the order is kayit's tekrar, so this view also shows a repeated scan;
            // the false that follows is duzenle.
            panel(p,
                  kayit(QStringLiteral("TYE7330012458821"),
                        siparis("gecerli", gorsel,
                                Json{{"hediye_paketi", true},
                                     {"durum", {{"ortak", "new"}, {"etiket", "Yeni Sipariş"}}}}),
                        true),
                  false);
        });
        // The same packed and cancelled order drawn with and without the right to edit, each under
        // its own file name. duzenle is captured by value because it is the loop's own variable.
        for (const bool duzenle : {true, false})
            g.ciz(QString::fromLatin1(duzenle ? "iptal_paketlenmis" : "iptal_paketlenmis_yetkisiz"),
                  [&, duzenle](QWidget &p) {
                      panel(
                          p,
                          kayit(QStringLiteral("TYE7330012465577"),
                                siparis("iptal", gorsel,
                                        Json{{"paket",
                                              {{"paketlendi", true}, {"paket_bitis", "2026-12-25 11:02:00"}}},
                                             {"durum",
                                              {{"iptal", true},
                                               {"ortak", "cancelled"},
                                               {"etiket", "İptal Edildi"}}}})),
                          duzenle);
                  });
        g.ciz(QStringLiteral("iade"), [&](QWidget &p) {
            // The sparse case: the first item's picture address is empty and "durum" has no
            // "etiket", so the panel has to manage without either.
            panel(p,
                  kayit(QStringLiteral("TYAR6119044"),
                        siparis("iade", QString(), Json{{"durum", {{"iade", true}, {"ortak", "returned"}}}})),
                  true);
        });
        g.ciz(QStringLiteral("kargoda"), [&](QWidget &p) {
            panel(p,
                  kayit(QStringLiteral("TYE7330012470032"),
                        siparis("kargoda", gorsel,
                                Json{{"durum", {{"ortak", "shipped"}, {"etiket", "Kargoda"}}}})),
                  true);
        });
        g.ciz(QStringLiteral("bilinmiyor"), [&](QWidget &p) {
            // No extra keys, so the order carries no "durum" at all and only "karar" tells the
            // panel what to show.
            panel(p, kayit(QStringLiteral("N11YK209901774"), siparis("bilinmiyor", QString())), true);
        });
        g.ciz(QStringLiteral("bulunamadi"), [&](QWidget &p) {
            SkGecmisKaydi k;
            k.barkod = QStringLiteral("YOK-1");
            k.zaman = QDateTime(QDate(2026, 12, 27), QTime(14, 5, 12));
            // There is no order to parse here, so the result comes from SkSonuc::bulunamadi with
            // the message given directly, not through kayit.
            k.sonuc = SkSonuc::bulunamadi(QStringLiteral("YOK-1"),
                                          QStringLiteral("Bu barkodla eşleşen sipariş bulunamadı."), false);
            panel(p, k, true);
        });

        // The late cancellations when the first load failed: the text and "Tekrar dene".
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/siparis-kontrol/iptaller"),
                       Yanit::json(500, {{"success", false}}));
        // The client's base address is the scripted server's "/api/mobile", the prefix of the path
        // given the 500 above, so the list request meets that reply. The script is set before
        // anything can ask for the list.
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        SiparisKontrolIstemci istemci{*auth.client};
        SkIptalDenetleyici iptaller{istemci};
        g.ciz(QStringLiteral("iptaller_ilk_hata"), [&](QWidget &p) {
            auto *d = dpxDikeyDuzen(&p, -1, {24, 24, 24, 24});
            d->addWidget(new SkIptalListesi(iptaller, true, &p));
            d->addStretch(1);
            // The list is built first and the load awaited after it, so the widget is already
            // there when the failure arrives. waitFor runs an event loop until the coroutine ends;
            // without the wait the picture could be taken while the request is still under way.
            QCoro::waitFor(iptaller.listeyiOku());
        });
        // One failed picture is enough for exit code 1, though every view has been tried by then.
        return g.tamam() ? 0 : 1;
    });
}
