// The AI writer over the stand-in, step by step as a user would go, each step's window saved as
// "<kullanıcı>_<adım>_<W>x<H>.png".
//
//   ai_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_ai_onay_bandi.h"
#include "app/ekranlar/dijital/dijital_ai_penceresi.h"
#include "app/ekranlar/dijital/dj_ai_onay.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gonderi/dijital_gelismis_alanlar.h"
#include "app/ekranlar/dijital/gonderi/dijital_gonderi_hazirla_ekrani.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/kutu_dugmesi.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

bool bekleKi(const std::function<bool()> &kosul, int ms) {
    for (int t = 0; t < ms; t += 50) {
        if (kosul())
            return true;
        bekle(50);
    }
    return kosul();
}

bool bas(QWidget *pencere, const QString &etiket) {
    for (KutuDugmesi *d : pencere->findChildren<KutuDugmesi *>())
        if (d->etiket() == etiket && d->isVisible()) {
            d->click();
            return true;
        }
    for (DpxDugme *d : pencere->findChildren<DpxDugme *>())
        if (d->etiket() == etiket && d->isVisible()) {
            d->click();
            return true;
        }
    std::fprintf(stderr, "ai_galerisi: düğme yok: %s\n", qPrintable(etiket));
    return false;
}

struct Galeri : DemoOturumu {
    QString klasor, onek;
    QSize boyut;
    std::unique_ptr<QWidget> pencere;
    DijitalGonderiHazirlaEkrani *ekran = nullptr;

    QWidget *yeniPencere() {
        pencere = std::make_unique<QWidget>();
        QPalette palet = pencere->palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        pencere->setPalette(palet);
        pencere->setAutoFillBackground(true);
        auto *d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        pencere->resize(boyut);
        return pencere.get();
    }

    void composer() {
        QWidget *p = yeniPencere();
        ekran = new DijitalGonderiHazirlaEkrani(*oturum, 0, {}, 0, p);
        p->layout()->addWidget(ekran);
        p->show();
        bekle(1500);
    }

    void kaydet(const QString &ad) {
        bekle(500);
        const QString yol = QDir(klasor).filePath(
            onek + u'_' + ad + QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height()));
        pencere->grab().save(yol);
        std::printf("%s\n", qPrintable(yol));
    }

    void anahtar(const Json &ayar) {
        QString hata;
        sunucu.anahtarlar().guncelle(ayar, &hata);
    }

    DijitalAiPenceresi *aiPenceresi() { return pencere->findChild<DijitalAiPenceresi *>(); }

    QList<DjTakvimOgesi> bekleyenler() {
        const DijitalIstemci istemci = dijitalIstemciProvider(*oturum);
        DjTakvimAy ay;
        bool bitti = false;
        [](DijitalIstemci c, QString a, DjTakvimAy *l, bool *b) -> QCoro::Task<> {
            try {
                *l = co_await c.takvim(a, 0, QString());
            } catch (...) {
            }
            *b = true;
        }(istemci, demo::demoBugun().toString(QStringLiteral("yyyy-MM")), &ay, &bitti);
        bekleKi([&] { return bitti; }, 10000);
        QList<DjTakvimOgesi> l;
        for (const DjTakvimOgesi &o : ay.tumOgeler())
            if (o.isGonderi() && o.durum == u"ai_onay_bekliyor")
                l << o;
        return l;
    }

    void bant(bool karar) {
        QWidget *p = yeniPencere();
        auto *b = new DijitalAiOnayBandi(*oturum, bekleyenler(), [] {});
        static_cast<QVBoxLayout *>(p->layout())->setContentsMargins(18, 18, 18, 18);
        p->layout()->addWidget(b);
        static_cast<QVBoxLayout *>(p->layout())->addStretch(1);
        p->show();
        bekle(1500);
        kaydet(QStringLiteral("20_onay_bandi"));
        if (!karar)
            return;
        bas(p, QStringLiteral("Tümünü onayla ve planla"));
        bekle(600);
        kaydet(QStringLiteral("21_onay_sorusu"));
        bas(p, QStringLiteral("Onayla ve planla"));
        bekleKi([&] { return DpxDiyalogKatmani::enUstteki(p) != nullptr; }, 5000);
        bekle(800);
        kaydet(QStringLiteral("22_atlananlar"));
        bas(p, QStringLiteral("Tamam"));
        bekle(1500);
        b->ogeleriAyarla(bekleyenler(), [] {});
        kaydet(QStringLiteral("23_bant_kalanlar"));
        bas(p, QStringLiteral("Tümünü reddet"));
        bekle(600);
        if (auto *sebep = p->findChild<DjSinirliGirdi *>(QStringLiteral("redSebebi")))
            sebep->alan()->setPlainText(QStringLiteral("Ürün görseli uygun değil"));
        kaydet(QStringLiteral("24_red_penceresi"));
    }

    int sahip() {
        composer();
        kaydet(QStringLiteral("01_gonderi"));
        ekran->aiAc();
        bekle(1200);
        kaydet(QStringLiteral("02_ai_form"));
        DijitalAiPenceresi *ai = aiPenceresi();
        if (!ai)
            return 1;
        bekleKi([&] { return ai->durum().urunListesi.has_value(); }, 5000);
        if (ai->durum().urunListesi && !ai->durum().urunListesi->isEmpty())
            ai->durum().urunSec(ai->durum().urunListesi->first());
        ai->durum().detay = QStringLiteral("Sonbahara özel %20 indirim, hafta sonuna kadar.");
        ai->findChild<DjSinirliGirdi *>(QStringLiteral("detayGirdisi"))
            ->alan()
            ->setPlainText(ai->durum().detay);
        bekle(800);
        kaydet(QStringLiteral("03_ai_form_urun"));
        anahtar(Json{{"gecikme_ms", 3000}, {"yol_oneki", "/dijital/ai/"}, {"kalan", 2}});
        bas(pencere.get(), QStringLiteral("Üret"));
        bekle(1500);
        kaydet(QStringLiteral("04_ai_sahne_metin"));
        bekleKi([&] { return ai->durum().adim == DjUretimAdimi::gorsel; }, 8000);
        bekle(1500);
        kaydet(QStringLiteral("05_ai_sahne_gorsel"));
        bekleKi([&] { return ai->durum().asama == DjAiAsama::sonuc; }, 10000);
        bekle(1500);
        kaydet(QStringLiteral("06_ai_sonuc"));
        anahtar(Json{{"hata_durumu", 500}, {"yol_oneki", "/dijital/ai/gorsel"}, {"kalan", 1}});
        bas(pencere.get(), QStringLiteral("Görseli yenile"));
        bekleKi([&] { return ai->durum().asama == DjAiAsama::sonuc && ai->durum().gorselHatasi; }, 8000);
        bekle(1200);
        kaydet(QStringLiteral("07_ai_yeni_gorsel_hatasi"));
        bas(pencere.get(), QStringLiteral("Gönderiye ekle"));
        bekle(2000);
        kaydet(QStringLiteral("08_gonderi_ai_eklendi"));
        anahtar(Json{{"gecikme_ms", 2500}, {"yol_oneki", "/dijital/ai/gorsel"}, {"kalan", 1}});
        bas(pencere.get(), QStringLiteral("Görseli yeniden üret"));
        bekle(1500);
        kaydet(QStringLiteral("09_yeniden_uretim"));
        bekle(3000);
        kaydet(QStringLiteral("10_yeniden_sonuc"));
        // A new window whose picture fails from the start: the partial result.
        ekran->aiAc();
        bekle(1000);
        ai = aiPenceresi();
        if (!ai)
            return 1;
        ai->findChild<DjSinirliGirdi *>(QStringLiteral("konuGirdisi"))
            ->alan()
            ->setPlainText(QStringLiteral("Yeni kahve çekirdekleri"));
        anahtar(Json{{"hata_durumu", 503}, {"yol_oneki", "/dijital/ai/gorsel"}});
        bas(pencere.get(), QStringLiteral("Üret"));
        bekleKi([&] { return ai->durum().asama == DjAiAsama::sonuc; }, 8000);
        bekle(800);
        kaydet(QStringLiteral("11_ai_kismi_sonuc"));
        anahtar(Json{{"sifirla", true}});
        bas(pencere.get(), QStringLiteral("Görseli tekrar dene"));
        bekleKi([&] { return ai->durum().asama == DjAiAsama::sonuc && ai->durum().uretilenGorsel; }, 8000);
        bekle(1500);
        kaydet(QStringLiteral("12_ai_tekrar_gorsel"));
        bas(pencere.get(), QStringLiteral("Vazgeç"));
        bekle(600);
        kaydet(QStringLiteral("13_ai_birakma_sorusu"));
        bas(pencere.get(), QStringLiteral("Kullanma"));
        bekle(600);
        bant(true);
        pencere.reset();
        return 0;
    }

    int izleyici() {
        composer();
        kaydet(QStringLiteral("01_gonderi"));
        // The composer refuses the window; opened by hand it offers no generation.
        auto *ai = new DijitalAiPenceresi(*oturum, 0, QStringLiteral("all"), QStringLiteral("post"),
                                          DjAiPencereDurumu::istemciden(dijitalIstemciProvider(*oturum)));
        DijitalAiPenceresi::ac(pencere.get(), ai);
        bekle(1500);
        kaydet(QStringLiteral("02_ai_form"));
        bant(false);
        pencere.reset();
        return 0;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    QString klasor;
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == u"--png-klasoru" && i + 1 < argc)
            klasor = QString::fromLocal8Bit(argv[++i]);
    if (klasor.isEmpty()) {
        std::fprintf(stderr, "kullanım: ai_galerisi --png-klasoru DIR\n");
        return 2;
    }
    QDir().mkpath(klasor);
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)})
        for (const qint64 kullanici : {qint64(1), qint64(171)}) {
            Galeri g;
            g.klasor = klasor;
            g.boyut = boyut;
            g.onek = kullanici == 1 ? QStringLiteral("sahip") : QStringLiteral("izleyici");
            if (!g.kur(kullanici)) {
                std::fprintf(stderr, "ai_galerisi: oturum açılamadı\n");
                return 1;
            }
            if (const int r = kullanici == 1 ? g.sahip() : g.izleyici())
                return r;
        }
    return 0;
}
