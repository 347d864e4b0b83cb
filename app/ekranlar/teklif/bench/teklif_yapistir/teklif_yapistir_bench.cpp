// A paste of 2,000 rows × 8 columns (a header row, names, codes, quantities, units, prices in
// Turkish notation, VAT, currencies). Reported, median and worst of 30, each against a bare
// QTableView over the same cells in a window of the same size in the same run (the aim: within
// two frames of it, 33.4 ms more):
// - the window opened: the parse and its preview painted;
// - each correction (the header row off and on, one column's field, the notation): the re-parse
//   and the repaint.
// Then the lines section of a quote (the grid and the pending lines under it, in a scrolling page
// of 1400 × 860) with 200 new lines the server has not answered, against the same section without
// them (the aim: within one frame, 16.7 ms more): its repaint, and the controller's notification
// (the pending rows made again) to its repainted frame.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_bekleyen_satirlari.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/yapistir/tkl_pano_metni.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma_penceresi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;

namespace {

constexpr double kIkiKare = 33.4;
constexpr double kBirKare = 16.7;
constexpr int kTur = 30;

// The work, then the widget painted at once (repaint draws synchronously).
double olc(QWidget *w, const std::function<void()> &is) {
    const double bas = simdi();
    is();
    w->repaint();
    return simdi() - bas;
}

QString metin() {
    QStringList satirlar{QStringLiteral("Ürün\tKod\tMiktar\tBirim\tBirim Fiyat\tKDV\tPara\tAçıklama")};
    for (int i = 0; i < 2000; ++i)
        satirlar << QStringLiteral("Ürün %1\tK-%1\t%2\tAdet\t%3,%4\t20\tTRY\tAçıklama %1")
                        .arg(i)
                        .arg(1 + i % 9)
                        .arg(100 + i)
                        .arg(i % 100, 2, 10, QLatin1Char('0'));
    return satirlar.join(u'\n');
}

bool satirYaz(const char *ad, const std::vector<double> &v, const std::vector<double> &yalin,
              double pay = kIkiKare) {
    const bool tamam = enKotu(v) <= enKotu(yalin) + pay;
    std::printf("%-24s %7.2f / %7.2f ms  (yalın tablo %6.2f / %6.2f)   %s\n", ad, ortanca(v), enKotu(v),
                ortanca(yalin), enKotu(yalin), tamam ? "karşılandı" : "KARŞILANMADI");
    return tamam;
}

void dondur(int ms) {
    QEventLoop d;
    QTimer::singleShot(ms, &d, &QEventLoop::quit);
    d.exec();
}

// A quote of 20 lines whose new lines the server never answers, so every one stays pending.
struct Bolum {
    tarvix::test::GeciciVeriKlasoru gecici;
    tarvix::test::BetikliSunucu sunucu;
    std::unique_ptr<tarvix::test::AuthOrtami> auth;
    std::unique_ptr<TeklifIstemci> istemci;
    TklAnahtarDefteri defter{&tklAnahtarUret};
    TklDenetciSahibi denetci;
    QScrollArea sayfa;

    explicit Bolum(int bekleyen) {
        Json kalemler = Json::array();
        for (int i = 1; i <= 20; ++i)
            kalemler.push_back({{"id", i},
                                {"sira", i},
                                {"kalem_tipi", "urun"},
                                {"urun_adi", "Ürün " + std::to_string(i)},
                                {"miktar", i},
                                {"fiyat", 10 * i},
                                {"para_birimi", "TRY"}});
        sunucu.jsonYanitla("GET", QStringLiteral("/api/mobile/teklif/belgeler/5"), 200,
                           Json{{"success", true},
                                {"data",
                                 {{"belge", {{"id", 5}, {"teklif_no", "T-5"}}},
                                  {"kalemler", kalemler},
                                  {"hesap", {{"para", Json::object()}}}}}});
        sunucu.yanitla("POST", QStringLiteral("/api/mobile/teklif/belgeler/5/kalemler"),
                       tarvix::test::Yanit::askida());
        auth = std::make_unique<tarvix::test::AuthOrtami>(sunucu.url(QStringLiteral("/api/mobile")));
        auth->kapsayici.koy(std::make_unique<YetkiReddi>());
        istemci = std::make_unique<TeklifIstemci>(auth->kapsayici);
        denetci.reset(new TeklifEditorDenetcisi(&defter, 5, *istemci));
        QCoro::Task<> yukle = denetci->yukle();
        for (int i = 0; i < 200 && !denetci->detay(); ++i)
            dondur(10);
        auto *ic = new QWidget;
        auto *dizi = new QVBoxLayout(ic);
        dizi->addWidget(new TeklifKalemIzgarasi(denetci.get(), false, ic));
        TeklifEditorDenetcisi *d = denetci.get();
        dizi->addWidget(new TklBekleyenSatirlari(
            d, [] { return false; }, ic));
        dizi->addStretch(1);
        sayfa.setWidget(ic);
        sayfa.setWidgetResizable(true);
        sayfa.resize(1400, 860);
        sayfa.show();
        for (int i = 0; i < bekleyen; ++i) {
            KalemTaslagi t;
            t.ad = QStringLiteral("Yeni kalem %1").arg(i);
            QCoro::Task<bool> ekle = d->kalemEkle(t);
        }
        dondur(300);
    }
};

} // namespace

int main(int argc, char **argv) {
    QApplication uygulama(argc, argv);
    const QString m = metin();
    std::vector<double> acilis, yalinAcilis, baslik, esleme, ondalik, yalinDegisim;
    for (int i = 0; i < kTur; ++i) {
        QWidget kap;
        kap.resize(1400, 860);
        kap.show();
        std::unique_ptr<TklYapistirmaPenceresi> p; // goes before its parent

        acilis.push_back(olc(&kap, [&] {
            p = std::make_unique<TklYapistirmaPenceresi>(m, QStringLiteral("TRY"), &kap);
            p->setFixedHeight(680);
            p->show();
        }));
        QStandardItemModel model;
        QTableView tablo;
        tablo.resize(760, 680);
        yalinAcilis.push_back(olc(&tablo, [&] {
            const QList<QStringList> hucreler = tklTsvAyristir(m);
            model.setRowCount(int(hucreler.size()));
            model.setColumnCount(8);
            for (int r = 0; r < hucreler.size(); ++r)
                for (int c = 0; c < hucreler[r].size(); ++c)
                    model.setItem(r, c, new QStandardItem(hucreler[r][c]));
            tablo.setModel(&model);
            tablo.show();
        }));
        baslik.push_back(olc(&kap, [&] {
            p->durum()._baslikSec(i % 2 == 0 ? false : true);
            p->yenile();
        }));
        esleme.push_back(olc(&kap, [&] {
            p->durum()._esle(7, i % 2 == 0 ? TklYapistirmaAlani::ad : TklYapistirmaAlani::aciklama);
            p->yenile();
        }));
        ondalik.push_back(olc(&kap, [&] {
            p->durum()._ondalikSec(i % 2 == 0 ? TklOndalik::en : TklOndalik::tr);
            p->yenile();
        }));
        yalinDegisim.push_back(olc(&tablo, [&] { model.setData(model.index(0, 0), QString::number(i)); }));
    }
    bool tamam = true;
    tamam &= satirYaz("pencere açılışı", acilis, yalinAcilis);
    tamam &= satirYaz("başlık satırı", baslik, yalinDegisim);
    tamam &= satirYaz("sütun alanı", esleme, yalinDegisim);
    tamam &= satirYaz("ondalık biçimi", ondalik, yalinDegisim);

    // The lines section with and without 200 pending new lines.
    Bolum bos(0), dolu(200);
    std::vector<double> bosBoya, doluBoya, bosDegisim, doluDegisim;
    for (int i = 0; i < kTur; ++i) {
        bosBoya.push_back(olc(&bos.sayfa, [] {}));
        doluBoya.push_back(olc(&dolu.sayfa, [] {}));
        // The controller's notification: the rows are made again on the next turn of the loop.
        // Each side pays for its own old rows going (deleted later), and only for those.
        const auto sakin = [] {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        sakin();
        bosDegisim.push_back(olc(&bos.sayfa, [&] {
            Q_EMIT bos.denetci->degisti();
            sakin();
        }));
        sakin();
        doluDegisim.push_back(olc(&dolu.sayfa, [&] {
            Q_EMIT dolu.denetci->degisti();
            sakin();
        }));
    }
    std::printf("bekleyen satır: %d\n", int(dolu.denetci->bekleyenKalemler().size()));
    tamam &= satirYaz("200 bekleyen, boyama", doluBoya, bosBoya, kBirKare);
    tamam &= satirYaz("200 bekleyen, değişim", doluDegisim, bosDegisim, kBirKare);
    return tamam ? 0 : 2;
}
