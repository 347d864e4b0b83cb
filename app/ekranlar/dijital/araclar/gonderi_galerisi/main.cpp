// The post composer over the stand-in's data, step by step as a user would go: a client's
// accounts, two pictures, a caption with hashtags, an advanced field, the preview on the three
// platforms, the confirmation and the result of a scheduled post, an immediate post, a lost reply
// and its uncertain state, an edit of the scheduled post and a published one locked. Each step's
// window is saved as "<adım>_<W>x<H>.png".
//
//   gonderi_galerisi --png-klasoru DIR
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gonderi/dijital_gonderi_hazirla_ekrani.h"
#include "app/ekranlar/dijital/gonderi/dijital_onizleme.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/galeri_oturumu.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

struct Galeri : GaleriOturumu {
    using GaleriOturumu::GaleriOturumu;
    DijitalGonderiHazirlaEkrani *ekran = nullptr;

    void ac(qint64 cariId, qint64 duzenle) {
        QVBoxLayout *d = pencereAc();
        ekran = new DijitalGonderiHazirlaEkrani(*oturum, cariId, {}, duzenle, pencere.get());
        d->addWidget(ekran);
        pencere->show();
        olayBekle(1500);
    }

    // A picture to upload: a coloured square with a label.
    QString resimYap(const QString &ad, QColor renk) {
        return ornekResim(klasor, ad, renk, QSize(640, 640), 72);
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
            olayBekle(50);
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
        ekran->ekle({resimYap(QStringLiteral("Kahve"), QColor(0x92, 0x40, 0x0E)),
                     resimYap(QStringLiteral("Kurabiye"), QColor(0x1D, 0x4E, 0xD8))});
        olayBekle(2500);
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
        ekran->ekle({resimYap(QStringLiteral("Belirsiz"), QColor(0x47, 0x55, 0x69))});
        olayBekle(2000);
        kaydet(QStringLiteral("04c_belirsiz_yukleme"));
        for (const DjGonderiMedyasi &m : ekran->durum().medyalar)
            if (m.belirsiz) {
                ekran->medyaSil(m.anahtar);
                break;
            }
        ekran->gonder();
        kaydet(QStringLiteral("05_onay_zamanla"));
        bas(QStringLiteral("Zamanla"));
        olayBekle(1500);
        kaydet(QStringLiteral("06_sonuc_zamanlandi"));
        bas(QStringLiteral("Tamam"));
        olayBekle(500);
        kaydet(QStringLiteral("07_temizlendi"));

        // At once: the result per account.
        ekran->ekle({resimYap(QStringLiteral("Pasta"), QColor(0xBE, 0x18, 0x5D))});
        olayBekle(2000);
        ekran->metinAlani()->setPlainText(QStringLiteral("Bugün taze pasta var #tatli"));
        ekran->modSec(false);
        ekran->gonder();
        kaydet(QStringLiteral("08_onay_hemen"));
        bas(QStringLiteral("Evet, yayınla"));
        olayBekle(1500);
        kaydet(QStringLiteral("09_sonuc_yayinlandi"));
        bas(QStringLiteral("Tamam"));
        olayBekle(500);

        // The reply lost: the uncertain state, then the same id again.
        ekran->ekle({resimYap(QStringLiteral("Simit"), QColor(0xB4, 0x53, 0x09))});
        olayBekle(2000);
        ekran->metinAlani()->setPlainText(QStringLiteral("Sıcak simit saati #kahvalti"));
        anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gonderi/yayinla"}, {"kalan", 1}});
        ekran->gonder();
        olayBekle(300);
        bas(QStringLiteral("Evet, yayınla"));
        olayBekle(2000);
        kaydet(QStringLiteral("10_belirsiz_hata"));
        bas(QStringLiteral("Tamam"));
        olayBekle(500);
        kaydet(QStringLiteral("11_belirsiz_bant"));
        bas(QStringLiteral("Tekrar dene"));
        olayBekle(2000);
        kaydet(QStringLiteral("12_tekrar_sonuc"));
        bas(QStringLiteral("Tamam"));
        olayBekle(300);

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
            olayBekle(50);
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
        bas(QStringLiteral("Kaydet"));
        olayBekle(1500);
        kaydet(QStringLiteral("15_duzenle_sonuc"));
        bas(QStringLiteral("Tamam"));
        ac(0, yayinli);
        kaydet(QStringLiteral("16_kilitli"));
        pencere.reset();
        return 0;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    return galeriyiCalistir<Galeri>({1}, [](Galeri &g, qint64) { return g.calistir(); });
}
