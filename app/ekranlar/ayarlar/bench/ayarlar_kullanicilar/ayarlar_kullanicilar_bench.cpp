// The users page as the user waits for it, against the stand-in's large set of about 1,050 users
// ("--ayarlar-kullanici 1000"), at 1400 × 860, the event loop turning without naps:
//   - the whole list shown again (the search cleared), from the change until the window's frame
//     is painted, against a bare QTableView over the same rows' texts in a window of the same
//     size: within one frame (16.7 ms) of it;
//   - a search keystroke (after its pause, which is the list frame's and not counted) until its
//     frame, against the bare table over the rows it keeps: within one frame;
//   - the group window with the full rights catalogue, from its making until its first frame is
//     painted, against the same window with one module: within two frames.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   ayarlar_kullanicilar_bench
#include "app/ekranlar/ayarlar/bench/ayarlar_bench_ortak.h"
#include "app/ekranlar/ayarlar/ekran/grup_penceresi.h"
#include "app/ekranlar/ayarlar/ekran/kullanicilar_ekrani.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "tests/destek/bekle.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

std::vector<QStringList> metinler(const QList<AyKullanici> &l) {
    std::vector<QStringList> s;
    for (const AyKullanici &k : l)
        s.push_back(
            {k.adSoyad(), k.kullaniciKodu, k.eposta, k.grupAdi, k.departmanAdi, k.sonGiris, k.durum, {}});
    return s;
}

double pencereAc(Kapsayici &k, const QList<AyYetkiModulu> &katalog, const std::optional<AyGrup> &grup) {
    QWidget kap;
    kap.resize(1400, 860);
    kap.show();
    KareGozcusu gozcu(&kap);
    GrupPenceresi *p = nullptr;
    const double t = yerlesene(gozcu, [&] {
        p = new GrupPenceresi(k, grup, katalog, {}, &kap);
        p->setGeometry(270, 20, 860, 820);
        p->show();
    });
    delete p;
    return t;
}

int olc(Kapsayici &k) {
    KullanicilarEkrani e(k);
    e.resize(1400, 860);
    e.show();
    if (!QTest::qWaitFor([&] { return e.durum().sonListe.has_value(); }, 30000))
        return 1;
    const QList<AyKullanici> tum = *e.durum().sonListe;
    std::printf("%lld users\n", qlonglong(tum.size()));
    KareGozcusu gozcu(&e);
    YalinTablo yalin(e.size(), 8);
    std::vector<double> hepsi, hepsiYalin, arama, aramaYalin;
    const QStringList sorgular{QStringLiteral("a"), QStringLiteral("ay"), QStringLiteral("ış"),
                               QStringLiteral("öz")};
    for (int i = 0; i < kTekrar; ++i) {
        const QString q = sorgular.at(i % sorgular.size());
        e.aramaAyarla(q);
        QCoreApplication::processEvents();
        hepsi.push_back(yerlesene(gozcu, [&] { e.aramaAyarla(QString()); }));
        hepsiYalin.push_back(yalin.cevir(metinler(tum)));
        arama.push_back(yerlesene(gozcu, [&] { e.aramaAyarla(q); }));
        aramaYalin.push_back(yalin.cevir(metinler(e.durum().gosterilenler())));
    }
    satirYaz("whole list shown", ortanca(hepsi), ortanca(hepsiYalin), kBirKare, "bare QTableView");
    satirYaz("search keystroke", ortanca(arama), ortanca(aramaYalin), kBirKare, "bare QTableView");

    const QList<AyYetkiModulu> katalog = bekle(ayarlarIstemciProvider(k).katalog(), 20000);
    const QList<AyYetkiModulu> bir{katalog.first()};
    std::vector<double> tam, tek;
    for (int i = 0; i < kTekrar; ++i) {
        tam.push_back(pencereAc(k, katalog, std::nullopt));
        tek.push_back(pencereAc(k, bir, std::nullopt));
    }
    satirYaz("group window, full catalogue", ortanca(tam), ortanca(tek), 2 * kBirKare, "one module");
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    return surecOturumuylaOlc(argc, argv, "ayarlar_kullanicilar: the users page over the large set",
                              QStringList{QStringLiteral("--ayarlar-kullanici"), QStringLiteral("1000")},
                              olc);
}
