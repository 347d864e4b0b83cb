// The cheques and notes' gallery: the stand-in server runs in the process, the demo user signs in
// and the screen shows the received list. With "--png-klasoru DIR" it draws the drawer of a
// collected record, the new-record form (plain and after a save without amount and due date), a
// collection's status window and an endorsement's into DIR and exits; without it the window stays
// open to try by hand.
#include "app/core/tema.h"
#include "app/ekranlar/finans/cek_senet/cek_senet_ekrani.h"
#include "app/ekranlar/finans/cek_senet/cs_detay.h"
#include "app/ekranlar/finans/cek_senet/cs_pencereleri.h"
#include "app/ekranlar/finans/cek_senet/cs_yazma.h"
#include "app/kit/dpx_diyalog.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_anahtarlari.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

bool bekleKadar(const std::function<bool()> &kosul, int ms) {
    for (int i = 0; i < ms / 20; ++i) {
        if (kosul())
            return true;
        bekle(20);
    }
    return kosul();
}

template <class T> T *bul() {
    for (QWidget *w : QApplication::allWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

struct Galeri {
    GeciciVeriKlasoru gecici;
    demo::DemoSunucu sunucu{[] {
        demo::DemoSunucuAyarlari a;
        a.gunluk = false;
        return a;
    }()};
    std::unique_ptr<AuthOrtami> auth;
    std::unique_ptr<Kapsayici> oturum;

    bool kur() {
        if (!sunucu.baslat(0))
            return false;
        auth = std::make_unique<AuthOrtami>(sunucu.apiAdresi());
        auth->depo->degerler.insert(TokenStorage::kTokenAnahtari, sunucu.oturumAc(1));
        AuthNotifier &n = auth->notifier();
        if (!bekleKadar([&] { return n.state().status == AuthStatus::authenticated; }, 5000))
            return false;
        oturum = std::make_unique<Kapsayici>(auth->kapsayici, nullptr);
        return true;
    }

    std::unique_ptr<QWidget> pencere(QSize boyut, CekSenetEkrani **ekran) {
        auto p = std::make_unique<QWidget>();
        QPalette palet = p->palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        p->setPalette(palet);
        p->setAutoFillBackground(true);
        auto *d = new QVBoxLayout(p.get());
        d->setContentsMargins(0, 0, 0, 0);
        *ekran = new CekSenetEkrani(*oturum, CsSorgusu{}, 0, p.get());
        d->addWidget(*ekran);
        p->resize(boyut);
        p->show();
        bekleKadar([&] { return (*ekran)->denetleyici().sonSayfa().has_value(); }, 8000);
        bekle(200);
        return p;
    }
};

bool kaydet(QWidget *w, const QString &yol) {
    bekle(250);
    if (!w->grab().toImage().save(yol)) {
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(yol));
        return false;
    }
    std::printf("%s\n", qPrintable(yol));
    return true;
}

void kapat() {
    for (QWidget *w : QApplication::allWidgets())
        if ((qobject_cast<CsDetayIcerigi *>(w) || qobject_cast<CsPencereGovdesi *>(w)) && w->isVisible()) {
            dpxDiyalogKapat(w);
            break;
        }
    bekle(300);
}

int pngYaz(const QString &klasor) {
    QDir().mkpath(klasor);
    Galeri g;
    if (!g.kur()) {
        std::fprintf(stderr, "demo sunucusu başlamadı\n");
        return 1;
    }
    bool tamam = true;
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        const QString ek = QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height());
        CekSenetEkrani *e = nullptr;
        std::unique_ptr<QWidget> p = g.pencere(boyut, &e);
        const QList<CekSenet> &kayitlar = e->denetleyici().sonSayfa()->kayitlar;
        // A record with some history: the longest of the page.
        qint64 detayId = kayitlar.front().id;
        for (const CekSenet &k : kayitlar)
            if (k.durum == u"tahsil" || k.durum == u"ciro") {
                detayId = k.id;
                break;
            }
        csDetayPaneli(e, *g.oturum, detayId);
        bekleKadar([] { return bul<CsDetayIcerigi>() && bul<CsDetayIcerigi>()->baslik() != u"Çek / Senet"; },
                   5000);
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_cekmece") + ek) && tamam;
        kapat();

        csFormu(e, *g.oturum);
        bekleKadar([] { return bul<CsFormuGovdesi>() != nullptr; }, 3000);
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_form_yeni") + ek) && tamam;
        if (CsFormuGovdesi *f = bul<CsFormuGovdesi>())
            f->kaydet();
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_form_hatali") + ek) && tamam;
        kapat();

        CekSenet portfoyde = kayitlar.front();
        for (const CekSenet &k : kayitlar)
            if (k.durum == u"portfoyde" && k.cariId > 0) {
                portfoyde = k;
                break;
            }
        csDurumPenceresi(e, *g.oturum, portfoyde, QStringLiteral("tahsil"));
        bekleKadar([] { return bul<CsDurumGovdesi>() != nullptr; }, 3000);
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_durum_tahsil") + ek) && tamam;
        // Written, then the answer lost twice: the window offers only "stored" or the same again.
        QString hata;
        g.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true},
                 {"yol_oneki", QStringLiteral("/finans/cek-senet/%1/durum").arg(portfoyde.id).toStdString()},
                 {"kalan", 2}},
            &hata);
        if (CsDurumGovdesi *d = bul<CsDurumGovdesi>()) {
            d->kaydet();
            bekleKadar([d] { return d->yazici().belirsiz() && !d->mesgul(); }, 8000);
        }
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_durum_belirsiz") + ek) && tamam;
        if (CsDurumGovdesi *d = bul<CsDurumGovdesi>())
            d->yazici().yenidenGonder();
        bekle(400);
        kapat();
        csDurumPenceresi(e, *g.oturum, portfoyde, QStringLiteral("ciro"));
        bekleKadar([] { return bul<CsDurumGovdesi>() != nullptr; }, 3000);
        if (CsDurumGovdesi *d = bul<CsDurumGovdesi>()) {
            d->degerler().ciroId = 251;
            d->degerler().ciroAdi = QStringLiteral("Ege Zeytin Üreticileri Koop.");
            d->degerler().defter = false;
            d->tazele();
        }
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cs_durum_ciro") + ek) && tamam;
        kapat();
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    QString klasor;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--png-klasoru"))
            klasor = QString::fromLocal8Bit(argv[i + 1]);
    if (!klasor.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    temayiUygula(uygulama);
    if (!klasor.isEmpty())
        return pngYaz(klasor);
    Galeri g;
    if (!g.kur())
        return 1;
    CekSenetEkrani *e = nullptr;
    std::unique_ptr<QWidget> p = g.pencere(QSize(1400, 860), &e);
    return QApplication::exec();
}
