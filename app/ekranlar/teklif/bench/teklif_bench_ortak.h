#pragma once

// What the quote list and catalogue benches share: their bare reference (a QTableView, with a
// search box over it when the screen has one), the screen saved at two sizes, and the run over a
// stand-in started for the quote module.

#include "app/core/yerel_ayar.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/surecli_demo_oturumu.h"
#include "bench/olcum.h"
#include "bench/ortak/cevap_saati.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace tarvix {
ModulKaydi teklifKaydi();
}

namespace tarvix::bench {

// The bare reference: a QTableView (under a search box when aramaKutusu) in a window of the given
// size; a turn sets every cell's text.
class TeklifYalinTablo {
public:
    TeklifYalinTablo(QSize boyut, int sutunlar, bool aramaKutusu) : model_(0, sutunlar) {
        auto *duzen = dpxDikeyDuzen(&pencere_);
        if (aramaKutusu)
            duzen->addWidget(&arama_);
        gorunum_.setModel(&model_);
        gorunum_.verticalHeader()->hide();
        gorunum_.horizontalHeader()->setStretchLastSection(true);
        duzen->addWidget(&gorunum_);
        pencere_.resize(boyut);
        pencere_.show();
        gozcu_ = std::make_unique<KareGozcusu>(&pencere_);
    }
    // A timed turn; bastan empties the table first, so every row is made again.
    double cevir(const std::vector<QStringList> &satirlar, bool bastan = false) {
        return yerlesene(*gozcu_, [&] {
            if (bastan)
                model_.setRowCount(0);
            doldur(satirlar);
        });
    }
    void doldur(const std::vector<QStringList> &satirlar) {
        model_.setRowCount(int(satirlar.size()));
        for (int r = 0; r < int(satirlar.size()); ++r)
            for (int c = 0; c < satirlar[size_t(r)].size() && c < model_.columnCount(); ++c)
                model_.setData(model_.index(r, c), satirlar[size_t(r)][c]);
    }
    double tus(char harf) {
        return yerlesene(*gozcu_, [&] { QTest::keyClick(&arama_, harf); });
    }
    void temizle() {
        arama_.clear();
        QCoreApplication::processEvents();
    }

private:
    QWidget pencere_;
    QLineEdit arama_;
    QTableView gorunum_;
    QStandardItemModel model_;
    std::unique_ptr<KareGozcusu> gozcu_;
};

// The window as painted (its backing store), not drawn anew, saved at 1400 × 860 and 1100 × 700
// as <kok>-1400.png and <kok>-1100.png; it is left at 1400 × 860.
inline void ikiBoydaKaydet(QWidget *e, const QString &kok) {
    const auto kaydet = [e](const QString &ad) {
        e->screen()->grabWindow(e->winId()).copy(QRect(QPoint(0, 0), e->size())).save(ad);
    };
    kaydet(kok + QStringLiteral("-1400.png"));
    e->resize(1100, 700);
    QTest::qWait(300);
    kaydet(kok + QStringLiteral("-1100.png"));
    e->resize(1400, 860);
    QTest::qWait(300);
}

// Starts the stand-in with its arguments and the quote module signed in, then measures with olc
// over the session's container and the PNG file stem given on the command line (empty: none).
inline int teklifBenchiniKos(int argc, char **argv, const QStringList &sunucuArgumanlari,
                             const std::function<int(Kapsayici &, const QString &)> &olc) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    // No blinking cursor in the search box: its frames would land in the measured ones.
    QApplication::setCursorFlashTime(0);
    test::SurecliDemoOturumu ortam;
    if (!ortam.kur(sunucuArgumanlari, 60000, [](Kapsayici &k) { modulListesiniKoy(k, {teklifKaydi()}); }))
        return 1;
    test::AuthOrtami &auth = *ortam.auth;
    YerelAyar::instance().yukle();
    return olc(auth.kapsayici, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
}

} // namespace tarvix::bench
