// The post composer over the stand-in's data, step by step as a user would go: a client's
// accounts, two pictures, a caption with hashtags, an advanced field, the preview on the three
// platforms, the confirmation and the result of a scheduled post, an immediate post, a lost reply
// and its uncertain state, an edit of the scheduled post and a published one locked. Each step's
// window is saved as "<adım>_<W>x<H>.png".
//
//   gonderi_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gonderi/dijital_gonderi_hazirla_ekrani.h"
#include "app/ekranlar/dijital/gonderi/dijital_onizleme.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/kutu_dugmesi.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

// A picture to upload: a coloured square with a label.
QString resimYap(const QString &klasor, const QString &ad, QColor renk) {
    QImage r(640, 640, QImage::Format_RGB32);
    r.fill(renk);
    QPainter p(&r);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(72);
    f.setBold(true);
    p.setFont(f);
    p.drawText(r.rect(), Qt::AlignCenter, ad);
    p.end();
    const QString yol = QDir(klasor).filePath(ad + QStringLiteral(".png"));
    r.save(yol);
    return yol;
}

// Presses the kit button with that label in the window (a dialog's included).
bool bas(QWidget *pencere, const QString &etiket) {
    // A box's own buttons first: the confirmation's and the error box's.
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
    std::fprintf(stderr, "gonderi_galerisi: düğme yok: %s\n", qPrintable(etiket));
    return false;
}

struct Galeri : DemoOturumu {
    QString klasor;
    QSize boyut;
    std::unique_ptr<QWidget> pencere;
    DijitalGonderiHazirlaEkrani *ekran = nullptr;

    void ac(qint64 cariId, qint64 duzenle) {
        pencere = std::make_unique<QWidget>();
        QPalette palet = pencere->palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        pencere->setPalette(palet);
        pencere->setAutoFillBackground(true);
        auto *d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        ekran = new DijitalGonderiHazirlaEkrani(*oturum, cariId, {}, duzenle, pencere.get());
        d->addWidget(ekran);
        pencere->resize(boyut);
        pencere->show();
        bekle(1500);
    }

    void kaydet(const QString &ad) {
        bekle(400);
        const QString yol =
            QDir(klasor).filePath(ad + QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height()));
        pencere->grab().save(yol);
        std::printf("%s\n", qPrintable(yol));
    }

    void anahtar(const Json &ayar) {
        QString hata;
        sunucu.anahtarlar().guncelle(ayar, &hata);
    }

    int calistir() {
        const DijitalIstemci istemci = dijitalIstemciProvider(*oturum);
        // A client with two connected accounts.
        QHash<qint64, QList<DjHesap>> cariler;
        DjHesapListesi liste;
        bool bitti = false;
        [](DijitalIstemci c, DjHesapListesi *l, bool *b) -> QCoro::Task<> {
            *l = co_await c.hesaplar(0);
            *b = true;
        }(istemci, &liste, &bitti);
        while (!bitti)
            bekle(50);
        for (const DjHesap &h : liste.hesaplar)
            if (h.bagli() && h.cariId > 0 && !h.onayGerekliFirma)
                cariler[h.cariId] << h;
        qint64 cari = 0;
        for (auto it = cariler.cbegin(); it != cariler.cend(); ++it)
            if (it->size() >= 2 && (!cari || it.key() < cari))
                cari = it.key();
        ac(cari, 0);
        kaydet(QStringLiteral("01_bos"));
        const QList<DjHesap> hesaplar = ekran->gosterilenHesaplar();
        int secilen = 0;
        for (const DjHesap &h : hesaplar)
            if (h.bagli() && secilen < 2) {
                ekran->hesapSec(h.id);
                ++secilen;
            }
        ekran->ekle({resimYap(klasor, QStringLiteral("Kahve"), QColor(0x92, 0x40, 0x0E)),
                     resimYap(klasor, QStringLiteral("Kurabiye"), QColor(0x1D, 0x4E, 0xD8))});
        bekle(2500);
        ekran->metinAlani()->setPlainText(QStringLiteral(
            "Hafta sonu kahve keyfi bizde! ☕ Yeni kurabiyelerimizi denediniz mi? #kahve #haftasonu "
            "@komsukafe"));
        ekran->durum().gelismisAcik = true;
        ekran->durum().alanlar.metinAyarla(DjGelismisAlanlar::konumKimligi,
                                           QStringLiteral("110224982335624"));
        ekran->durum().zamanla = true;
        ekran->durum().zamanSecildi(QDateTime(demo::demoBugun().addDays(2), QTime(12, 0)));
        ekran->ciz();
        kaydet(QStringLiteral("02_dolu_instagram"));
        ekran->onizleme()->sekmeSec(QStringLiteral("facebook"));
        kaydet(QStringLiteral("03_onizleme_facebook"));
        ekran->onizleme()->sekmeSec(QStringLiteral("linkedin"));
        kaydet(QStringLiteral("04_onizleme_linkedin"));
        // The same post as a reel and as a story, the advanced fields of a reel open.
        ekran->onizleme()->sekmeSec(QStringLiteral("instagram"));
        ekran->turSec(QStringLiteral("reels"));
        kaydet(QStringLiteral("04a_reels"));
        ekran->turSec(QStringLiteral("story"));
        kaydet(QStringLiteral("04b_story"));
        ekran->turSec(QStringLiteral("post"));
        // An upload whose reply was lost: open on its tile.
        anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/medya-yukle"}, {"kalan", 1}});
        ekran->ekle({resimYap(klasor, QStringLiteral("Belirsiz"), QColor(0x47, 0x55, 0x69))});
        bekle(2000);
        kaydet(QStringLiteral("04c_belirsiz_yukleme"));
        for (const DjGonderiMedyasi &m : ekran->durum().medyalar)
            if (m.belirsiz) {
                ekran->medyaSil(m.anahtar);
                break;
            }
        ekran->gonder();
        kaydet(QStringLiteral("05_onay_zamanla"));
        bas(pencere.get(), QStringLiteral("Zamanla"));
        bekle(1500);
        kaydet(QStringLiteral("06_sonuc_zamanlandi"));
        bas(pencere.get(), QStringLiteral("Tamam"));
        bekle(500);
        kaydet(QStringLiteral("07_temizlendi"));

        // At once: the result per account.
        ekran->ekle({resimYap(klasor, QStringLiteral("Pasta"), QColor(0xBE, 0x18, 0x5D))});
        bekle(2000);
        ekran->metinAlani()->setPlainText(QStringLiteral("Bugün taze pasta var #tatli"));
        ekran->modSec(false);
        ekran->gonder();
        kaydet(QStringLiteral("08_onay_hemen"));
        bas(pencere.get(), QStringLiteral("Evet, yayınla"));
        bekle(1500);
        kaydet(QStringLiteral("09_sonuc_yayinlandi"));
        bas(pencere.get(), QStringLiteral("Tamam"));
        bekle(500);

        // The reply lost: the uncertain state, then the same id again.
        ekran->ekle({resimYap(klasor, QStringLiteral("Simit"), QColor(0xB4, 0x53, 0x09))});
        bekle(2000);
        ekran->metinAlani()->setPlainText(QStringLiteral("Sıcak simit saati #kahvalti"));
        anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gonderi/yayinla"}, {"kalan", 1}});
        ekran->gonder();
        bekle(300);
        bas(pencere.get(), QStringLiteral("Evet, yayınla"));
        bekle(2000);
        kaydet(QStringLiteral("10_belirsiz_hata"));
        bas(pencere.get(), QStringLiteral("Tamam"));
        bekle(500);
        kaydet(QStringLiteral("11_belirsiz_bant"));
        bas(pencere.get(), QStringLiteral("Tekrar dene"));
        bekle(2000);
        kaydet(QStringLiteral("12_tekrar_sonuc"));
        bas(pencere.get(), QStringLiteral("Tamam"));
        bekle(300);

        // An edit of a scheduled post, and a published one locked.
        DjTakvimAy ay;
        bitti = false;
        const QString ayMetni = demo::demoBugun().addDays(2).toString(QStringLiteral("yyyy-MM"));
        [](DijitalIstemci c, QString a, DjTakvimAy *t, bool *b) -> QCoro::Task<> {
            const QString durum;
            *t = co_await c.takvim(a, 0, durum);
            *b = true;
        }(istemci, ayMetni, &ay, &bitti);
        while (!bitti)
            bekle(50);
        qint64 planli = 0, yayinli = 0;
        for (const DjTakvimOgesi &o : ay.tumOgeler()) {
            if (o.isGonderi() && o.durum == u"beklemede" && o.metin.startsWith(QStringLiteral("Hafta sonu")))
                planli = o.id;
            if (o.isGonderi() && o.durum == u"yayinlandi")
                yayinli = o.id;
        }
        ac(0, planli);
        kaydet(QStringLiteral("13_duzenle"));
        ekran->metinAlani()->setPlainText(
            QStringLiteral("Hafta sonu kahve keyfi bizde! Saat 12'de açığız #kahve"));
        ekran->gonder();
        kaydet(QStringLiteral("14_duzenle_onay"));
        bas(pencere.get(), QStringLiteral("Kaydet"));
        bekle(1500);
        kaydet(QStringLiteral("15_duzenle_sonuc"));
        bas(pencere.get(), QStringLiteral("Tamam"));
        ac(0, yayinli);
        kaydet(QStringLiteral("16_kilitli"));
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
        std::fprintf(stderr, "kullanım: gonderi_galerisi --png-klasoru DIR\n");
        return 2;
    }
    QDir().mkpath(klasor);
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        Galeri g;
        g.klasor = klasor;
        g.boyut = boyut;
        if (!g.kur(1)) {
            std::fprintf(stderr, "gonderi_galerisi: oturum açılamadı\n");
            return 1;
        }
        if (const int r = g.calistir())
            return r;
    }
    return 0;
}
