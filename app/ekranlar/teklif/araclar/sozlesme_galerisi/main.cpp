// The contract screens' gallery: the stand-in runs in the process, a demo user signs in, and the
// contract list, editor and clause library show its data. With "--png-klasoru DIR" each case is
// drawn into DIR at both sizes and the program exits.
#include "app/ekranlar/teklif/ek/madde_kutuphanesi_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesme_detay_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesmeler_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScrollArea>
#include <QEventLoop>
#include <QTimer>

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

struct Galeri {
    GeciciVeriKlasoru gecici;
    demo::DemoSunucu sunucu{[] {
        demo::DemoSunucuAyarlari a;
        a.gunluk = false;
        return a;
    }()};
    std::unique_ptr<AuthOrtami> auth;
    std::unique_ptr<Kapsayici> oturum;

    bool girisYap(qint64 kullanici) {
        oturum.reset();
        auth = std::make_unique<AuthOrtami>(sunucu.apiAdresi());
        auth->depo->degerler.insert(TokenStorage::kTokenAnahtari, sunucu.oturumAc(kullanici));
        AuthNotifier &n = auth->notifier();
        if (!bekleKadar([&] { return n.state().status == AuthStatus::authenticated; }, 5000))
            return false;
        oturum = std::make_unique<Kapsayici>(auth->kapsayici, nullptr);
        SzSorular &s = szSorular(*oturum);
        s.git = [](QString) {
        };
        return true;
    }
};

bool hazir(SzAkis *a) {
    return bekleKadar([a] { return a->veri().has_value() && !a->yukleniyor(); }, 10000);
}

bool kaydet(QWidget *w, const QString &yol) {
    bekle(400);
    if (!w->grab().toImage().save(yol)) {
        std::fprintf(stderr, "yazılamadı: %s\n", qPrintable(yol));
        return false;
    }
    std::printf("%s\n", qPrintable(yol));
    return true;
}

// The first contract of the list that is (or is not) locked.
qint64 sozlesmeBul(SozlesmelerEkrani &s, bool kilitli) {
    for (const Json &r : azL(azAlan(*s.akis()->veri(), "sozlesmeler")))
        if ((azAlan(r, "kilit") == Json(true)) == kilitli)
            return azI(r["id"]);
    return 0;
}

int pngYaz(Galeri &g, const QString &klasor) {
    QDir().mkpath(klasor);
    bool tamam = true;
    for (const auto &[ad, kullanici] : {std::pair{"hazirlayan", 9}, std::pair{"izleyici", 10}}) {
        if (!g.girisYap(kullanici))
            return 1;
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
            const QString ek =
                QStringLiteral("%1_%2x%3.png").arg(QLatin1String(ad)).arg(boyut.width()).arg(boyut.height());
            auto s = std::make_unique<SozlesmelerEkrani>(*g.oturum);
            s->resize(boyut);
            s->show();
            if (!hazir(s->akis()))
                return 1;
            tamam &= kaydet(s.get(), klasor + QStringLiteral("/liste_") + ek);
            const qint64 acik = sozlesmeBul(*s, false), kilitli = sozlesmeBul(*s, true);
            for (const auto &[tur, id] : {std::pair{"sozlesme", acik}, std::pair{"kilitli", kilitli}}) {
                if (id < 1)
                    continue;
                auto e = std::make_unique<SozlesmeDetayEkrani>(*g.oturum, id);
                e->resize(boyut);
                e->show();
                if (!hazir(e->akis()))
                    return 1;
                tamam &= kaydet(e.get(), klasor + u'/' + QLatin1String(tur) + u'_' + ek);
                if (id != acik)
                    continue;
                // The form's save row with a change not yet saved, scrolled into view.
                e->degerAyarla(QStringLiteral("yetkili_mahkeme"), QStringLiteral("İstanbul (Çağlayan)"));
                if (QWidget *satir = e->findChild<QWidget *>(QStringLiteral("sz-alt-cubuk")))
                    e->cerceve()->kaydirma()->ensureWidgetVisible(satir, 0, 40);
                bekle(100);
                tamam &= kaydet(e.get(), klasor + QStringLiteral("/sozlesme_kaydet_satiri_") + ek);
            }
            auto m = std::make_unique<MaddeKutuphanesiEkrani>(*g.oturum, QString(), QString());
            m->resize(boyut);
            m->show();
            if (!hazir(m->akis()))
                return 1;
            tamam &= kaydet(m.get(), klasor + QStringLiteral("/kutuphane_") + ek);
        }
    }
    return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    QApplication uygulama(argc, argv);
    QCommandLineParser ayristirici;
    const QCommandLineOption png(QStringLiteral("png-klasoru"),
                                 QStringLiteral("PNG'lerin yazılacağı klasör."), QStringLiteral("klasor"));
    ayristirici.addOption(png);
    ayristirici.process(uygulama);
    Galeri g;
    if (!g.sunucu.baslat(0))
        return 1;
    if (ayristirici.isSet(png))
        return pngYaz(g, ayristirici.value(png));
    if (!g.girisYap(9))
        return 1;
    SozlesmelerEkrani s(*g.oturum);
    s.resize(1400, 860);
    s.show();
    return uygulama.exec();
}
