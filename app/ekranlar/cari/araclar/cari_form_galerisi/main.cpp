// The account form's gallery: the stand-in server runs in the process, the demo user signs in and
// the form shows one of its accounts. With "--png-klasoru DIR" every tab is drawn into DIR (also
// with field errors), then a new account's first tab and the classification window, and the
// program exits; without it the window stays open to try by hand.
#include "app/core/tema.h"
#include "app/ekranlar/cari/cari_form_govdesi.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_siniflandirma_penceresi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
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

constexpr qint64 kHesap = 201;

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

QCoro::Task<> detayGetir(Kapsayici &oturum, qint64 id, std::shared_ptr<std::optional<CariDetay>> sonuc) {
    try {
        *sonuc = co_await cariIstemciProvider(oturum).detay(id);
    } catch (...) {
    }
}

QCoro::Task<> pencereAc(QWidget *ust, Kapsayici &oturum) {
    co_await siniflandirmaYonetimi(ust, oturum, 1);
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

    // A window holding the form of the account (0: a new one), filled as the screen fills it.
    std::unique_ptr<QWidget> form(qint64 id, QSize boyut) {
        auto pencere = std::make_unique<QWidget>();
        QPalette palet = pencere->palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        pencere->setPalette(palet);
        pencere->setAutoFillBackground(true);
        auto *d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        auto *govde = new CariFormGovdesi(*oturum, id, pencere.get());
        d->addWidget(govde);
        pencere->resize(boyut);
        pencere->show();
        bekleKadar([&] { return govde->seceneklerYuklu(); }, 5000);
        CariFormDegerleri degerler = CariFormDegerleri::bos(QStringLiteral("musteri"));
        if (id > 0) {
            auto detay = std::make_shared<std::optional<CariDetay>>();
            detayGetir(*oturum, id, detay);
            bekleKadar([&] { return detay->has_value(); }, 5000);
            if (*detay) {
                degerler = CariFormDegerleri::detaydan(**detay);
                govde->detayAyarla(*detay);
                govde->aktifGoster((*detay)->aktif);
            }
        }
        if (degerler.iletisimKisileri.isEmpty())
            degerler.iletisimKisileri.append(CariIletisimKisisi{});
        if (degerler.bankalar.isEmpty())
            degerler.bankalar.append(CariBanka{});
        govde->degerleriGoster(degerler);
        bekle(150);
        return pencere;
    }
};

bool kaydet(QWidget *w, const QString &yol) {
    bekle(120);
    if (!w->grab().toImage().save(yol)) {
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(yol));
        return false;
    }
    std::printf("%s\n", qPrintable(yol));
    return true;
}

int pngYaz(const QString &klasor) {
    QDir().mkpath(klasor);
    Galeri g;
    if (!g.kur()) {
        std::fprintf(stderr, "demo sunucusu başlamadı\n");
        return 1;
    }
    bool tamam = true;
    const QStringList adlar{"kimlik", "iletisim", "cari", "siniflandirma", "yetkiler", "subeler"};
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        const QString ek = QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height());
        std::unique_ptr<QWidget> p = g.form(kHesap, boyut);
        auto *govde = p->findChild<CariFormGovdesi *>();
        for (int i = 0; i < adlar.size(); ++i) {
            govde->sekmeAyarla(i);
            tamam = kaydet(p.get(), klasor + QStringLiteral("/cari_form_") + adlar[i] + ek) && tamam;
        }
        govde->hatalarAyarla(
            CariHatalar{{QStringLiteral("baslik"), QStringLiteral("Kısa isim / firma adı zorunludur.")},
                        {QStringLiteral("eposta"), QStringLiteral("Geçerli bir e-posta adresi girin.")},
                        {QStringLiteral("bankalar.0.iban"), QStringLiteral("IBAN geçersiz.")}});
        govde->formMesajiAyarla(QStringLiteral("Formda düzeltilmesi gereken alanlar var."));
        govde->sekmeAyarla(0);
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cari_form_hatali_kimlik") + ek) && tamam;
        govde->sekmeAyarla(2);
        tamam = kaydet(p.get(), klasor + QStringLiteral("/cari_form_hatali_cari") + ek) && tamam;

        std::unique_ptr<QWidget> yeni = g.form(0, boyut);
        tamam = kaydet(yeni.get(), klasor + QStringLiteral("/cari_form_yeni") + ek) && tamam;
        pencereAc(yeni.get(), *g.oturum);
        bekleKadar([&] { return yeni->findChild<CariSiniflandirmaPenceresi *>() != nullptr; }, 3000);
        bekle(600);
        tamam = kaydet(yeni.get(), klasor + QStringLiteral("/cari_siniflandirma") + ek) && tamam;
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
    std::unique_ptr<QWidget> p = g.form(kHesap, QSize(1400, 860));
    return QApplication::exec();
}
