// The quote editor over the stand-in (its own process) with its quote of 2,000 lines, at
// 1400 × 860. It reports, median and worst of its rounds:
// - opening: from making the screen until the first frame that shows the loaded quote (strip,
//   column, the grid's rows in view, totals), against a bare QTableView in a window of the same
//   size given the same rows' texts after the same detail request (the aim: within three frames,
//   50 ms);
// - a header field's save round: leaving the field until the frame that shows the saving mark,
//   and the answer until the frame that shows the saved state again (the aim: one frame each);
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/teklif/editor/ekran/teklif_editor_ekrani.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_komuta_seridi.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_sol_icerik.h"
#include "app/ekranlar/teklif/editor/tkl_alan_girdisi.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "app/ekranlar/teklif/bench/yalin_tablo_acilisi.h"
#include "app/ekranlar/teklif/bench/kalemli_teklif_benchi.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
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

constexpr qint64 kBelge = 20001;

int olc(Kapsayici &oturum) {
    TeklifIstemci &istemci = teklifIstemciProvider(oturum);

    std::vector<double> acilis, yalinAcilis;
    for (int tur = 0; tur < 5; ++tur) {
        std::fprintf(stderr, "[bench] açılış %d\n", tur);
        {
            const double bas = simdi();
            auto e = std::make_unique<TeklifEditorEkrani>(oturum, kBelge);
            KareGozcusu gozcu(e.get());
            e->resize(1400, 860);
            e->show();
            const double sure = kosuldanSonraKare(
                gozcu, bas, [&] { return e->serit() != nullptr; }, 20000);
            if (sure < 0 || e->denetci()->detay()->kalemler.size() < 2000) {
                std::fprintf(stderr, "editör açılmadı\n");
                return 1;
            }
            acilis.push_back(sure);
        }
        bekleKadar([] { return false; }, 300);
        // The quote's lines read in the timed span, as the editor reads them in its own.
        yalinAcilis.push_back(yalinTabloAcilisi(
            [&] {
                const TeklifDetay d = tarvix::test::bekle(istemci.detay(kBelge), 20000);
                QList<QStringList> satirlar;
                for (const TeklifKalem &k : d.kalemler)
                    satirlar << QStringList{k.kalemTipi(), k.urunAdi(),
                                            k.urunKodu(),  QString::number(k.miktar()),
                                            k.birim(),     QString::number(k.fiyat())};
                return satirlar;
            },
            20000));
        bekleKadar([] { return false; }, 300);
    }
    bool tamam = sureSatiriYaz("açılış (2.000 satır)", acilis, yalinAcilis, 3 * kKare);

    auto e = std::make_unique<TeklifEditorEkrani>(oturum, kBelge);
    e->resize(1400, 860);
    e->show();
    e->activateWindow();
    if (!bekleKadar([&] { return e->serit() != nullptr; }, 20000))
        return 1;
    KareGozcusu gozcu(e.get());
    TklAlanGirdisi *alan = e->solIcerik()->alan(QStringLiteral("teklif_baslik"));
    std::vector<double> isaret, sonuc;
    for (int tur = 0; tur < 20; ++tur) {
        std::fprintf(stderr, "[bench] alan %d\n", tur);
        alan->metinKoy(QStringLiteral("Başlık %1").arg(tur));
        bekleKadar([] { return false; }, 30);
        const double bas = simdi();
        // Leaving the field (an offscreen window has no focus to lose: the save step it starts).
        QCoro::Task<> kaydet = alan->_kaydet();
        const double m = kosuldanSonraKare(
            gozcu, bas, [&] { return e->serit()->plan().kaydediliyor; }, 20000);
        const double cevap = [&] {
            bekleKadar([&] { return !e->denetci()->acikYazim(); }, 20000);
            return simdi();
        }();
        const double s = kosuldanSonraKare(
            gozcu, cevap, [&] { return !e->serit()->plan().kaydediliyor; }, 20000);
        if (m >= 0)
            isaret.push_back(m);
        if (s >= 0)
            sonuc.push_back(s);
    }
    tamam &= sureSatiriYaz("alan: kaydediliyor işareti", isaret, {}, kKare);
    tamam &= sureSatiriYaz("alan: cevaptan kareye", sonuc, {}, kKare);
    return tamam ? 0 : 2;
}

} // namespace

int main(int argc, char **argv) {
    return kalemliTeklifBenchi(argc, argv, olc);
}
