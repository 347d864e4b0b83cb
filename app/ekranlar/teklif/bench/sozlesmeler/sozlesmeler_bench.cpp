// The contract screens over the stand-in (its own process) with --teklif-sozlesme 5000, at
// 1400 × 860. It reports, median and worst of its rounds:
// - the list of 5,000 contracts: from making the screen until the first frame that shows its
//   rows, against a bare QTableView given the same rows' texts after the same list request (the
//   aim: within one frame of it);
// - a contract of 150 clauses: opened until the first frame with its clauses (the aim: within two
//   frames of the bare table over the clauses after the same detail request), and a clause moved by one
//   place: from the server's answer to the frame that shows the reloaded list (the aim: two frames), with the
//   widgets polished (made and first shown) until the opening's first frame and in a move;
// - the clause library of 2,000: the cards made after the first frame and after scrolling to the
//   end once (the aim: no card made that is not near the view).
// Runs without a display: QT_QPA_PLATFORM=offscreen. Given "liste", "sozlesme" or "kutuphane" it
// measures only that part (for a profiler).
#include "app/ekranlar/teklif/ek/madde_kutuphanesi_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesme_detay_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesmeler_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_madde_listesi.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/ekranlar/teklif/bench/yalin_tablo_acilisi.h"
#include "bench/olcum.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;
using namespace tarvix::test;

namespace {

// Counts the widgets polished (each once, before it first shows): the work a frame paid for in
// widgets, steadier than time on a shared machine.
class CilaSayaci : public QObject {
public:
    CilaSayaci() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::Polish && nesne->isWidgetType())
            ++sayi;
        return false;
    }
    int sayi = 0;
};

bool hazir(SzAkis *a) {
    return bekleKadar([a] { return a->veri().has_value() && !a->yukleniyor() && !a->mesgul(); }, 60000);
}

QCoro::Task<Json> veriGetir(TeklifIstemci *c, QString yol, TeklifIstemci::Sorgu sorgu) {
    const Json z = co_await c->getir(std::move(yol), std::move(sorgu));
    co_return azM(azAlan(z, "data"));
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    SurecliDemoOturumu ortam;
    if (!ortam.kur({QStringLiteral("--teklif-sozlesme"), QStringLiteral("5000")}, 120000))
        return 1;
    AuthOrtami &auth = *ortam.auth;
    Kapsayici oturum(auth.kapsayici, nullptr);
    szSorular(oturum).git = [](QString) {
    };
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum);
    const QString yalniz = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto olc = [&yalniz](const char *bolum) {
        return yalniz.isEmpty() || yalniz == QLatin1String(bolum);
    };

    // The stand-in makes its large set on the first request (about a second): that one is not
    // the screen's, whose first round the bare table, timed after it, never paid for.
    tarvix::test::bekle(veriGetir(istemci, QStringLiteral("/teklif-ek/sozlesme/liste"), {}), 60000);

    // The list.
    std::vector<double> liste, yalinListe;
    qint64 buyuk = 0;
    for (int tur = 0; tur < (olc("liste") ? 5 : 0); ++tur) {
        std::fprintf(stderr, "[bench] liste %d\n", tur);
        {
            const double bas = simdi();
            auto s = std::make_unique<SozlesmelerEkrani>(oturum);
            KareGozcusu gozcu(s.get());
            s->resize(1400, 860);
            s->show();
            const double sure = kosuldanSonraKare(
                gozcu, bas, [&] { return s->akis()->veri() && s->tablo() && s->tablo()->isVisible(); }, 5000);
            if (sure < 0 || s->tablo()->tabloModeli()->rowCount() < 4800) {
                std::fprintf(stderr, "liste açılmadı\n");
                return 1;
            }
            liste.push_back(sure);
        }
        bekleKadar([] { return false; }, 300);
        const double bas = simdi();
        const Json v =
            tarvix::test::bekle(veriGetir(istemci, QStringLiteral("/teklif-ek/sozlesme/liste"), {}), 60000);
        QList<QStringList> satirlar;
        for (const Json &r : azL(azAlan(v, "sozlesmeler")))
            satirlar << QStringList{azS(r["no"]), azS(r["taraf"]), azS(r["durum"]), azS(r["tarih"]),
                                    QString()};
        buyuk = 0;
        const double okuma = simdi() - bas;
        yalinListe.push_back(yalinTabloAcilisi([&] { return satirlar; }, 5000) + okuma);
        bekleKadar([] { return false; }, 300);
    }
    bool tamam = true;
    if (olc("liste"))
        tamam &= sureSatiriYaz("liste (5.000 sözleşme)", liste, yalinListe, kKare);

    // The contract of 150 clauses: the one with the most.
    if (olc("sozlesme")) {
        const Json v =
            tarvix::test::bekle(veriGetir(istemci, QStringLiteral("/teklif-ek/sozlesme/liste"), {}), 60000);
        int enCok = 0;
        const QList<Json> hepsi = azL(azAlan(v, "sozlesmeler"));
        for (auto it = hepsi.crbegin(); it != hepsi.crend() && !buyuk; ++it) {
            const qint64 id = azI((*it)["id"]);
            if (azAlan(*it, "kilit") == Json(true))
                continue;
            const Json d = tarvix::test::bekle(veriGetir(istemci, QStringLiteral("/teklif-ek/sozlesme/detay"),
                                                         {{QStringLiteral("id"), QString::number(id)}}),
                                               20000);
            const int n = int(azL(azAlan(d, "maddeler")).size());
            if (n > enCok)
                enCok = n;
            if (n >= 150)
                buyuk = id;
        }
        if (!buyuk) {
            std::fprintf(stderr, "150 maddelik sözleşme yok (en çok %d)\n", enCok);
            return 1;
        }
        std::fprintf(stderr, "[bench] 150 maddelik sözleşme: %lld\n", buyuk);
    }
    std::vector<double> acilis, yalinAcilis, tasima;
    CilaSayaci cila;
    int acilisCilasi = 0, tasimaCilasi = 0;
    for (int tur = 0; tur < (olc("sozlesme") ? 3 : 0); ++tur) {
        std::fprintf(stderr, "[bench] sözleşme %d\n", tur);
        const double bas = simdi();
        const int cilaBas = cila.sayi;
        auto e = std::make_unique<SozlesmeDetayEkrani>(oturum, buyuk);
        KareGozcusu gozcu(e.get());
        e->resize(1400, 860);
        e->show();
        const double sure = kosuldanSonraKare(
            gozcu, bas, [&] { return e->maddeListesi() && e->maddeListesi()->adet() >= 150; }, 5000);
        if (sure < 0) {
            std::fprintf(stderr, "sözleşme açılmadı\n");
            return 1;
        }
        acilis.push_back(sure);
        acilisCilasi = cila.sayi - cilaBas;
        // The moves measured once the cards below the view are made too.
        bekleKadar([&] { return e->maddeListesi()->kurulanKart() >= e->maddeListesi()->adet(); }, 5000);
        bekleKadar([] { return false; }, 200);
        for (int adim = 0; adim < 3; ++adim) {
            std::fprintf(stderr, "[bench] taşıma %d\n", adim);
            const int surum = e->akis()->veriSurumu();
            const int tasimaBas = cila.sayi;
            e->tasi(adim, adim + 1);
            // The answer: the optimistic order, then the write, then the reload's data.
            bekleKadar([&] { return e->akis()->veriSurumu() > surum + 1 || !e->akis()->mesgul(); }, 20000);
            const double cevap = simdi();
            const double t = kosuldanSonraKare(
                gozcu, cevap, [] { return true; }, 5000);
            bekleKadar([&] { return !e->akis()->mesgul(); }, 20000);
            if (t >= 0)
                tasima.push_back(t);
            tasimaCilasi = std::max(tasimaCilasi, cila.sayi - tasimaBas);
        }
        // The bare table after the same request, as the list's: the screen's time holds it too.
        const double okumaBas = simdi();
        const Json d = tarvix::test::bekle(veriGetir(istemci, QStringLiteral("/teklif-ek/sozlesme/detay"),
                                                     {{QStringLiteral("id"), QString::number(buyuk)}}),
                                           20000);
        QList<QStringList> satirlar;
        for (const Json &m : azL(azAlan(d, "maddeler")))
            satirlar << QStringList{azS(m["baslik"]), azS(m["icerik"])};
        const double okuma = simdi() - okumaBas;
        yalinAcilis.push_back(yalinTabloAcilisi([&] { return satirlar; }, 5000) + okuma);
        bekleKadar([] { return false; }, 300);
    }
    if (olc("sozlesme")) {
        tamam &= sureSatiriYaz("sözleşme (150 madde)", acilis, yalinAcilis, 2 * kKare);
        tamam &= sureSatiriYaz("madde taşıma: cevaptan kareye", tasima, {}, 2 * kKare);
        std::printf("cilalanan pencere öğesi: açılışın ilk karesine dek %d, bir taşımada en çok %d\n",
                    acilisCilasi, tasimaCilasi);
    }

    // The library of 2,000.
    if (olc("kutuphane")) {
        auto m = std::make_unique<MaddeKutuphanesiEkrani>(oturum, QString(), QString());
        m->resize(1400, 860);
        m->show();
        if (!hazir(m->akis()))
            return 1;
        bekleKadar([] { return false; }, 300);
        const int ilk = m->kurulanKart();
        QScrollBar *c = m->cerceve()->kaydirma()->verticalScrollBar();
        std::vector<double> kaydirma;
        for (int i = 0; i < 20; ++i) {
            KareGozcusu gozcu(m.get());
            const double bas = simdi();
            c->setValue(c->value() + 600);
            // A plain scroll paints within setValue; one that makes cards paints after it. The
            // last frame within 100 ms of the scroll counts.
            while (simdi() - bas < 100)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            const double t = gozcu.sonKare > bas ? gozcu.sonKare - bas : -1;
            std::fprintf(stderr, "[bench] kaydırma %d/%d, %d kart: %.1f ms\n", c->value(), c->maximum(),
                         m->kurulanKart(), t);
            if (t >= 0)
                kaydirma.push_back(t);
        }
        std::printf("kütüphane (2.000 madde): ilk karede %d kart, 20 kaydırmadan sonra %d kart\n", ilk,
                    m->kurulanKart());
        tamam &= sureSatiriYaz("kütüphane kaydırma", kaydirma, {}, kKare);
    }
    return tamam ? 0 : 2;
}
